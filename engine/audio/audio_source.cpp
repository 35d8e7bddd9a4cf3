/*
 * Keeps the playback state of a source; Play and Stop change only playback_, which the SoundSystem
 * friend can reach.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {
namespace {

bool SwitchedOn(const AudioSource& source) {
    return source.IsActiveAndEnabled() && !source.Object().IsDestroyPending();
}

}  // namespace

void AudioSource::Play() {
    if (!SwitchedOn(*this)) return;
    // Asking for an unusable clip also ends whatever was playing before.
    if (!clip || !clip->Playable()) {
        Stop();
        return;
    }
    // Remembers the clip that was started, apart from the public field, which may change later.
    playback_.clip = clip;
    playback_.seconds = 0.0;
    playback_.playing = true;
    playback_.restart = true;
}

void AudioSource::Stop() {
    playback_.playing = false;
    playback_.restart = false;
    playback_.seconds = 0.0;
}

bool AudioSource::IsPlaying() const {
    return playback_.playing && SwitchedOn(*this);
}

double AudioSource::Time() const {
    return playback_.seconds;
}

float AudioSource::EffectivePitch() const {
    // Comparisons with NaN are false, so std::clamp would hand it on.
    if (std::isnan(pitch)) return 1.0f;
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

float AudioSource::EffectiveVolume() const {
    if (std::isnan(volume)) return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetUp() {
    if (playOnStart) Play();
}

void AudioSource::TearDown() {
    Stop();
    playback_.clip.reset();
}

}  // namespace engine
