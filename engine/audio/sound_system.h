#pragma once
// The sound system: the global volume, and the once-a-frame sync that advances every source of
// the scene and makes a backend play what they play. Backends implement the four calls of the
// template at the bottom; NullSound (null_sound.h) records them, OpenAlSound (openal_sound.h)
// plays them through OpenAL Soft.
//
// The sync, each frame (Update):
//   1. The listener: the earliest added enabled AudioListener on an active object.
//   2. Every source: switched off -> stopped; switched on again -> plays if playOnStart; a
//      playing one advances by the frame time times its pitch; a one-shot past its clip's end
//      stops, a loop wraps.
//   3. Every playing source gets a voice (at most kVoices at once; the rest play on silently,
//      said once on the log) and the backend starts or follows it: pitch, gain = volume x
//      global volume (0 without a listener), loop, place.
//   4. Voices whose source stopped, was switched off or destroyed are stopped and freed.
// After the first frame that plays each clip, a sync allocates nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace engine {

class AudioSource;
class Scene;

// What a voice plays this frame (world axes, as the scene has them).
struct VoiceState {
    std::uint64_t sourceId = 0;  // the AudioSource's component id
    double seconds = 0.0;        // position in the clip
    float pitch = 1.0f;          // clamped to the source's range
    float gain = 1.0f;           // volume x global volume, 0 without a listener
    bool loop = false;
    bool spatial = false;
    Vec3 position{0.0f};  // the source's object, world
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

struct ListenerState {
    bool present = false;  // false: no listener is switched on, nothing is heard
    Vec3 position{0.0f};
    Vec3 forward = kForward;
    Vec3 up = kUp;
};

class SoundSystem {
public:
    static constexpr int kVoices = 32;  // sources heard at once

    virtual ~SoundSystem() = default;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // --- The frame -------------------------------------------------------------------------------
    // Once a frame (its place: "The frame" in docs/architecture.md): advances the sources by
    // `seconds`.
    void Update(Scene& scene, float seconds);

    // --- Global volume (the listener volume)
    // ------------------------------------------------------
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]; not a number: 0

    // --- About -----------------------------------------------------------------------------------
    virtual const char* BackendName() const = 0;  // "null", "OpenAL Soft"
    int VoicesInUse() const;

protected:
    SoundSystem();

    // --- The backend template: called only from Update -------------------------------------------
    // Starts `voice` on `clip` at state.seconds (again from there if it was playing).
    virtual void StartVoice(int voice, const SharedClip& clip, const VoiceState& state) = 0;
    // A playing voice's pitch, gain, loop or place may have changed.
    virtual void FollowVoice(int voice, const VoiceState& state) = 0;
    // Silences `voice`; it is free afterwards.
    virtual void StopVoice(int voice) = 0;
    virtual void PlaceListener(const ListenerState& listener) = 0;

private:
    struct Voice {
        std::uint64_t owner = 0;  // the source's component id; 0: free
        std::uint64_t lastSync = 0;
    };
    void SyncSource(AudioSource& source, float seconds, const ListenerState& listener);
    int VoiceFor(AudioSource& source);

    float volume_ = 1.0f;
    std::uint64_t sync_ = 0;
    std::array<Voice, kVoices> voices_{};
    bool saidStarved_ = false;
    bool saidNoListener_ = false;
};

// --- Choosing a backend
// ----------------------------------------------------------------------------
struct SoundOptions {
    bool headless = false;  // true: NullSound without trying a device [false]
    std::string device{};   // OpenAL device name; empty: the system's default [empty]
};

// OpenAL Soft on the device when it opens; otherwise NullSound, and one line on the log saying
// the game runs without sound.
std::unique_ptr<SoundSystem> OpenSound(const SoundOptions& options);

}  // namespace engine
