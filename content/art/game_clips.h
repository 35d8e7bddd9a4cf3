#pragma once
// The game's sounds, synthesised at start from definitions (every field with its unit and
// default) and registered under their paths in the "Sounds" folder (game/core/sound_clips.h).
// All are mono 16-bit; the one-shots rise from silence and die away to it.
//
//   RegisterGameClips    the four clips below, under their paths (a few milliseconds)
//   SynthRotorHum        the rotor hum: four slightly detuned rotors and the air they move;
//                        loops without a seam (every partial fits a whole number of periods)
//   SynthCheckpointChime two bright bell notes, rising (a gate was passed)
//   SynthSuccessJingle   a rising arpeggio into a held major chord (the race is finished)
//   SynthGameOver        a thud and four falling notes, the last one sagging (the drone crashed)

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_library.h"

namespace velkor::content {

struct RotorHumDef {
    int sampleRate = 22050;    // Hz [22050]
    float loopSeconds = 0.5f;  // one loop; partials sit on its frequency grid (2 Hz) [0.5]
    float rotorHz = 190.0f;    // mean fundamental of the four rotors; pitch 0.84 lowers it [190]
    float detuneHz = 8.0f;     // spread of the rotors' fundamentals: their beating wobbles [8]
    float topHz = 3500.0f;     // no partial above this, so pitching up stays clean [3500]
    float air = 0.35f;         // level of the band of air noise, relative to the buzz [0.35]
    float peak = 0.6f;         // loudest sample, a fraction of full scale [0.6]
    int repeats = 1;           // loops written one after another (tests look past the end) [1]
};

struct OneShotDef {
    int sampleRate = 22050;  // Hz [22050]
    float peak = 0.7f;       // loudest sample, a fraction of full scale [0.7]
};

void RegisterGameClips(engine::ClipLibrary& clips);

engine::AudioClip SynthRotorHum(const RotorHumDef& def = {});
engine::AudioClip SynthCheckpointChime(const OneShotDef& def = {});  // 0.53 s
engine::AudioClip SynthSuccessJingle(const OneShotDef& def = {});    // 1.6 s
engine::AudioClip SynthGameOver(const OneShotDef& def = {});         // 1.9 s

}  // namespace velkor::content
