// One physics step: the world follows the scene (moved transforms teleport their bodies), our
// gravity and drag act, Bullet steps once, moving bodies write their poses back, and the trigger
// overlaps that began are collected, to be handed out after the step.

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// What a step's drag leaves of a velocity: 1 − drag × step, clamped to [0, 1].
float Kept(float drag, float seconds) {
    const float kept = 1.0f - drag * seconds;
    return std::isfinite(kept) ? std::clamp(kept, 0.0f, 1.0f) : 1.0f;
}

bool Live(const Collider* collider) {
    return collider && !collider->Object().IsDestroyPending() && collider->IsActiveAndEnabled();
}

}  // namespace

void PhysicsWorld::Impl::Step(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        triggers.ClearStarts();
        return;
    }
    WakeDormant();
    // Index loop: settling a body's settings may rebuild its records.
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i].ownerId) continue;
        GameObject* object = records[i].object.Get();
        if (!object || object->IsDestroyPending()) {  // gone with an emptied scene
            Free(static_cast<int>(i));
            continue;
        }
        if (!object->ActiveInHierarchy()) {  // moved under an inactive parent
            Refresh(*object);
            continue;
        }
        if (records[i].body) ApplySettings(records[i]);
        BodyRecord& record = records[i];
        if (!record.ownerId) continue;
        const std::uint32_t version = object->GetTransform().Version();
        if (version != record.syncedVersion) SyncFromTransform(record, version);
        if (record.kind == BodyKind::Dynamic) PrepareMotion(record, seconds);
    }

    world.stepSimulation(seconds, 0, seconds);  // exactly one step, no sub-steps

    for (BodyRecord& record : records)
        if (record.ownerId && record.kind == BodyKind::Dynamic) WriteBack(record);
    CollectOverlaps();
}

void PhysicsWorld::Impl::PrepareMotion(BodyRecord& record, float seconds) {
    const RigidBody& body = *record.body;
    btRigidBody& rigid = *record.Rigid();
    const Vec3 linear = LinearFreedom(body.freeze);
    const Vec3 angular = AngularFreedom(body.freeze) * AngularFreedom(body.turnsSetByHand);
    // The solver keeps contacts off frozen axes too, and off the axes whose spin is the game's.
    rigid.setLinearFactor(ToBullet(linear));
    rigid.setAngularFactor(ToBullet(angular * AngularFreedom(body.spinsSetByHand)));
    // Gravity joins the velocity before the drag, so a hover impulse that matches the weight
    // holds a body exactly, and a drag of 1 / step or more stops it dead.
    Vec3 velocity = FromBullet(rigid.getLinearVelocity());
    if (body.useGravity) velocity += gravity * seconds;
    velocity *= linear * Kept(body.drag, seconds);
    const Vec3 spin =
        FromBullet(rigid.getAngularVelocity()) * angular * Kept(body.angularDrag, seconds);
    rigid.setLinearVelocity(ToBullet(velocity));
    rigid.setAngularVelocity(ToBullet(spin));
}

void PhysicsWorld::Impl::WriteBack(BodyRecord& record) {
    const Freeze freeze = record.body->freeze;
    btRigidBody& rigid = *record.Rigid();
    const btTransform pose = rigid.getWorldTransform() * record.offset.inverse();
    Vec3 position = FromBullet(pose.getOrigin());
    Quat rotation = FromBullet(pose.getRotation());
    // Frozen axes keep their values to the bit, whatever rounding the solver did.
    bool restored = false;
    for (int axis = 0; axis < 3; ++axis) {
        const Freeze flag = static_cast<Freeze>(1 << axis);
        if (HasAll(freeze, flag) && position[axis] != record.position[axis]) {
            position[axis] = record.position[axis];
            restored = true;
        }
    }
    if (HasAll(freeze, Freeze::Rotation) && rotation != record.rotation) {
        rotation = record.rotation;
        restored = true;
    }
    if (restored)
        rigid.setCenterOfMassTransform(btTransform(ToBullet(rotation), ToBullet(position)) *
                                       record.offset);
    if (position == record.position && rotation == record.rotation) return;

    record.position = position;
    record.rotation = rotation;
    Transform& transform = record.object.Get()->GetTransform();
    transform.SetPositionAndRotation(position, rotation);
    record.syncedVersion = transform.Version();  // our own write is not a move by hand
}

void PhysicsWorld::Impl::CollectOverlaps() {
    triggers.Begin();
    const int manifolds = dispatcher.getNumManifolds();
    const int known = static_cast<int>(records.size());
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int contacts = manifold->getNumContacts();
        if (contacts == 0) continue;
        const int first = manifold->getBody0()->getUserIndex();
        const int second = manifold->getBody1()->getUserIndex();
        if (first < 0 || second < 0 || first >= known || second >= known) continue;
        const BodyRecord& a = records[static_cast<std::size_t>(first)];
        const BodyRecord& b = records[static_cast<std::size_t>(second)];
        if ((!a.trigger && !b.trigger) || a.handle == b.handle) continue;
        for (int j = 0; j < contacts; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() >= 0.0f) continue;  // near, not inside
            Collider* x = a.ColliderAt(point.m_index0);
            Collider* y = b.ColliderAt(point.m_index1);
            if (x && y) triggers.Add(*x, *y);
        }
    }
    triggers.End();
}

void PhysicsWorld::Impl::DeliverTriggers() {
    // A handler may destroy, switch off or disable either side; each call checks again.
    for (const TriggerPairs::Pair& pair : triggers.Starts()) {
        if (!Live(pair.a.Get()) || !Live(pair.b.Get())) continue;
        scene.DeliverTrigger(pair.a.Get()->Object(), *pair.b.Get());
        if (!Live(pair.a.Get()) || !Live(pair.b.Get())) continue;
        scene.DeliverTrigger(pair.b.Get()->Object(), *pair.a.Get());
    }
}

}  // namespace engine
