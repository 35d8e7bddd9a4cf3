// The synthesiser's building blocks: a note rises from silence and ends in a ramp, the finish
// scales a mix to its peak and pads it, partials that would alias are left out, the noise is the
// same every run, and looped noise has no seam.

#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

namespace audio_test {
namespace {

constexpr int kRate = 22050;
constexpr engine::Partial kPlain[] = {{1.0, 1.0, 1.0}, {3.0, 0.3, 0.5}};

// The loudest sample of either sign, or 0 for an empty span. Each sample is widened to int first,
// so that even -32768 has a positive counterpart.
int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int{s}));
    return peak;
}

TEST(Synth, ANoteRisesFromSilenceEndsInARampAndIsScaledToThePeak) {
    std::vector<double> mix;
    // The mix starts empty and has to grow to 0.1 + 0.3 = 0.4 s, which is 8820 samples at this
    // rate.
    engine::AddNote(
        mix, kRate,
        {.start = 0.1, .length = 0.3, .hz = 440.0, .level = 0.2, .attack = 0.01, .decay = 0.2},
        kPlain);
    EXPECT_EQ(mix.size(), static_cast<std::size_t>(0.4 * kRate)) << "grown to the note's end";
    // Asks for a peak of half the full scale and a length of at least 0.6 s, or 13230 samples, so
    // 4410 zeros follow the note.
    const engine::AudioClip clip = engine::FinishClip(mix, kRate, 0.5f, 0.6);
    ASSERT_EQ(clip.sampleRate, kRate);
    EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(0.6 * kRate)) << "padded";

    const std::span<const std::int16_t> all(clip.samples);
    const auto first = static_cast<std::size_t>(0.1 * kRate);
    const auto last = first + static_cast<std::size_t>(0.3 * kRate);
    EXPECT_EQ(Peak(all.first(first)), 0) << "silent before the note";
    // The attack lasts 0.01 s, about 220 samples, so the first two must still be close to silence.
    // A jump here would be heard as a click.
    EXPECT_LE(Peak(all.subspan(first, 2)), 0.05 * 32767) << "no step at the attack";
    // Half of 32767 is 16383.5, which no integer sample can hit, hence the tolerance of 1.
    EXPECT_NEAR(Peak(all), 0.5 * 32767, 1.0) << "the loudest sample is the peak asked for";
    EXPECT_LE(Peak(all.subspan(last - 5, 5)), 0.01 * 32767) << "no step at the end";
    EXPECT_EQ(Peak(all.subspan(last)), 0) << "padded with silence";
}

TEST(Synth, PartialsThatWouldAliasAreLeftOutAndASilentMixStaysSilent) {
    std::vector<double> mix;
    // 10 kHz is past 0.45 of the rate: nothing is added, however loud the note.
    engine::AddNote(
        mix, kRate,
        {.start = 0.0, .length = 0.2, .hz = 10000.0, .level = 1.0, .attack = 0.01, .decay = 1.0},
        kPlain);
    // The limit is 0.45 * 22050 = 9922.5 Hz. A mix of zeros has no peak to scale up to 0.7, and
    // dividing by it must not turn silence into noise.
    const engine::AudioClip clip = engine::FinishClip(mix, kRate, 0.7f, 0.0);
    // The mix still grew to the note's length although no partial was added, and no padding was
    // asked for.
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_EQ(Peak(clip.samples), 0);
}

TEST(Synth, NoiseIsTheSameForTheSameSeedAndStaysInItsRange) {
    // Two generators with one seed are drawn in step, so a single extra draw from either would
    // break the match.
    engine::SynthNoise a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.Next();
        EXPECT_EQ(x, b.Next());
        // Once a difference is found c is no longer drawn from, as one is enough.
        differs = differs || x != c.Next();
        ASSERT_GE(x, -1.0);
        ASSERT_LT(x, 1.0);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(engine::LoopedBandNoise(500, kRate, 1200.0, 0.8, 7),
              engine::LoopedBandNoise(500, kRate, 1200.0, 0.8, 7));
}

TEST(Synth, LoopedBandNoiseWrapsRoundWithoutAStep) {
    const std::vector<double> loop = engine::LoopedBandNoise(4000, kRate, 1200.0, 0.8, 9);
    ASSERT_EQ(loop.size(), 4000u);
    // A loop of nothing but zeros would pass the seam check below without proving anything.
    ASSERT_GT(engine::Rms(loop), 0.0);
    double largest = 0.0;
    for (std::size_t i = 1; i < loop.size(); ++i)
        largest = std::max(largest, std::abs(loop[i] - loop[i - 1]));
    // Playback goes from the last sample straight to the first, so that step may be no larger than
    // the largest one inside the loop.
    EXPECT_LE(std::abs(loop.front() - loop.back()), largest);
}

TEST(Synth, RatesAreKeptInTheirRange) {
    EXPECT_EQ(engine::ClampSampleRate(100), 8000);
    EXPECT_EQ(engine::ClampSampleRate(44100), 44100);
    EXPECT_EQ(engine::ClampSampleRate(1000000), 96000);
    // An empty input gives 0 and not the NaN that dividing by a count of zero would produce.
    EXPECT_EQ(engine::Rms({}), 0.0);
}

}  // namespace
}  // namespace audio_test
