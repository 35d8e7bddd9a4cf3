/*
 * Setting up one collider rebuilds every physics record of its object, not just its own.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet_world.h"
#include "engine/scene/game_object.h"

namespace engine {

void Collider::SetUp() {
    if (PhysicsWorld::Impl* world = PhysicsWorld::Impl::Of(*this)) world->Rebuild(Object());
}

}  // namespace engine
