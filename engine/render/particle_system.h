#pragma once
// Particle systems: sparks, smoke, explosions. A ParticleSystem component emits particles at its
// object's place, moves them on the CPU every frame (its Update) and the renderer draws each one
// as a round, camera-facing sprite, added to the picture (glows) or blended over it (smoke).
//
//   Play()       starts emitting (the burst, then `rate` a second for `duration` seconds, or until
//                Stop() when looping); nothing while it is already emitting
//   Stop()       stops emitting; the particles alive fly on until their lifetime ends
//   Clear()      removes every particle at once (emission, if on, goes on)
//   IsPlaying()  emitting, or any particle still alive
//
// The pool holds `capacity` particles, made once when the system first plays: no allocation in a
// steady frame. When it is full, new particles are not born. Particles live in world space (an
// emitter that moves leaves its old particles behind). Every random draw comes from the scene's
// random source, so a seeded headless run repeats. The renderer's quality preset scales emission
// (see quality.h); it reaches the systems when a frame is drawn.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class ParticleBlend { Additive, Alpha };

struct ParticleSystemDefinition {
    int capacity = 256;              // most particles alive at once; the pool's size [256]
    bool looping = false;            // emit until Stop() [false]
    float duration = 1.0f;           // seconds one Play() emits for, unless looping [1]
    float rate = 50.0f;              // particles a second while emitting [50]
    int burst = 0;                   // particles born at once when Play() starts [0]
    float lifetime = 1.0f;           // seconds a particle lives [1]
    float lifetimeVariation = 0.2f;  // each lifetime is off by up to this fraction, +/- [0.2]
    float speed = 5.0f;              // metres a second at birth [5]
    float speedVariation = 0.3f;     // each speed is off by up to this fraction, +/- [0.3]
    float spread = 25.0f;  // degrees from the object's up (+y) a particle may leave at; 180 is
                           // every direction [25]
    Vec3 gravity{0.0f, -9.81f, 0.0f};          // acceleration, metres a second squared [down, 9.81]
    float drag = 0.0f;                         // fraction of velocity lost per second [0]
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};  // at birth [white]
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};    // at the end of life [white, transparent]
    float startSize = 0.2f;                    // metres across at birth [0.2]
    float endSize = 0.2f;                      // metres across at the end of life [0.2]
    ParticleBlend blend = ParticleBlend::Additive;  // [additive]
    bool playOnStart = false;                       // Play() at set-up [false]
};

// The game's three effects: a short shower of hot sparks, a looping plume of dark smoke that
// rises, and a single burst of fire in every direction.
ParticleSystemDefinition SparksDefinition();
ParticleSystemDefinition SmokeDefinition();
ParticleSystemDefinition ExplosionDefinition();

struct Particle {
    Vec3 position{0.0f};  // world, metres
    Vec3 velocity{0.0f};  // metres a second
    float age = 0.0f;     // seconds since birth
    float lifetime = 1.0f;

    float Life() const { return lifetime > 0.0f ? Clamp01(age / lifetime) : 1.0f; }  // 0 ... 1
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(const ParticleSystemDefinition& look) : definition(look) {}

    // --- Playing ------------------------------------------------------------------------------
    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const { return emitting_ || alive_ > 0; }
    bool IsEmitting() const { return emitting_; }

    // --- What the renderer reads ------------------------------------------------------------
    std::span<const Particle> Particles() const { return {pool_.data(), alive_}; }
    std::size_t AliveCount() const { return alive_; }
    std::size_t Capacity() const { return pool_.size(); }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    // --- Stepping -----------------------------------------------------------------------------
    // Ages, moves and emits for `seconds` (Update does this with the frame time).
    void Simulate(float seconds);
    // Multiplies rate and bursts; the renderer sets it from the quality preset [1].
    void SetEmissionScale(float scale) { emissionScale_ = scale > 0.0f ? scale : 0.0f; }
    float EmissionScale() const { return emissionScale_; }

    void SetUp() override;
    void Update() override;

    // Changes take effect at once, except `capacity`, which takes effect at the next Play() or
    // Clear().
    ParticleSystemDefinition definition;

private:
    void Emit(int count);

    std::vector<Particle> pool_;  // [0, alive_) live; the rest is room
    std::size_t alive_ = 0;
    bool emitting_ = false;
    float emittedFor_ = 0.0f;  // seconds since Play()
    float owed_ = 0.0f;        // fraction of a particle carried to the next frame
    float emissionScale_ = 1.0f;
};

}  // namespace engine
