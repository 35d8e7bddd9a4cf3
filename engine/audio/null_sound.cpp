/*
 * Records what each voice was last told instead of playing it; stopping a voice wipes its record.
 */
#include "engine/audio/null_sound.h"

#include "engine/audio/audio_source.h"

namespace engine {

const NullVoice* NullSound::VoiceOf(const AudioSource& source) const {
    for (const NullVoice& voice : voices_)
        if (voice.inUse && voice.state.sourceId == source.Id()) return &voice;
    return nullptr;
}

void NullSound::StartVoice(int voice, const SharedClip& clip, const VoiceState& state) {
    NullVoice& v = voices_[voice];
    // Must run before the state is overwritten. A second start for the same source counts 2,
    // another source begins again at 1.
    if (v.inUse && v.state.sourceId != state.sourceId) v.starts = 0;
    v.inUse = true;
    v.clip = clip;
    v.state = state;
    ++v.starts;
}

void NullSound::FollowVoice(int voice, const VoiceState& state) {
    voices_[voice].state = state;
}

void NullSound::StopVoice(int voice) {
    voices_[voice] = NullVoice{};
}

}  // namespace engine
