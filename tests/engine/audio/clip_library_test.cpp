// Clips by resource path, and the game's clips registered under theirs.

#include <gtest/gtest.h>

#include "audio_fixture.h"

namespace audio_test {
namespace {

TEST(ClipLibrary, FindsWhatWasRegisteredAndWarnsOncePerUnknownPath) {
    LogCapture log;
    engine::ClipLibrary library;
    engine::AudioClip clip;
    clip.samples.assign(100, 5);
    const engine::SharedClip registered = library.Register("Sounds/test", std::move(clip));
    EXPECT_EQ(registered->name, "Sounds/test");
    EXPECT_EQ(library.Find("Sounds/test"), registered);

    EXPECT_EQ(library.Find("Sounds/missing"), nullptr);
    EXPECT_EQ(library.Find("Sounds/missing"), nullptr);
    EXPECT_EQ(library.Find("Sounds/other"), nullptr);
    EXPECT_EQ(log.Count("Sounds/missing"), 1);
    EXPECT_EQ(log.Count("Sounds/other"), 1);

    engine::AudioClip replacement;
    replacement.samples.assign(7, 1);
    library.Register("Sounds/test", std::move(replacement));
    EXPECT_EQ(library.Find("Sounds/test")->samples.size(), 7u);
    EXPECT_EQ(registered->samples.size(), 100u) << "a holder keeps the clip it loaded";
    EXPECT_EQ(library.Size(), 1u);
}

TEST(ClipLibrary, TheGamesClipsAreRegisteredUnderTheirPaths) {
    LogCapture log;
    engine::ClipLibrary library;
    library.RegisterGameClips();
    for (std::string_view path : {engine::kRotorClip, engine::kCheckpointClip, engine::kSuccessClip,
                                  engine::kGameOverClip}) {
        const engine::SharedClip clip = library.Find(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->name, path);
        EXPECT_TRUE(clip->Playable()) << path;
    }
    EXPECT_EQ(library.Size(), 4u);
    EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
}  // namespace audio_test
