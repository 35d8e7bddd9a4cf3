#pragma once
// The sound backend on OpenAL Soft. It owns the device, the context, a pool of kVoices AL
// sources (voice i is source i) and one AL buffer per clip, made the first time the clip plays
// and kept (with the clip) until the backend closes; everything is released in one place, the
// destructor. Only one may be open at a time: it makes its context the current one.
//
// Our world is left-handed (z forward), OpenAL's right-handed (looking down -z): positions and
// directions cross over with z negated. Sources that are not spatial sit on the listener.

#include <memory>
#include <string>

#include "engine/audio/sound_system.h"

namespace engine {

class OpenAlSound final : public SoundSystem {
public:
    // Opens `device` (empty: the default one). On failure: nullptr, and `error` says why.
    static std::unique_ptr<OpenAlSound> Open(const std::string& device, std::string& error);
    ~OpenAlSound() override;

    const char* BackendName() const override { return "OpenAL Soft"; }
    int BufferCount() const;  // clips that have an AL buffer

protected:
    void StartVoice(int voice, const SharedClip& clip, const VoiceState& state) override;
    void FollowVoice(int voice, const VoiceState& state) override;
    void StopVoice(int voice) override;
    void PlaceListener(const ListenerState& listener) override;

private:
    struct Al;  // the AL objects, behind this header
    explicit OpenAlSound(std::unique_ptr<Al> al);
    std::unique_ptr<Al> al_;
};

}  // namespace engine
