#include "content/art/game_clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/synth.h"
#include "game/core/sound_clips.h"

namespace velkor::content {
namespace {

constexpr double kTwoPi = 6.283185307179586476925;
constexpr std::uint64_t kAirSeed = 0x5eed1e55;  // the hum's air: the same noise every run

}  // namespace

engine::AudioClip SynthRotorHum(const RotorHumDef& def) {
    const int rate = engine::ClampSampleRate(def.sampleRate);
    const auto n = static_cast<std::size_t>(
        std::max(1L, std::lround(std::clamp(def.loopSeconds, 0.05f, 10.0f) * rate)));
    const double grid = static_cast<double>(rate) / n;  // Hz: every partial is a whole multiple
    const auto repeats = static_cast<std::size_t>(std::clamp(def.repeats, 1, 16));

    // One sine period over the loop: partial k at sample i is table[k * i mod n], so it runs a
    // whole number (k) of periods per loop by construction.
    std::vector<double> table(n);
    for (std::size_t i = 0; i < n; ++i)
        table[i] = std::sin(kTwoPi * static_cast<double>(i) / static_cast<double>(n));

    // Four rotors, a little apart: their beating is the wobble of a hovering quadcopter. Each is
    // a buzz whose harmonics fall off gently (blades chopping the air), with its own phases.
    std::vector<double> buzz(n, 0.0);
    constexpr std::array<double, 4> kSpread{-0.5, -0.17, 0.17, 0.5};
    constexpr std::array<double, 4> kLevel{1.0, 0.85, 0.95, 0.8};
    engine::SynthNoise phases(0x70707);
    std::size_t firstRotor = 1, previous = 0;
    for (std::size_t r = 0; r < kSpread.size(); ++r) {
        const double hz = std::max(grid, def.rotorHz + kSpread[r] * def.detuneHz);
        // Rounded to the grid, but never onto the rotor below: two rotors on one frequency
        // would sound as one.
        const auto k =
            std::max(previous + 1, static_cast<std::size_t>(std::max(1L, std::lround(hz / grid))));
        previous = k;
        if (r == 0) firstRotor = k;
        for (std::size_t h = 1; static_cast<double>(h * k) * grid <= def.topHz; ++h) {
            const double level = kLevel[r] / std::pow(static_cast<double>(h), 1.2);
            const std::size_t step = (h * k) % n;
            auto index = static_cast<std::size_t>((phases.Next() + 1.0) * 0.5 * n) % n;
            for (std::size_t i = 0; i < n; ++i) {
                buzz[i] += level * table[index];
                index += step;
                if (index >= n) index -= n;
            }
        }
    }

    // The air the props push: a band of noise, pulsing with the blades of the first rotor (two
    // blades: twice its turn rate).
    std::vector<double> air = engine::LoopedBandNoise(n, rate, 1200.0, 0.8, kAirSeed);
    const std::size_t pulse = (2 * firstRotor) % n;
    for (std::size_t i = 0, index = 0; i < n; ++i) {
        air[i] *= 0.6 + 0.4 * table[index];
        index += pulse;
        if (index >= n) index -= n;
    }
    const double airRms = engine::Rms(air);
    const double airScale = airRms > 0.0 ? def.air * engine::Rms(buzz) / airRms : 0.0;

    std::vector<double> mix(n * repeats);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] = buzz[i % n] + airScale * air[i % n];
    return engine::FinishClip(std::move(mix), rate, def.peak, 0.0);
}

engine::AudioClip SynthCheckpointChime(const OneShotDef& def) {
    const int rate = engine::ClampSampleRate(def.sampleRate);
    // A small bell: its partials sit off the harmonic series, the high ones ring shorter.
    constexpr std::array<engine::Partial, 4> kBell{{
        {1.0, 1.0, 1.0},
        {2.0, 0.25, 0.5},
        {2.76, 0.4, 0.4},
        {5.4, 0.12, 0.25},
    }};
    std::vector<double> mix;
    engine::AddNote(
        mix, rate,
        {.start = 0.0, .length = 0.42, .hz = 1567.98, .level = 0.8, .attack = 0.002, .decay = 0.12},
        kBell);  // G6
    engine::AddNote(
        mix, rate,
        {.start = 0.07, .length = 0.43, .hz = 2093.0, .level = 1.0, .attack = 0.002, .decay = 0.14},
        kBell);  // C7
    return engine::FinishClip(std::move(mix), rate, def.peak, 0.53);
}

