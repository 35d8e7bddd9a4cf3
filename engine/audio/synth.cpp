/*
 * Computes sound samples by arithmetic. Notes are summed into a mix of doubles without any limit,
 * and FinishClip scales the whole sum once to fit 16 bits, so note levels count only relative to
 * the others in the same mix. Band noise comes from a seeded generator and a resonant filter.
 * Nothing is kept between calls.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586476925;
constexpr double kFullScale = 32767.0;
constexpr double kFadeOut = 0.03;  // seconds: every note ends in a ramp, never a step

}  // namespace

void AddNote(std::vector<double>& mix, int rate, const Note& note,
             std::span<const Partial> partials) {
    // Times are cut to whole samples: 0.5 s at 44100 Hz is sample 22050. Neither may be negative,
    // since the target type is unsigned.
    const auto first = static_cast<std::size_t>(note.start * rate);
    const auto count = static_cast<std::size_t>(note.length * rate);
    if (mix.size() < first + count) mix.resize(first + count, 0.0);
    const double nyquistGuard = 0.45 * rate;
    const bool glides = note.bendSemitones != 0.0 || note.vibratoDepth != 0.0;
    for (const Partial& partial : partials) {
        const double hz = note.hz * partial.ratio;
        // The vibrato's upper extreme is what counts. At 48000 Hz the limit is 21600 Hz, somewhat
        // below the Nyquist frequency of 24000.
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
                // With a bend of 12 semitones the factor is 1.414 halfway through the note and
                // approaches 2 at its end.
                const double bend = std::exp2(note.bendSemitones * (t / note.length) / 12.0);
                const double vibrato =
                    1.0 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t);
                // The phase is summed step by step because the frequency changes; multiplying t by
                // the current frequency would make the phase jump.
                phase += kTwoPi * hz * bend * vibrato / rate;
            } else {
                const double nextRe = re * turnCos - im * turnSin;
                // im needs the old re, which is why the new one waits in nextRe.
                im = re * turnSin + im * turnCos;
                re = nextRe;
            }
            // Attack, decay and fade-out multiply. The last factor is 1 until 0.03 s remain, and
            // 0.5 at 0.015 s.
            const double envelope = std::min(1.0, t / note.attack) * decay *
                                    std::clamp((note.length - t) / kFadeOut, 0.0, 1.0);
            mix[first + i] += note.level * partial.level * envelope * wave;
            decay *= fall;
        }
    }
}

AudioClip FinishClip(std::vector<double> mix, int rate, float peak, double seconds) {
    // Only ever lengthens: a mix longer than `seconds` keeps its tail.
    mix.resize(std::max(mix.size(), static_cast<std::size_t>(seconds * rate)), 0.0);
    double loudest = 0.0;
    for (double s : mix)
        loudest = std::max(loudest, std::abs(s));
    // With a loudest sample of 2.0 and a peak of 0.5 the scale is 8191.75, so 2.0 becomes 16384
    // after rounding.
    const double scale = loudest > 0.0 ? std::clamp(peak, 0.0f, 1.0f) * kFullScale / loudest : 0;
    AudioClip clip;
    clip.sampleRate = rate;
    clip.samples.reserve(mix.size());
    for (double s : mix)
        clip.samples.push_back(
            static_cast<std::int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
    return clip;
}

int ClampSampleRate(int sampleRate) {
    return std::clamp(sampleRate, 8000, 96000);
}

double Rms(std::span<const double> samples) {
    double sum = 0.0;
    for (double s : samples)
        sum += s * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

std::vector<double> LoopedBandNoise(std::size_t n, int rate, double centreHz, double q,
                                    std::uint64_t seed) {
    // The seed must not be 0: a xorshift state of 0 stays 0, and every sample would be -1.
    SynthNoise noise(seed);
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
    // Each pass overwrites `out`, so the third remains; it starts with the filter state that the
    // second left at the buffer's end.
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

}  // namespace engine
