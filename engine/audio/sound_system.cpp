/*
 * Drives a backend from the scene's audio components, once per Update. The listener is placed
 * first; then each source has its playback position moved on and, while it plays, keeps or claims
 * one of kVoices slots and stamps it with the number of this sync. A last sweep stops the slots
 * whose stamp is older, so a source that stopped or vanished loses its voice without having to
 * report it. The position lives in the source, the ownership in the slot.
 */
#include "engine/audio/sound_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The earliest added enabled listener on an active object that is not being destroyed.
const AudioListener* ListenerOf(const Scene& scene) {
    const ComponentList<AudioListener> listeners = scene.ComponentsOfType<AudioListener>();
    const AudioListener* chosen = nullptr;
    for (std::size_t i = 0; i < listeners.Size(); ++i) {
        const AudioListener& l = listeners[i];
        if (!l.Enabled() || !l.Object().ActiveInHierarchy() || l.Object().IsDestroyPending())
            continue;
        if (!chosen || l.Id() < chosen->Id()) chosen = &l;
    }
    return chosen;
}

}  // namespace

SoundSystem::SoundSystem() = default;

void SoundSystem::SetVolume(float volume) {
    // std::clamp would hand NaN through, because both of its comparisons fail, and every gain
    // computed from it would be NaN.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

int SoundSystem::VoicesInUse() const {
    int used = 0;
    for (const Voice& voice : voices_)
        if (voice.owner != 0) ++used;
    return used;
}

void SoundSystem::Update(Scene& scene, float seconds) {
    // The negated comparison catches NaN as well as negative times.
    if (!(seconds >= 0.0f)) seconds = 0.0f;  // a bad clock must not run sounds backwards
    ++sync_;
    ListenerState listener;
    if (const AudioListener* heard = ListenerOf(scene)) {
        const Transform& t = heard->GetTransform();
        listener = {true, t.Position(), t.Forward(), t.Up()};
    }
    PlaceListener(listener);

    // Every source, switched on or not (a switched-off one must be stopped), in scene order.
    const ComponentList<AudioSource> sources = scene.ComponentsOfType<AudioSource>();
    for (std::size_t i = 0; i < sources.Size(); ++i)
        SyncSource(sources[i], seconds, listener);

    for (int v = 0; v < kVoices; ++v) {
        // Runs after all sources have stamped their slots. A slot freed here can be claimed in the
        // next Update, not by a source that found none in this one.
        if (voices_[v].owner != 0 && voices_[v].lastSync != sync_) {
            StopVoice(v);
            voices_[v].owner = 0;
        }
    }
}

void SoundSystem::SyncSource(AudioSource& source, float seconds, const ListenerState& listener) {
    AudioSource::Playback& p = source.playback_;
    const bool on = source.IsActiveAndEnabled() && !source.Object().IsDestroyPending();
    if (!on) {
        p.playing = false;
        p.restart = false;
        p.onAtLastSync = false;
        return;
    }
    // seenOn stays false until a sync first finds the source on, so this serves only a source that
    // was on, went off and came back.
    if (p.seenOn && !p.onAtLastSync && source.playOnStart && source.HasSetUp()) source.Play();
    p.seenOn = p.onAtLastSync = true;

    if (p.playing && source.clip != p.clip) source.Stop();
    if (!p.playing) return;

    bool start = false;
    if (p.restart) {
        p.restart = false;
        start = true;
    } else {
        p.seconds += static_cast<double>(seconds) * source.EffectivePitch();
        const double length = p.clip->Duration();
        if (p.seconds >= length) {
            if (!source.loop) {
                source.Stop();
                return;
            }
            // The remainder keeps the overshoot: in a 2 s clip, 1.9 s plus a step of 0.3 s goes on
            // at 0.2 s.
            p.seconds = std::fmod(p.seconds, length);
        }
    }

    int voice = VoiceFor(source);
    if (voice < 0) {
        for (int v = 0; v < kVoices && voice < 0; ++v)
            if (voices_[v].owner == 0) voice = v;
        if (voice < 0) {
            if (!saidStarved_)
                Log(LogLevel::Warning, "More than %d sounds at once: the others play silently",
                    kVoices);
            saidStarved_ = true;
            return;
        }
        // A source that had to wait for a slot joins at the position it has reached silently, not
        // at the clip's beginning.
        voices_[voice].owner = source.Id();
        p.voice = voice;
        start = true;
    }
    voices_[voice].lastSync = sync_;

    if (!listener.present && !saidNoListener_) {
        Log(LogLevel::Warning, "No audio listener is switched on: sounds play unheard");
        saidNoListener_ = true;
    }
    VoiceState state;
    state.sourceId = source.Id();
    state.seconds = p.seconds;
    state.pitch = source.EffectivePitch();
    state.gain = listener.present ? source.EffectiveVolume() * volume_ : 0.0f;
    state.loop = source.loop;
    state.spatial = source.spatial;
    state.position = source.GetTransform().Position();
    state.minDistance = source.minDistance;
    state.maxDistance = source.maxDistance;
    if (start)
        StartVoice(voice, p.clip, state);
    else
        FollowVoice(voice, state);
}

int SoundSystem::VoiceFor(AudioSource& source) {
    const int v = source.playback_.voice;
    // The sweep frees a slot without touching the source, so a remembered index may be stale or
    // the slot already another's; only the owner id proves it.
    return v >= 0 && v < kVoices && voices_[v].owner == source.Id() ? v : -1;
}

}  // namespace engine
