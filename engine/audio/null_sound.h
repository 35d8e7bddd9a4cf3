#pragma once
// The sound backend of headless runs and tests: plays nothing, and keeps what each voice was
// last told (which source, clip, position in the clip, pitch, gain, loop, place) and where the
// listener is.

#include <array>
#include <cstdint>
#include <span>

#include "engine/audio/sound_system.h"

namespace engine {

struct NullVoice {
    bool inUse = false;
    SharedClip clip;
    VoiceState state;
    std::uint32_t starts = 0;  // how often this voice was started for its current source
};

class NullSound final : public SoundSystem {
public:
    const char* BackendName() const override { return "null"; }

    // The voice of `source`, or nullptr when it has none (not playing, or no voice was free).
    const NullVoice* VoiceOf(const AudioSource& source) const;
    std::span<const NullVoice> Voices() const { return voices_; }
    const ListenerState& Listener() const { return listener_; }

protected:
    void StartVoice(int voice, const SharedClip& clip, const VoiceState& state) override;
    void FollowVoice(int voice, const VoiceState& state) override;
    void StopVoice(int voice) override;
    void PlaceListener(const ListenerState& listener) override { listener_ = listener; }

private:
    std::array<NullVoice, kVoices> voices_{};
    ListenerState listener_;
};

}  // namespace engine
