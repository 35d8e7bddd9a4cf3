#pragma once
// A sound on a scene object: a clip played at a pitch and volume, once or looping. The source
// keeps its own playback (whether it plays, how far into the clip); the sound system advances it
// once a frame and makes the backend follow it, so a headless run hears nothing but plays the
// same.
//
// A source is heard only while it is switched on (enabled, on an object active in the
// hierarchy). Switching it off stops it; switching it on again plays it from the start when
// `playOnStart` is set (switching off and on within one frame changes nothing). Destroying its
// object stops it and gives its voice back.

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(SharedClip sound) : clip(std::move(sound)) {}

    // --- Playing -------------------------------------------------------------------------------
    void Play();                    // from the start; ignored while switched off; no clip: stops
    void Stop();                    // at once; Time() goes back to 0
    bool IsPlaying() const;         // playing and switched on
    double Time() const;            // seconds into the clip, advanced at pitch by the sound system
    float EffectivePitch() const;   // pitch clamped to [kMinPitch, kMaxPitch] (1 if not a number)
    float EffectiveVolume() const;  // volume clamped to [0, 1] (0 if not a number)

    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.0f;

    // --- Steps ---------------------------------------------------------------------------------
    void SetUp() override;     // plays when playOnStart
    void TearDown() override;  // stops

    // --- Fields --------------------------------------------------------------------------------
    SharedClip clip;           // what plays; changing it while playing stops the source [none]
    float pitch = 1.0f;        // playback speed: 2 is an octave up and twice as fast [1]
    float volume = 1.0f;       // 0 ... 1, times the global volume [1]
    bool loop = false;         // starts over at the end instead of stopping [false]
    bool playOnStart = false;  // plays at set-up and when switched on again [false]
    bool spatial = false;      // false: heard alike everywhere; true: placed at the object [false]
    float minDistance = 1.0f;  // metres: a spatial source is at full volume within this [1]
    float maxDistance = 500.0f;  // metres: ... and grows no quieter beyond this [500]

private:
    friend class SoundSystem;

    // What the source is doing now. A copy starts afresh: a clone does not inherit a sound that
    // is playing (it plays by itself only through playOnStart).
    struct Playback {
        Playback() = default;
        Playback(const Playback& /*other*/) {}
        Playback& operator=(const Playback& /*other*/) { return *this; }

        SharedClip clip;            // the clip being played
        double seconds = 0.0;       // into the clip
        int voice = -1;             // the sound system's voice, checked against its owner
        bool playing = false;       // from Play until Stop, the end of a one-shot or a switch-off
        bool restart = false;       // Play was called since the last frame's sync
        bool seenOn = false;        // the sound system has seen it switched on
        bool onAtLastSync = false;  // ... at its last sync
    };
    Playback playback_;
};

}  // namespace engine
