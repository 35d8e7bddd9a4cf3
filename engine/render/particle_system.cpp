/*
 * Runs a fixed-pool particle simulation and holds three ready-made effect looks. Play() sizes the
 * pool, resets the emission clock and fires the burst; Simulate(), called from Update() with the
 * frame time, first ages, moves and removes live particles, then births new ones through Emit().
 * Live particles stay packed at the front of pool_, so alive_ is both their count and the next
 * free slot. Until Play() or Clear() has sized the pool it is empty, and Emit() adds nothing.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace engine {

// One run births about 120 * 0.4 = 48 particles on top of the burst of 40, so about 88 in all,
// which fits the capacity of 128.
ParticleSystemDefinition SparksDefinition() {
    ParticleSystemDefinition d;
    d.capacity = 128;
    d.duration = 0.4f;
    d.rate = 120.0f;
    d.burst = 40;
    d.lifetime = 0.6f;
    d.speed = 7.0f;
    d.spread = 70.0f;
    d.gravity = {0.0f, -12.0f, 0.0f};
    d.startColor = {1.0f, 0.85f, 0.40f, 1.0f};
    d.endColor = {1.0f, 0.30f, 0.05f, 0.0f};
    d.startSize = 0.12f;
    d.endSize = 0.04f;
    d.blend = ParticleBlend::Additive;
    return d;
}

ParticleSystemDefinition SmokeDefinition() {
    ParticleSystemDefinition d;
    d.capacity = 96;
    d.looping = true;
    d.rate = 20.0f;
    d.lifetime = 3.0f;
    d.speed = 1.2f;
    d.spread = 20.0f;
    d.gravity = {0.0f, 0.6f, 0.0f};  // warm smoke rises
    d.drag = 0.3f;
    d.startColor = {0.25f, 0.25f, 0.25f, 0.7f};
    d.endColor = {0.55f, 0.55f, 0.55f, 0.0f};
    d.startSize = 0.5f;
    d.endSize = 2.5f;
    d.blend = ParticleBlend::Alpha;
    return d;
}

ParticleSystemDefinition ExplosionDefinition() {
    ParticleSystemDefinition d;
    d.capacity = 200;
    d.duration = 0.1f;
    d.rate = 0.0f;
    d.burst = 150;
    d.lifetime = 0.9f;
    d.lifetimeVariation = 0.4f;
    d.speed = 9.0f;
    d.speedVariation = 0.5f;
    d.spread = 180.0f;
    d.gravity = {0.0f, -3.0f, 0.0f};
    d.drag = 2.0f;
    d.startColor = {1.0f, 0.75f, 0.30f, 1.0f};
    d.endColor = {0.60f, 0.10f, 0.02f, 0.0f};
    d.startSize = 0.8f;
    d.endSize = 1.8f;
    d.blend = ParticleBlend::Additive;
    return d;
}

void ParticleSystem::Play() {
    if (emitting_) return;
    const auto capacity = static_cast<std::size_t>(std::max(definition.capacity, 0));
    if (pool_.size() != capacity) {
        pool_.resize(capacity);
        // Shrinking the pool cuts off the particles past the new end, so alive_ must drop with it
        // or Particles() would span beyond the storage.
        alive_ = std::min(alive_, capacity);
    }
    emitting_ = true;
    emittedFor_ = 0.0f;
    owed_ = 0.0f;
    // With a scale of 0.25, a burst of 40 gives 10, and a burst of 1 rounds to 0 but is raised to
    // 1; a scale of 0 gives none.
    if (definition.burst > 0 && emissionScale_ > 0.0f) {
        // A scaled-down burst still shows something.
        const int count = std::max(
            1,
            static_cast<int>(std::lround(static_cast<float>(definition.burst) * emissionScale_)));
        Emit(count);
    }
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    alive_ = 0;
    owed_ = 0.0f;
    const auto capacity = static_cast<std::size_t>(std::max(definition.capacity, 0));
    if (pool_.size() != capacity) pool_.resize(capacity);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = particle.Life();
    const Color& a = definition.startColor;
    const Color& b = definition.endColor;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return Lerp(definition.startSize, definition.endSize, particle.Life());
}

void ParticleSystem::SetUp() {
    if (definition.playOnStart) Play();
}

void ParticleSystem::Update() {
    Simulate(Platform().GetTime().DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;  // also refuses NaN
    // The floor of 0 stops a long step from reversing the velocity: drag 2 over 0.6 seconds would
    // give -0.2.
    const float keep = std::max(0.0f, 1.0f - definition.drag * seconds);
    for (std::size_t i = 0; i < alive_;) {
        Particle& p = pool_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // i stays put, since the particle moved in has not been aged in this step yet.
            p = pool_[--alive_];  // the last one takes its place
            continue;
        }
        p.velocity = (p.velocity + definition.gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        ++i;
    }
    if (!emitting_) return;
    emittedFor_ += seconds;
    owed_ += std::max(definition.rate, 0.0f) * emissionScale_ * seconds;
    // Rate 50 over 0.03 seconds owes 1.5 at full scale: one is born and 0.5 waits for the next
    // step.
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    Emit(count);
    if (!definition.looping && emittedFor_ >= definition.duration) emitting_ = false;
}

// Draws height, angle, speed and lifetime in that order for each particle; changing the order
// changes what a seeded run shows. Births that a full pool has no room for are dropped, not owed.
void ParticleSystem::Emit(int count) {
    Random& random = Platform().GetRandom();
    const Transform& transform = GetTransform();
    const Vec3 origin = transform.Position();
    const Quat rotation = transform.Rotation();
    // A spread of 60 gives 0.5, so y is drawn from 0.5 to 1; 180 gives -1, the whole sphere.
    const float cosSpread = std::cos(glm::radians(Clamp(definition.spread, 0.0f, 180.0f)));
    for (int n = 0; n < count && alive_ < pool_.size(); ++n) {
        // Uniform over the cap of directions within `spread` of +y.
        const float y = random.Range(cosSpread, 1.0f);
        const float around = random.Range(0.0f, 2.0f * kPi);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const Vec3 direction = rotation * Vec3{ring * std::cos(around), y, ring * std::sin(around)};
        const float speed = definition.speed * (1.0f + random.Range(-definition.speedVariation,
                                                                    definition.speedVariation));
        Particle& p = pool_[alive_++];
        p.position = origin;
        p.velocity = direction * speed;
        p.age = 0.0f;
        p.lifetime = std::max(
            0.01f, definition.lifetime * (1.0f + random.Range(-definition.lifetimeVariation,
                                                              definition.lifetimeVariation)));
    }
}

}  // namespace engine
