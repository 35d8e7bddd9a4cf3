#pragma once
// The crash effects, on "GameManager": sparks at the drone where it crashed, then smoke that
// follows the falling drone, until the session restarts.
//
//   ActivateParticles   a crash: the effects start at the drone (once, until StopParticles)
//   Update              sparks first; once they have died out, smoke, and the rotors fall silent
//   StopParticles       a restart: every effect stopped, sparks and smoke cleared
//
// The effects are the particle systems of the objects tagged "ParticleSpark", "ParticleSmoke"
// and "ParticleExplosion"; the drone is the object tagged "Player".

#include <string_view>

#include "engine/scene/component.h"

namespace velkor::flight {

class PlayParticlesOnFail final : public engine::Component {
public:
    void Update() override;
    void ActivateParticles();
    void StopParticles();

    bool particlesActive = false;  // a crash effect is in progress
    bool sparkActive = false;
    bool sparkPlaying = false;
    bool smokeActive = false;
    bool smokePlaying = false;

    static constexpr std::string_view kSparkTag = "ParticleSpark";
    static constexpr std::string_view kSmokeTag = "ParticleSmoke";
    static constexpr std::string_view kExplosionTag = "ParticleExplosion";

private:
    void FollowPlayer();
};

}  // namespace velkor::flight
