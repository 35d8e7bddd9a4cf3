#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586476925;
constexpr double kFullScale = 32767.0;
constexpr double kFadeOut = 0.03;  // seconds: every note ends in a ramp, never a step

// The same noise every run: the clips are part of the game and must not change between runs.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    double Next() {  // [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    std::uint64_t state_;
};

// A partial of a note: its frequency as a multiple of the note's, its level, and how much
// sooner than the fundamental it dies away (high partials of a struck thing fade first).
struct Partial {
    double ratio;
    double level;
    double decayScale;
};

struct Note {
    double start;   // seconds into the clip
    double length;  // seconds, the fade-out included
    double hz;      // fundamental
    double level;   // before the clip is normalised
    double attack;  // seconds to full level
    double decay;   // seconds for the fundamental to fall to 1/e
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;   // fraction of the frequency
    double bendSemitones = 0.0;  // glide over the note's length
};

void AddNote(std::vector<double>& mix, int rate, const Note& note,
             std::span<const Partial> partials) {
    const auto first = static_cast<std::size_t>(note.start * rate);
    const auto count = static_cast<std::size_t>(note.length * rate);
    if (mix.size() < first + count) mix.resize(first + count, 0.0);
    const double nyquistGuard = 0.45 * rate;
    const bool glides = note.bendSemitones != 0.0 || note.vibratoDepth != 0.0;
    for (const Partial& partial : partials) {
        const double hz = note.hz * partial.ratio;
        if (hz * (1.0 + note.vibratoDepth) >= nyquistGuard) continue;  // it would alias
        // The decay as a factor per sample, and (for a steady pitch) the oscillator as a turning
        // unit vector: a multiplication per sample instead of an exp and a sin.
        const double fall = std::exp(-1.0 / (note.decay * partial.decayScale * rate));
        const double turnCos = std::cos(kTwoPi * hz / rate);
        const double turnSin = std::sin(kTwoPi * hz / rate);
        double decay = 1.0, re = 1.0, im = 0.0, phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            double wave = im;
            if (glides) {
                wave = std::sin(phase);
                const double bend = std::exp2(note.bendSemitones * (t / note.length) / 12.0);
                const double vibrato =
                    1.0 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t);
                phase += kTwoPi * hz * bend * vibrato / rate;
            } else {
                const double nextRe = re * turnCos - im * turnSin;
                im = re * turnSin + im * turnCos;
                re = nextRe;
            }
            const double envelope = std::min(1.0, t / note.attack) * decay *
                                    std::clamp((note.length - t) / kFadeOut, 0.0, 1.0);
            mix[first + i] += note.level * partial.level * envelope * wave;
            decay *= fall;
        }
    }
}

// Scales the mix so its loudest sample is `peak` of full scale, pads it to `seconds` with
// silence, and rounds it to 16 bits.
AudioClip Finish(std::vector<double> mix, int rate, float peak, double seconds) {
    mix.resize(std::max(mix.size(), static_cast<std::size_t>(seconds * rate)), 0.0);
    double loudest = 0.0;
    for (double s : mix)
        loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0.0 ? std::clamp(peak, 0.0f, 1.0f) * kFullScale / loudest : 0;
    AudioClip clip;
    clip.sampleRate = rate;
    clip.samples.reserve(mix.size());
    for (double s : mix)
        clip.samples.push_back(
            static_cast<std::int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
    return clip;
}

int Rate(int sampleRate) {
    return std::clamp(sampleRate, 8000, 96000);
}

double Rms(std::span<const double> samples) {
    double sum = 0.0;
    for (double s : samples)
        sum += s * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// Band-passed noise that is periodic in `n` samples: the filter runs round the buffer until its
// start-up has died away, so the last sample leads into the first as any other pair does.
std::vector<double> CircularAirNoise(std::size_t n, int rate, double centreHz, double q) {
    Noise noise(0x5eed1e55);
    std::vector<double> white(n);
    for (double& s : white)
        s = noise.Next();
    const double w0 = kTwoPi * centreHz / rate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w0) / a0, a2 = (1.0 - alpha) / a0;
    std::vector<double> out(n);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const double x = white[i];
            const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            out[i] = y;
        }
    }
    return out;
}

}  // namespace

