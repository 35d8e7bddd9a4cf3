#pragma once
// The building blocks of clips made by code. A mix is a vector of doubles at one sample rate;
// notes and noise are added into it, and FinishClip turns it into a clip. Everything here gives
// the same samples every run, so a clip made at start never differs between runs.
//
//   SynthNoise        white noise in [-1, 1) from a seed
//   AddNote           a note made of partials: attack, decay, a fade-out, vibrato and a bend
//   LoopedBandNoise   band-passed noise that repeats after its length without a seam
//   Rms               the root mean square of a mix
//   FinishClip        a mix scaled to its peak, padded with silence and rounded to 16 bits
//   ClampSampleRate   a sample rate brought into 8000 … 96000 Hz

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// A xorshift generator: cheap, and the same sequence for the same seed on every machine.
class SynthNoise {
public:
    explicit SynthNoise(std::uint64_t seed) : state_(seed) {}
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

// Adds the note to `mix` (grown as needed). Partials that would reach the Nyquist frequency
// are left out; every note ends in a short ramp, never a step.
void AddNote(std::vector<double>& mix, int sampleRate, const Note& note,
             std::span<const Partial> partials);

// `length` samples of noise band-passed around `centreHz` (quality `q`), periodic in `length`:
// the filter runs round the buffer until its start-up has died away, so the last sample leads
// into the first as any other pair does.
std::vector<double> LoopedBandNoise(std::size_t length, int sampleRate, double centreHz, double q,
                                    std::uint64_t seed);

double Rms(std::span<const double> samples);  // 0 for none

// Scales the mix so its loudest sample is `peak` (0 … 1) of full scale, pads it with silence to
// `seconds`, and rounds it to 16 bits. A silent mix stays silent.
AudioClip FinishClip(std::vector<double> mix, int sampleRate, float peak, double seconds);

int ClampSampleRate(int sampleRate);

}  // namespace engine
