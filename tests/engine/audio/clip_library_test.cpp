// Clips by resource path.

#include <gtest/gtest.h>

#include "audio_fixture.h"

namespace audio_test {
namespace {

// Registers one clip, swaps it for another under the same path and looks up paths that were never
// registered, reading the warnings back through the log.
TEST(ClipLibrary, FindsWhatWasRegisteredAndWarnsOncePerUnknownPath) {
    LogCapture log;
    engine::ClipLibrary library;
    engine::AudioClip clip;
    clip.samples.assign(100, 5);
    // The clip was given no name, so the one read back comes from the path.
    const engine::SharedClip registered = library.Register("Sounds/test", std::move(clip));
    EXPECT_EQ(registered->name, "Sounds/test");
    EXPECT_EQ(library.Find("Sounds/test"), registered);

    EXPECT_EQ(library.Find("Sounds/missing"), nullptr);
    EXPECT_EQ(library.Find("Sounds/missing"), nullptr);
    EXPECT_EQ(library.Find("Sounds/other"), nullptr);
    // Two failed lookups leave one warning, and the other unknown path still gets its own.
    EXPECT_EQ(log.Count("Sounds/missing"), 1);
    EXPECT_EQ(log.Count("Sounds/other"), 1);

    engine::AudioClip replacement;
    replacement.samples.assign(7, 1);
    library.Register("Sounds/test", std::move(replacement));
    EXPECT_EQ(library.Find("Sounds/test")->samples.size(), 7u);
    EXPECT_EQ(registered->samples.size(), 100u) << "a holder keeps the clip it loaded";
    EXPECT_EQ(library.Size(), 1u);
}

}  // namespace
}  // namespace audio_test