AudioClip SynthRotorHum(const RotorHumDef& def) {
    const int rate = Rate(def.sampleRate);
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
    Noise phases(0x70707);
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
    std::vector<double> air = CircularAirNoise(n, rate, 1200.0, 0.8);
    const std::size_t pulse = (2 * firstRotor) % n;
    for (std::size_t i = 0, index = 0; i < n; ++i) {
        air[i] *= 0.6 + 0.4 * table[index];
        index += pulse;
        if (index >= n) index -= n;
    }
    const double airRms = Rms(air);
    const double airScale = airRms > 0.0 ? def.air * Rms(buzz) / airRms : 0.0;

    std::vector<double> mix(n * repeats);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] = buzz[i % n] + airScale * air[i % n];
    return Finish(std::move(mix), rate, def.peak, 0.0);
}

AudioClip SynthCheckpointChime(const OneShotDef& def) {
    const int rate = Rate(def.sampleRate);
    // A small bell: its partials sit off the harmonic series, the high ones ring shorter.
    constexpr std::array<Partial, 4> kBell{{
        {1.0, 1.0, 1.0},
        {2.0, 0.25, 0.5},
        {2.76, 0.4, 0.4},
        {5.4, 0.12, 0.25},
    }};
    std::vector<double> mix;
    AddNote(
        mix, rate,
        {.start = 0.0, .length = 0.42, .hz = 1567.98, .level = 0.8, .attack = 0.002, .decay = 0.12},
        kBell);  // G6
    AddNote(
        mix, rate,
        {.start = 0.07, .length = 0.43, .hz = 2093.0, .level = 1.0, .attack = 0.002, .decay = 0.14},
        kBell);  // C7
    return Finish(std::move(mix), rate, def.peak, 0.53);
}

AudioClip SynthSuccessJingle(const OneShotDef& def) {
    const int rate = Rate(def.sampleRate);
    // Bright and brassy: all harmonics, falling off quickly.
    constexpr std::array<Partial, 5> kBrass{{
        {1.0, 1.0, 1.0},
        {2.0, 0.45, 0.7},
        {3.0, 0.3, 0.5},
        {4.0, 0.15, 0.4},
        {5.0, 0.1, 0.3},
    }};
    constexpr std::array<double, 4> kArpeggio{523.25, 659.26, 783.99, 1046.50};  // C5 E5 G5 C6
    std::vector<double> mix;
    for (std::size_t i = 0; i < kArpeggio.size(); ++i)
        AddNote(mix, rate,
                {.start = 0.11 * static_cast<double>(i),
                 .length = 0.3,
                 .hz = kArpeggio[i],
                 .level = 0.8,
                 .attack = 0.005,
                 .decay = 0.18},
                kBrass);
    for (double hz : {523.25, 659.26, 783.99, 1046.50})  // the held C major chord
        AddNote(
            mix, rate,
            {.start = 0.46, .length = 1.1, .hz = hz, .level = 0.45, .attack = 0.01, .decay = 0.45},
            kBrass);
    return Finish(std::move(mix), rate, def.peak, 1.6);
}

AudioClip SynthGameOver(const OneShotDef& def) {
    const int rate = Rate(def.sampleRate);
    std::vector<double> mix;

    // The thud of the hit: a low, falling thump and a short burst of dull noise.
    constexpr std::array<Partial, 2> kThump{{{1.0, 1.0, 1.0}, {2.0, 0.3, 0.5}}};
    AddNote(mix, rate,
            {.start = 0.0,
             .length = 0.25,
             .hz = 90.0,
             .level = 0.9,
             .attack = 0.003,
             .decay = 0.08,
             .bendSemitones = -12.0},
            kThump);
    Noise noise(0xc0ffee);
    double low = 0.0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.18 * rate); ++i) {
        const double t = static_cast<double>(i) / rate;
        low += 0.15 * (noise.Next() - low);  // one-pole low-pass: a thud, not a hiss
        mix[i] += 2.5 * low * std::min(1.0, t / 0.003) * std::exp(-t / 0.04);
    }

    // Then four falling notes, the last one held, wavering and sagging.
    constexpr std::array<Partial, 4> kMournful{{
        {1.0, 1.0, 1.0},
        {2.0, 0.2, 0.8},
        {3.0, 0.11, 0.6},
        {5.0, 0.04, 0.5},
    }};
    constexpr std::array<double, 3> kSteps{392.00, 369.99, 349.23};  // G4 F#4 F4
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        AddNote(mix, rate,
                {.start = 0.15 + 0.3 * static_cast<double>(i),
                 .length = 0.3,
                 .hz = kSteps[i],
                 .level = 0.7,
                 .attack = 0.01,
                 .decay = 0.35},
                kMournful);
    AddNote(mix, rate,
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
    return Finish(std::move(mix), rate, def.peak, 1.9);
}

}  // namespace engine
