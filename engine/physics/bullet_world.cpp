// The world's records: building Bullet objects for an object's colliders and rigid body, and
// taking them down again when the object is switched off, destroyed or changes its parts.

#include "engine/physics/bullet_world.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Broadphase groups. Static colliders never meet one another. Kinematic bodies skip static
// solid colliders (neither would move the other) but do meet static trigger volumes, which
// Bullet's default groups would keep apart.
constexpr int kAll = btBroadphaseProxy::AllFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kStaticTriggerGroup = btBroadphaseProxy::SensorTrigger;

int GroupOf(const BodyRecord& record) {
    switch (record.kind) {
        case BodyKind::Static:
            return record.trigger ? kStaticTriggerGroup : kStaticGroup;
        case BodyKind::Follower:
        case BodyKind::Kinematic:
            return kKinematicGroup;
        case BodyKind::Dynamic:
            return kDynamicGroup;
    }
    return kAll;
}

int MaskOf(const BodyRecord& record) {
    switch (record.kind) {
        case BodyKind::Static:
            return kAll ^ kStaticGroup ^ kStaticTriggerGroup;
        case BodyKind::Kinematic:
            return kAll ^ kStaticGroup;
        case BodyKind::Follower:
        case BodyKind::Dynamic:
            return kAll;
    }
    return kAll;
}

float SafeMass(float mass) {
    return std::isfinite(mass) ? std::max(mass, 1e-6f) : 1.0f;
}

btVector3 InertiaOf(const BodyRecord& record, float mass) {
    // A body without colliders turns like a unit cube of its mass.
    if (record.root->getShapeType() == EMPTY_SHAPE_PROXYTYPE) return btVector3(1, 1, 1) * mass / 6;
    btVector3 inertia(0, 0, 0);
    record.root->calculateLocalInertia(mass, inertia);
    return inertia;
}

btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
}

}  // namespace

Collider* BodyRecord::ColliderAt(int childIndex) const {
    if (colliders.empty()) return nullptr;
    if (compound && childIndex >= 0 && childIndex < static_cast<int>(colliders.size()))
        return colliders[static_cast<std::size_t>(childIndex)];
    return colliders.front();
}

// --- The world ---------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(PhysicsWorld& ownerWorld, Scene& ownScene)
    : owner(ownerWorld), scene(ownScene) {
    // Gravity and drag are ours (applied before each step); Bullet's stay off.
    world.setGravity(btVector3(0, 0, 0));
    // Static colliders move only when their transforms do; their bounds are updated then.
    world.setForceUpdateAllAabbs(false);
    // Moving boxes meet terrain and mesh triangles through their faces (Bullet's separating-axis
    // test and face clipping, with the boxes' face data): a box set down on the ground touches it
    // at all its corners in one step. The single deepest-point contact otherwise found for each
    // triangle catches one corner at a time and spins the body, and a body whose tilt is set
    // every step (the drone) never turns that spin into a lean: it sinks through instead.
    world.getDispatchInfo().m_enableSatConvex = true;
    scratch.reserve(16);
    scene.AddObserver(owner);
    scene.Platform().SetPhysics(&owner);
}

PhysicsWorld::Impl::~Impl() {
    scene.RemoveObserver(owner);
    if (scene.Platform().Physics() == &owner) scene.Platform().SetPhysics(nullptr);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].ownerId) Free(static_cast<int>(i));
}

PhysicsWorld::Impl* PhysicsWorld::Impl::Of(const Component& component) {
    PhysicsWorld* world = component.Platform().Physics();
    return world ? world->impl_.get() : nullptr;
}

BodyRecord* PhysicsWorld::Impl::Find(const BodySlot& slot, std::uint64_t ownerId) {
    if (slot.index < 0 || static_cast<std::size_t>(slot.index) >= records.size()) return nullptr;
    BodyRecord& record = records[static_cast<std::size_t>(slot.index)];
    return record.ownerId != 0 && record.ownerId == ownerId ? &record : nullptr;
}

BodyRecord* PhysicsWorld::Impl::BodyOf(const RigidBody& body) {
    BodyRecord* record = Find(body.slot_, body.Id());
    if (!record) return nullptr;
    ApplySettings(*record);  // may rebuild it elsewhere
    return Find(body.slot_, body.Id());
}

