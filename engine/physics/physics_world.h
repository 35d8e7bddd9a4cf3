#pragma once
// The physics world of a scene. It keeps a Bullet body for every rigid body and every collider
// of the scene's active objects, steps them at the main loop's fixed step, and reports trigger
// overlaps after each step. Bullet itself stays behind this header.
//
// A world attaches itself to its scene for its lifetime: it becomes the scene's physics service
// (Services::Physics()) and hears at once when objects are switched off, switched on or
// destroyed. Create it after the scene and let it go first.

#include <cstddef>
#include <memory>

#include "engine/base/math.h"
#include "engine/scene/scene_observer.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class RigidBody;
class Scene;

// Where a component's body sits in its world. A copy starts empty, so a cloned component never
// shares the original's Bullet objects; it gets its own at its set-up.
class BodySlot {
public:
    BodySlot() = default;
    BodySlot(const BodySlot&) noexcept {}
    BodySlot& operator=(const BodySlot&) noexcept { return *this; }
    int index = -1;
};

class PhysicsWorld final : public SceneObserver {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- Settings ----------------------------------------------------------------------------
    Vec3 Gravity() const;                       // (0, -9.81, 0) unless set
    void SetGravity(const Vec3& acceleration);  // for every body with useGravity

    // --- The step (the frame loop runs it; "The frame" in docs/architecture.md) --------------
    // Exactly one step of `seconds`: bodies whose transforms were moved follow them, gravity and
    // drag act, Bullet steps once, moving bodies write their poses back, and the trigger
    // overlaps that began are collected.
    void Step(float seconds);
    // Hands each overlap that began in the last step to the trigger handlers of both objects
    // (the lower collider id's object first), one at a time, skipping anything a handler has
    // since destroyed, switched off or disabled.
    void DeliverTriggers();

    // --- Looking in --------------------------------------------------------------------------
    std::size_t BodyCount() const;     // Bullet objects in the world now
    std::size_t OverlapCount() const;  // trigger overlaps held since the last step

    struct Impl;  // Bullet's side (private to engine/physics)

private:
    void OnActiveChanged(GameObject& object) override;
    void OnEnabledChanged(Component& component) override;
    void OnDestroying(GameObject& object) override;
    // Every body has already left with its object's OnDestroying; the world keeps only handles.
    void OnSceneEmptied() override {}

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
