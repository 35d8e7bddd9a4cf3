#pragma once
// The smallest scene with a physics world: its own clock, random source, in-memory store and
// services, the game's frame loop over both, helpers that place bodies, and a component
// that writes every trigger notification it gets into a shared log as "Receiver<Other".

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame/frame.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace physics_test {

using Log = std::vector<std::string>;

// A scene and its world, stepped by the game's frame.
class Sandbox {
public:
    // One frame long enough for `steps` fixed steps.
    void Frame(int steps = 1) { frameLoop.Run(static_cast<float>(steps) * h); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // An object at `position` with a box collider of `size`.
    engine::GameObject& Box(const char* name, const engine::Vec3& position,
                            const engine::Vec3& size = engine::Vec3{1.0f}, bool trigger = false) {
        engine::GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>(size).isTrigger = trigger;
        return object;
    }
    // The same with a rigid body.
    engine::RigidBody& BoxBody(const char* name, const engine::Vec3& position,
                               const engine::Vec3& size = engine::Vec3{1.0f}) {
        return Box(name, position, size).AddComponent<engine::RigidBody>();
    }

    const float h = 1.0f / 60.0f;  // the step length
    engine::Time time;
    engine::Random random{7};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::PhysicsWorld world{scene};  // after the scene: attaches to it and lets go first
    engine::FrameLoop frameLoop{scene, {.physics = &world}};
    Log log;
};

class PhysicsTest : public ::testing::Test, public Sandbox {};

// Writes "Receiver<Other" for each notification. Copyable, so clones keep it.
class TriggerLog : public engine::Component {
public:
    explicit TriggerLog(Log& log) : log_(&log) {}
    void OnTriggerEnter(engine::Collider& other) override {
        log_->push_back(Object().Name() + "<" + other.Object().Name());
        if (onTrigger) onTrigger(*this, other);
    }
    std::function<void(TriggerLog&, engine::Collider&)> onTrigger;

private:
    Log* log_;
};

// Moves its object by `step` at every physics step (a kinematic mover, like a rival drone).
class Mover : public engine::Component {
public:
    explicit Mover(const engine::Vec3& perStep) : step(perStep) {}
    void PhysicsStep() override { GetTransform().Translate(step, engine::Space::World); }
    engine::Vec3 step;
};

}  // namespace physics_test