// --- Following the scene -----------------------------------------------------------------------

bool PhysicsWorld::Impl::HasPhysics(const GameObject& object) {
    for (const auto& c : object.Components())
        if (dynamic_cast<const Collider*>(c.get()) || dynamic_cast<const RigidBody*>(c.get()))
            return true;
    return false;
}

void PhysicsWorld::Impl::ForSubtree(GameObject& root, void (Impl::*visit)(GameObject&)) {
    (this->*visit)(root);
    for (GameObject* child : root.Children())
        ForSubtree(*child, visit);
}

void PhysicsWorld::Impl::Refresh(GameObject& object) {
    if (!HasPhysics(object)) return;
    if (object.ActiveInHierarchy() && !object.IsDestroyPending()) {
        Rebuild(object);
    } else {
        Remove(object, true);
        if (!object.IsDestroyPending() &&
            std::find(dormant.begin(), dormant.end(), object.Handle()) == dormant.end())
            dormant.push_back(object.Handle());
    }
}

void PhysicsWorld::Impl::Drop(GameObject& object) {
    if (!HasPhysics(object)) return;
    Remove(object, true);
    std::erase(dormant, object.Handle());
}

void PhysicsWorld::Impl::OnEnabledChanged(Component& component) {
    auto* collider = dynamic_cast<Collider*>(&component);
    if (!collider && !dynamic_cast<RigidBody*>(&component)) return;
    if (!component.HasSetUp()) return;  // its set-up builds it
    if (collider && !collider->Enabled()) triggers.Forget(collider->Id());
    Rebuild(component.Object());
}

