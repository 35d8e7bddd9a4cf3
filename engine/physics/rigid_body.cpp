/*
 * Sends velocity reads and writes to the live Bullet body when the world has a record for this
 * component, and otherwise to the velocities stored in it. The record is looked up afresh on each
 * call, since a rebuild drops the old one. Reads accept kinematic records too; writes leave early
 * on isKinematic, then go through Moving.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_world.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// The live Bullet body of a dynamic rigid body, or nullptr.
btRigidBody* Moving(const RigidBody& body) {
    PhysicsWorld::Impl* world = PhysicsWorld::Impl::Of(body);
    BodyRecord* record = world ? world->BodyOf(body) : nullptr;
    // Kinematic records hold a btRigidBody as well, so the kind decides whether callers may write
    // to it.
    return record && record->kind == BodyKind::Dynamic ? record->Rigid() : nullptr;
}

}  // namespace

void RigidBody::SetUp() {
    if (PhysicsWorld::Impl* world = PhysicsWorld::Impl::Of(*this)) world->Rebuild(Object());
}

Vec3 RigidBody::Velocity() const {
    PhysicsWorld::Impl* world = PhysicsWorld::Impl::Of(*this);
    if (const BodyRecord* record = world ? world->BodyOf(*this) : nullptr)
        return FromBullet(record->Rigid()->getLinearVelocity());  // a kinematic body's last motion
    return velocity_;
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (isKinematic) return;
    if (btRigidBody* rigid = Moving(*this)) {
        // With PositionY frozen the factors are (1, 0, 1), so (3, 5, 2) becomes (3, 0, 2).
        rigid->setLinearVelocity(ToBullet(velocity * LinearFreedom(freeze)));
    } else {
        velocity_ = velocity;
    }
}

Vec3 RigidBody::AngularVelocity() const {
    PhysicsWorld::Impl* world = PhysicsWorld::Impl::Of(*this);
    if (const BodyRecord* record = world ? world->BodyOf(*this) : nullptr)
        return FromBullet(record->Rigid()->getAngularVelocity());
    return angularVelocity_;
}

void RigidBody::SetAngularVelocity(const Vec3& radiansPerSecond) {
    if (isKinematic) return;
    if (btRigidBody* rigid = Moving(*this)) {
        rigid->setAngularVelocity(ToBullet(radiansPerSecond * AngularFreedom(freeze)));
    } else {
        angularVelocity_ = radiansPerSecond;
    }
}

void RigidBody::AddImpulse(const Vec3& impulse) {
    if (isKinematic) return;
    // Finiteness is tested first because std::max would let a NaN mass through; zero or negative
    // mass becomes 1e-6.
    const float bodyMass = std::isfinite(mass) ? std::max(mass, 1e-6f) : 1.0f;
    const Vec3 change = impulse / bodyMass * LinearFreedom(freeze);
    if (btRigidBody* rigid = Moving(*this)) {
        rigid->setLinearVelocity(rigid->getLinearVelocity() + ToBullet(change));
    } else {
        velocity_ += change;
    }
}

void RigidBody::AddTorqueImpulse(const Vec3& angularImpulse) {
    if (isKinematic) return;
    btRigidBody* rigid = Moving(*this);
    if (!rigid) return;  // no shape yet, so no inertia to turn it through
    // The world tensor can turn torque about one axis into spin about others, so frozen axes are
    // masked on the result, not the input.
    const btVector3 change = rigid->getInvInertiaTensorWorld() * ToBullet(angularImpulse);
    rigid->setAngularVelocity(rigid->getAngularVelocity() +
                              change * ToBullet(AngularFreedom(freeze)));
}

Vec3 RigidBody::Position() const {
    return GetTransform().Position();
}
// Touches only the transform; the Bullet body follows it at the step.
void RigidBody::SetPosition(const Vec3& position) {
    GetTransform().SetPosition(position);
}
Quat RigidBody::Rotation() const {
    return GetTransform().Rotation();
}
void RigidBody::SetRotation(const Quat& rotation) {
    GetTransform().SetRotation(rotation);
}

}  // namespace engine
