#pragma once
// A behaviour attached to a scene object. The scene calls its steps on the main thread, each at
// its place in "The frame" (docs/architecture.md):
//
//   SetUp           once, before the component's first step, when its object is active and it is
//                   enabled; lower SetUpOrder() first
//   PhysicsStep     every fixed physics step (the clock's DeltaTime() is then the step length)
//   Update          every frame; lower UpdateOrder() first
//   LateUpdate      every frame, for what follows the others (the camera followers)
//   OnTriggerEnter  when this object's collider starts to overlap a trigger volume, or another
//                   collider starts to overlap this object's trigger volume
//   TearDown        once, when the object is destroyed or its scene unloaded (only after SetUp)
//
// Only enabled components of active objects are called. Overrides of the steps must stay public:
// the scene calls only the steps a type overrides.

#include <cstdint>

namespace engine {

class Collider;
class GameObject;
class Scene;
class Services;
class Transform;

class Component {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Services& Platform() const;  // the clock, the chance, the store and the other services

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;  // enabled and its object active in the hierarchy
    bool HasSetUp() const { return setUpDone_; }
    std::uint64_t Id() const { return id_; }  // unique within a run, never reused

    // Each type declares one order for good; lower runs first.
    virtual int SetUpOrder() const { return 0; }   // the assembler goes first
    virtual int UpdateOrder() const { return 0; }  // the input reader goes first

    virtual void SetUp() {}
    virtual void PhysicsStep() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void TearDown() {}

protected:
    Component() = default;
    Component(const Component&) = default;  // clones copy fields; the scene resets the rest
    Component& operator=(const Component&) = default;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    std::uint64_t id_ = 0;
    bool enabled_ = true;
    bool setUpDone_ = false;
    bool tornDown_ = false;
};

}  // namespace engine