void PhysicsWorld::Impl::WakeDormant() {
    for (std::size_t i = 0; i < dormant.size();) {
        GameObject* object = scene.Get(dormant[i]);
        if (!object || object->IsDestroyPending()) {
            dormant.erase(dormant.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (object->ActiveInHierarchy()) {
            Rebuild(*object);  // takes it off the list
        } else {
            ++i;
        }
    }
}

void PhysicsWorld::Impl::Remove(GameObject& object, bool endOverlaps) {
    for (const auto& c : object.Components()) {
        if (auto* body = dynamic_cast<RigidBody*>(c.get())) {
            FreeOwned(body->slot_, body->Id());
            body->slot_.index = -1;
        } else if (auto* collider = dynamic_cast<Collider*>(c.get())) {
            if (endOverlaps) triggers.Forget(collider->Id());
            FreeOwned(collider->slot_, collider->Id());
            collider->slot_.index = -1;
        }
    }
}

void PhysicsWorld::Impl::Rebuild(GameObject& object) {
    RigidBody* body = nullptr;
    scratch.clear();
    for (const auto& c : object.Components()) {
        if (auto* b = dynamic_cast<RigidBody*>(c.get())) {
            if (!body && b->HasSetUp() && b->Enabled()) body = b;
        } else if (auto* collider = dynamic_cast<Collider*>(c.get())) {
            if (collider->HasSetUp() && collider->Enabled()) scratch.push_back(collider);
        }
    }
    Vec3 velocity{0.0f}, angularVelocity{0.0f};
    if (body) {
        velocity = body->velocity_;
        angularVelocity = body->angularVelocity_;
        const BodyRecord* old = Find(body->slot_, body->Id());
        if (old && old->kind == BodyKind::Dynamic) {
            velocity = FromBullet(old->Rigid()->getLinearVelocity());
            angularVelocity = FromBullet(old->Rigid()->getAngularVelocity());
        }
    }
    Remove(object, false);
    std::erase(dormant, object.Handle());
    if (object.IsDestroyPending()) return;
    if (!object.ActiveInHierarchy()) {
        dormant.push_back(object.Handle());
        return;
    }
    if (body) {
        BuildBody(object, *body, velocity, angularVelocity);
        for (Collider* collider : scratch)
            if (collider->isTrigger) BuildCollider(object, *collider, BodyKind::Follower);
    } else {
        for (Collider* collider : scratch)
            BuildCollider(object, *collider, BodyKind::Static);
    }
}

// --- Records -----------------------------------------------------------------------------------

int PhysicsWorld::Impl::NewRecord() {
    if (!freeRecords.empty()) {
        const int index = freeRecords.back();
        freeRecords.pop_back();
        return index;
    }
    records.emplace_back();
    return static_cast<int>(records.size() - 1);
}

void PhysicsWorld::Impl::Free(int index) {
    BodyRecord& record = records[static_cast<std::size_t>(index)];
    if (record.bullet) world.removeCollisionObject(record.bullet.get());
    // The object before the shapes it uses, the shapes before their arrays.
    record.bullet.reset();
    record.holder.reset();
    record.shapes.clear();
    record = BodyRecord{};
    freeRecords.push_back(index);
}

void PhysicsWorld::Impl::FreeOwned(BodySlot& slot, std::uint64_t ownerId) {
    if (Find(slot, ownerId)) Free(slot.index);
}

void PhysicsWorld::Impl::BuildBody(GameObject& object, RigidBody& body, const Vec3& velocity,
                                   const Vec3& angularVelocity) {
    const int index = NewRecord();
    BodyRecord& record = records[static_cast<std::size_t>(index)];
    record.ownerId = body.Id();
    record.kind = body.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    record.object = &object;
    record.handle = object.Handle();
    record.body = &body;

    const Transform& transform = object.GetTransform();
    const Vec3 scale = transform.LossyScale();
    for (Collider* collider : scratch) {
        if (collider->isTrigger) continue;  // a follower of its own
        const Collider::ShapeKind kind = collider->Kind();
        if (record.kind == BodyKind::Dynamic &&
            (kind == Collider::ShapeKind::Mesh || kind == Collider::ShapeKind::HeightField)) {
            Log(LogLevel::Warning,
                "'%s' moves, but meshes and height fields only stand still; its collider is left "
                "out",
                object.Name().c_str());
            continue;
        }
        auto built = BuildShape(*collider, scale);
        if (!built) continue;
        // A moving box's faces, for its contacts with terrain and mesh triangles (see the
        // world's set-up). Worked out per box, at a cost: only moving bodies need them.
        if (record.kind == BodyKind::Dynamic && built->shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
            static_cast<btBoxShape*>(built->shape.get())->initializePolyhedralFeatures();
        record.colliders.push_back(collider);
        record.shapes.push_back(std::move(built));
    }
    if (record.shapes.empty()) {
        record.holder = std::make_unique<btEmptyShape>();
        record.root = record.holder.get();
    } else if (record.shapes.size() == 1) {
        // One shape stays that shape, its centre the body's centre of mass: Bullet sweeps only
        // convex bodies against fast motion, and a compound is not one.
        record.root = record.shapes.front()->shape.get();
        record.offset =
            btTransform(btQuaternion::getIdentity(), ToBullet(record.shapes.front()->offset));
    } else {
        auto compound = std::make_unique<btCompoundShape>(record.shapes.size() > 8);
        for (const auto& part : record.shapes)
            compound->addChildShape(
                btTransform(btQuaternion::getIdentity(), ToBullet(part->offset)),
                part->shape.get());
        record.root = compound.get();
        record.holder = std::move(compound);
        record.compound = true;
    }

    const bool dynamic = record.kind == BodyKind::Dynamic;
    const float mass = dynamic ? SafeMass(body.mass) : 0.0f;
    const btVector3 inertia = dynamic ? InertiaOf(record, mass) : btVector3(0, 0, 0);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, record.root, inertia);
    info.m_startWorldTransform = PoseOf(transform) * record.offset;
    auto rigid = std::make_unique<btRigidBody>(info);
    // Our own gravity and drag; no gyroscopic term, so a spin keeps its axis until something
    // turns it. Bodies never sleep: a resting drone must answer its next impulse at once.
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid->setGravity(btVector3(0, 0, 0));
    rigid->setActivationState(DISABLE_DEACTIVATION);
    if (dynamic) {
        rigid->setLinearVelocity(ToBullet(velocity));
        rigid->setAngularVelocity(ToBullet(angularVelocity));
        // Continuous detection (a sweep of the shape's inscribed ball) once a step covers more
        // than a quarter of its thinnest extent, so a falling drone cannot pass through the
        // terrain between two steps. Bullet sweeps single shapes only, not compounds.
        btVector3 low, high;
        record.root->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = high - low;
        const float thinnest = std::min({extent.x(), extent.y(), extent.z()});
        if (record.root->getShapeType() != EMPTY_SHAPE_PROXYTYPE && thinnest > 0.0f) {
            rigid->setCcdMotionThreshold(thinnest * 0.25f);
            rigid->setCcdSweptSphereRadius(thinnest * 0.5f);
        }
    } else {
        rigid->setCollisionFlags(rigid->getCollisionFlags() |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    rigid->setUserIndex(index);
    record.bullet = std::move(rigid);
    record.appliedMass = mass;
    record.position = transform.Position();
    record.rotation = transform.Rotation();
    record.syncedVersion = transform.Version();

    body.slot_.index = index;
    for (Collider* collider : record.colliders)
        collider->slot_.index = index;
    body.velocity_ = Vec3{0.0f};
    body.angularVelocity_ = Vec3{0.0f};
    AddToWorld(record);
}

void PhysicsWorld::Impl::BuildCollider(GameObject& object, Collider& collider, BodyKind kind) {
    const Transform& transform = object.GetTransform();
    auto built = BuildShape(collider, transform.LossyScale());
    if (!built) return;
    const int index = NewRecord();
    BodyRecord& record = records[static_cast<std::size_t>(index)];
    record.ownerId = collider.Id();
    record.kind = kind;
    record.trigger = collider.isTrigger;
    record.object = &object;
    record.handle = object.Handle();
    record.colliders.push_back(&collider);
    record.offset = btTransform(btQuaternion::getIdentity(), ToBullet(built->offset));
    record.root = built->shape.get();
    record.shapes.push_back(std::move(built));

    auto bullet = std::make_unique<btCollisionObject>();
    bullet->setCollisionShape(record.root);
    bullet->setWorldTransform(PoseOf(transform) * record.offset);
    bullet->setInterpolationWorldTransform(bullet->getWorldTransform());
    int flags = bullet->getCollisionFlags();
    if (kind == BodyKind::Follower) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    bullet->setCollisionFlags(flags);
    // Static colliders sleep: Bullet then leaves their bounds alone until we move them.
    bullet->setActivationState(kind == BodyKind::Follower ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    bullet->setUserIndex(index);
    record.bullet = std::move(bullet);
    record.position = transform.Position();
    record.rotation = transform.Rotation();
    record.syncedVersion = transform.Version();
    collider.slot_.index = index;
    AddToWorld(record);
}

void PhysicsWorld::Impl::AddToWorld(BodyRecord& record) {
    if (record.kind == BodyKind::Kinematic || record.kind == BodyKind::Dynamic) {
        world.addRigidBody(record.Rigid(), GroupOf(record), MaskOf(record));
    } else {
        world.addCollisionObject(record.bullet.get(), GroupOf(record), MaskOf(record));
    }
}

void PhysicsWorld::Impl::ApplySettings(BodyRecord& record) {
    if (!record.body) return;
    RigidBody& body = *record.body;
    if (body.isKinematic != (record.kind == BodyKind::Kinematic)) {
        GameObject* object = record.object.Get();
        if (object) Rebuild(*object);  // a released body starts at rest
        return;
    }
    if (record.kind != BodyKind::Dynamic) return;
    const float mass = SafeMass(body.mass);
    if (mass == record.appliedMass) return;
    btRigidBody* rigid = record.Rigid();
    rigid->setMassProps(mass, InertiaOf(record, mass));
    rigid->updateInertiaTensor();
    record.appliedMass = mass;
}

void PhysicsWorld::Impl::SyncFromTransform(BodyRecord& record, std::uint32_t version) {
    const Transform& transform = record.object.Get()->GetTransform();
    record.position = transform.Position();
    record.rotation = transform.Rotation();
    record.syncedVersion = version;
    const btTransform pose =
        btTransform(ToBullet(record.rotation), ToBullet(record.position)) * record.offset;
    switch (record.kind) {
        case BodyKind::Dynamic:
        case BodyKind::Kinematic:
            // Keeps the velocities. A kinematic body keeps its previous pose as the start of
            // this step's motion, so Bullet knows how fast it went.
            record.Rigid()->setCenterOfMassTransform(pose);
            break;
        case BodyKind::Follower:
            record.bullet->setWorldTransform(pose);
            break;
        case BodyKind::Static:
            record.bullet->setWorldTransform(pose);
            record.bullet->setInterpolationWorldTransform(pose);
            world.updateSingleAabb(record.bullet.get());
            break;
    }
}

}  // namespace engine
