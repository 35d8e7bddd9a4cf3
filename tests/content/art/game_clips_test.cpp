// The game's synthesised clips: registered under their paths, their lengths, their loudness
// (loud enough, never clipped), ends that rise from and fall to silence, and a rotor hum whose
// loop has no seam.

#include "content/art/game_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>

#include "game/core/sound_clips.h"

namespace content_test {
namespace {

using engine::AudioClip;
using velkor::content::RotorHumDef;

TEST(GameClips, AreRegisteredUnderTheirPaths) {
    engine::ClipLibrary library;
    velkor::content::RegisterGameClips(library);
    for (std::string_view path : {velkor::kRotorClip, velkor::kCheckpointClip, velkor::kSuccessClip,
                                  velkor::kGameOverClip}) {
        const engine::SharedClip clip = library.Find(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->name, path);
        EXPECT_TRUE(clip->Playable()) << path;
    }
    EXPECT_EQ(library.Size(), 4u);
}

constexpr double kFullScale = 32767.0;

int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int{s}));
    return peak;
}

double Rms(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (std::int16_t s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size())) / kFullScale;
}

// The largest step between neighbouring samples.
int LargestStep(std::span<const std::int16_t> samples) {
    int step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

// Names each case of a table after its `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

struct ClipCase {
    const char* name;
    std::function<AudioClip()> make;
    double minSeconds, maxSeconds;
};

class GameClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(GameClip, HasItsLengthAndIsLoudButNeverClipped) {
    const ClipCase& c = GetParam();
    const AudioClip clip = c.make();
    EXPECT_EQ(clip.sampleRate, 22050);
    EXPECT_GE(clip.Duration(), c.minSeconds);
    EXPECT_LE(clip.Duration(), c.maxSeconds);

    const int peak = Peak(clip.samples);
    EXPECT_GE(peak, 0.3 * kFullScale);
    EXPECT_LE(peak, 0.95 * kFullScale);  // headroom: nothing reaches full scale
    EXPECT_GE(Rms(clip.samples), 0.03) << "too quiet to hear over the rotors";
}

TEST_P(GameClip, IsTheSameEveryRun) {
    EXPECT_EQ(GetParam().make().samples, GetParam().make().samples);
}

// The hum is left out: its ends meet each other instead (see RotorHum below).
class OneShot : public GameClip {};

TEST_P(OneShot, StartsAndEndsInSilence) {
    const AudioClip clip = GetParam().make();
    const std::span<const std::int16_t> all(clip.samples);
    const auto ms = static_cast<std::size_t>(clip.sampleRate / 1000);
    // A step out of silence or into it is a click; a ramp of a few milliseconds is not.
    EXPECT_LE(std::abs(clip.samples.front()), 0.005 * kFullScale) << "a click at the start";
    EXPECT_LE(Peak(all.first(2)), 0.05 * kFullScale) << "a click at the start";
    EXPECT_LE(Peak(all.last(10 * ms)), 0.001 * kFullScale) << "cut off at the end";
}

const ClipCase kHum{"RotorHum", [] { return velkor::content::SynthRotorHum(); }, 0.4, 1.0};
const ClipCase kChime{"CheckpointChime", [] { return velkor::content::SynthCheckpointChime(); },
                      0.3, 0.8};
const ClipCase kJingle{"SuccessJingle", [] { return velkor::content::SynthSuccessJingle(); }, 1.0,
                       2.5};
const ClipCase kGameOver{"GameOver", [] { return velkor::content::SynthGameOver(); }, 1.0, 2.5};

INSTANTIATE_TEST_SUITE_P(Synth, GameClip, ::testing::Values(kHum, kChime, kJingle, kGameOver),
                         CaseName{});
INSTANTIATE_TEST_SUITE_P(Synth, OneShot, ::testing::Values(kChime, kJingle, kGameOver), CaseName{});

// --- The rotor hum loops -----------------------------------------------------------------------

struct HumCase {
    const char* name;
    RotorHumDef def;
};

class RotorHum : public ::testing::TestWithParam<HumCase> {};

TEST_P(RotorHum, TheSampleAfterTheLastIsTheFirstAndTheSeamIsNoStep) {
    RotorHumDef def = GetParam().def;
    const AudioClip loop = velkor::content::SynthRotorHum(def);
    def.repeats = 2;  // the same hum written on past the end of one loop
    const AudioClip longer = velkor::content::SynthRotorHum(def);

    const std::size_t n = loop.samples.size();
    ASSERT_EQ(longer.samples.size(), 2 * n);
    EXPECT_NEAR(static_cast<double>(n), def.loopSeconds * def.sampleRate, 1.0);
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_NEAR(longer.samples[n + i], loop.samples[i], 1) << "sample " << n + i;
        EXPECT_NEAR(longer.samples[i], loop.samples[i], 1) << "sample " << i;
    }
    // Wrapping round from the last sample to the first is a step like any other in the hum.
    const int seam = std::abs(loop.samples.front() - loop.samples.back());
    EXPECT_LE(seam, LargestStep(loop.samples));
    EXPECT_LE(seam, 0.25 * kFullScale);
}

TEST_P(RotorHum, ItsLoudestPartialsSitInTheRotorsRange) {
    // Counting zero crossings: a hum near 190 Hz with its harmonics and a band of air crosses
    // zero a few hundred to a few thousand times a second, never like a tone of a few hertz or
    // like noise near the top of the band.
    const RotorHumDef def = GetParam().def;
    const AudioClip loop = velkor::content::SynthRotorHum(def);
    int crossings = 0;
    for (std::size_t i = 1; i < loop.samples.size(); ++i)
        if ((loop.samples[i - 1] < 0) != (loop.samples[i] < 0)) ++crossings;
    const double perSecond = crossings / loop.Duration();
    EXPECT_GT(perSecond, 2 * 0.5 * def.rotorHz);
    EXPECT_LT(perSecond, 2 * def.topHz);
}

INSTANTIATE_TEST_SUITE_P(
    Synth, RotorHum,
    ::testing::Values(HumCase{"TheGamesHum", {}}, HumCase{"At44100", {.sampleRate = 44100}},
                      HumCase{"AnOddLoopLength", {.loopSeconds = 0.37f}},
                      HumCase{"LowAndWide", {.loopSeconds = 0.8f, .rotorHz = 120, .detuneHz = 10}}),
    CaseName{});

}  // namespace
}  // namespace content_test
