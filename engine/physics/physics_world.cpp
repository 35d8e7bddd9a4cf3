#include "engine/physics/physics_world.h"

#include <cmath>

#include <LinearMath/btAlignedAllocator.h>

#include <new>

#include "engine/physics/bullet_world.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Bullet allocates with malloc unless told otherwise. Sending it through the global operator new
// puts all of the game's memory in one place, so the benchmarks' counting allocator (and any
// memory tool) sees Bullet's allocations too. Set once, before Bullet allocates anything of ours.
void* BulletAllocate(std::size_t size) {
    return ::operator new(size);
}
void BulletRelease(void* memory) {
    ::operator delete(memory);
}

std::unique_ptr<PhysicsWorld::Impl> NewWorld(PhysicsWorld& owner, Scene& scene) {
    static const bool routed = [] {
        btAlignedAllocSetCustom(BulletAllocate, BulletRelease);
        return true;
    }();
    (void)routed;
    return std::make_unique<PhysicsWorld::Impl>(owner, scene);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(NewWorld(*this, scene)) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::Gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(const Vec3& acceleration) {
    if (std::isfinite(acceleration.x) && std::isfinite(acceleration.y) &&
        std::isfinite(acceleration.z))
        impl_->gravity = acceleration;
}

void PhysicsWorld::Step(float seconds) {
    impl_->Step(seconds);
}
void PhysicsWorld::DeliverTriggers() {
    impl_->DeliverTriggers();
}

std::size_t PhysicsWorld::BodyCount() const {
    return static_cast<std::size_t>(impl_->world.getNumCollisionObjects());
}

std::size_t PhysicsWorld::OverlapCount() const {
    return impl_->triggers.Count();
}

void PhysicsWorld::OnActiveChanged(GameObject& object) {
    impl_->ForSubtree(object, &Impl::Refresh);
}

void PhysicsWorld::OnEnabledChanged(Component& component) {
    impl_->OnEnabledChanged(component);
}

void PhysicsWorld::OnDestroying(GameObject& object) {
    impl_->ForSubtree(object, &Impl::Drop);
}

}  // namespace engine
