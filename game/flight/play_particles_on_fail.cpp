/*
 * Runs the crash effects as a small state machine: sparks, then smoke, then nothing new until
 * StopParticles resets it. ActivateParticles sets the first flags, and Update moves on by watching
 * whether the spark system still plays. Objects are looked up by tag on every use, so no pointer
 * to them is kept between frames, and a missing one is skipped.
 */
#include "game/flight/play_particles_on_fail.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/flight/player_manager.h"

namespace velkor::flight {
namespace {

engine::GameObject* Tagged(const engine::Scene& scene, std::string_view tag) {
    return scene.FindWithTag(tag);
}

engine::ParticleSystem* SystemOf(const engine::GameObject* object) {
    return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void PlayParticlesOnFail::ActivateParticles() {
    if (particlesActive) return;
    sparkActive = true;
    particlesActive = true;
    FollowPlayer();
}

void PlayParticlesOnFail::Update() {
    if (!particlesActive) return;
    const engine::Scene& scene = GetScene();
    if (sparkActive) {
        engine::ParticleSystem* spark = SystemOf(Tagged(scene, kSparkTag));
        // Playing starts in one Update and is checked from the next one on. Without a spark system
        // the sequence still moves on to smoke instead of waiting for it.
        if (!sparkPlaying) {
            sparkPlaying = true;
            if (spark) spark->Play();
        } else if (!spark || !spark->IsPlaying()) {
            sparkActive = false;
            smokeActive = true;
        }
    } else if (smokeActive && !smokePlaying) {
        // Set even when no smoke system is found, so the smoke starts and the rotors are stopped
        // once per crash.
        smokePlaying = true;
        if (engine::ParticleSystem* smoke = SystemOf(Tagged(scene, kSmokeTag))) smoke->Play();
        const engine::GameObject* player = scene.FindWithTag("Player");
        const auto* session = player ? player->GetComponent<PlayerManager>() : nullptr;
        if (engine::AudioSource* rotors = session ? session->rotorsAudio.Get() : nullptr)
            rotors->Stop();
    }
    FollowPlayer();
}

// Clearing particlesActive is what lets the next crash start the effects again. The rotor sound is
// not restarted here.
void PlayParticlesOnFail::StopParticles() {
    particlesActive = sparkActive = sparkPlaying = smokeActive = smokePlaying = false;
    const engine::Scene& scene = GetScene();
    engine::ParticleSystem* explosion = SystemOf(Tagged(scene, kExplosionTag));
    engine::ParticleSystem* smoke = SystemOf(Tagged(scene, kSmokeTag));
    engine::ParticleSystem* spark = SystemOf(Tagged(scene, kSparkTag));
    for (engine::ParticleSystem* system : {explosion, smoke, spark})
        if (system) system->Stop();
    for (engine::ParticleSystem* system : {smoke, spark})
        if (system) system->Clear();
}

// The effects stand where the player's body is.
void PlayParticlesOnFail::FollowPlayer() {
    const engine::Scene& scene = GetScene();
    const engine::GameObject* player = scene.FindWithTag("Player");
    // Without a player the effects stay where they last were.
    if (!player) return;
    const engine::Vec3 at = player->GetTransform().Position();
    for (std::string_view tag : {kSparkTag, kSmokeTag})
        if (engine::GameObject* effect = Tagged(scene, tag)) effect->GetTransform().SetPosition(at);
}

}  // namespace velkor::flight