engine::AudioClip SynthSuccessJingle(const OneShotDef& def) {
    const int rate = engine::ClampSampleRate(def.sampleRate);
    // Bright and brassy: all harmonics, falling off quickly.
    constexpr std::array<engine::Partial, 5> kBrass{{
        {1.0, 1.0, 1.0},
        {2.0, 0.45, 0.7},
        {3.0, 0.3, 0.5},
        {4.0, 0.15, 0.4},
        {5.0, 0.1, 0.3},
    }};
    constexpr std::array<double, 4> kArpeggio{523.25, 659.26, 783.99, 1046.50};  // C5 E5 G5 C6
    std::vector<double> mix;
    for (std::size_t i = 0; i < kArpeggio.size(); ++i)
        engine::AddNote(mix, rate,
                        {.start = 0.11 * static_cast<double>(i),
                         .length = 0.3,
                         .hz = kArpeggio[i],
                         .level = 0.8,
                         .attack = 0.005,
                         .decay = 0.18},
                        kBrass);
    for (double hz : {523.25, 659.26, 783.99, 1046.50})  // the held C major chord
        engine::AddNote(
            mix, rate,
            {.start = 0.46, .length = 1.1, .hz = hz, .level = 0.45, .attack = 0.01, .decay = 0.45},
            kBrass);
    return engine::FinishClip(std::move(mix), rate, def.peak, 1.6);
}

engine::AudioClip SynthGameOver(const OneShotDef& def) {
    const int rate = engine::ClampSampleRate(def.sampleRate);
    std::vector<double> mix;

    // The thud of the hit: a low, falling thump and a short burst of dull noise.
    constexpr std::array<engine::Partial, 2> kThump{{{1.0, 1.0, 1.0}, {2.0, 0.3, 0.5}}};
    engine::AddNote(mix, rate,
                    {.start = 0.0,
                     .length = 0.25,
                     .hz = 90.0,
                     .level = 0.9,
                     .attack = 0.003,
                     .decay = 0.08,
                     .bendSemitones = -12.0},
                    kThump);
    engine::SynthNoise noise(0xc0ffee);
    double low = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.18 * rate); ++i) {
        const double t = static_cast<double>(i) / rate;
        low += 0.15 * (noise.Next() - low);  // one-pole low-pass: a thud, not a hiss
        mix[i] += 2.5 * low * std::min(1.0, t / 0.003) * std::exp(-t / 0.04);
    }

    // Then four falling notes, the last one held, wavering and sagging.
    constexpr std::array<engine::Partial, 4> kMournful{{
        {1.0, 1.0, 1.0},
        {2.0, 0.2, 0.8},
        {3.0, 0.11, 0.6},
        {5.0, 0.04, 0.5},
    }};
    constexpr std::array<double, 3> kSteps{392.00, 369.99, 349.23};  // G4 F#4 F4
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        engine::AddNote(mix, rate,
                        {.start = 0.15 + 0.3 * static_cast<double>(i),
                         .length = 0.3,
                         .hz = kSteps[i],
                         .level = 0.7,
                         .attack = 0.01,
                         .decay = 0.35},
                        kMournful);
    engine::AddNote(mix, rate,
                    {.start = 1.05,
                     .length = 0.8,
                     .hz = 329.63,
                     .level = 0.75,
                     .attack = 0.01,
                     .decay = 0.6,
                     .vibratoHz = 5.5,
                     .vibratoDepth = 0.012,
                     .bendSemitones = -2.0},
                    kMournful);  // E4
    return engine::FinishClip(std::move(mix), rate, def.peak, 1.9);
}

void RegisterGameClips(engine::ClipLibrary& clips) {
    clips.Register(kRotorClip, SynthRotorHum());
    clips.Register(kCheckpointClip, SynthCheckpointChime());
    clips.Register(kSuccessClip, SynthSuccessJingle());
    clips.Register(kGameOverClip, SynthGameOver());
}

}  // namespace velkor::content
