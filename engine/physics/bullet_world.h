#pragma once
// Private to engine/physics: the Bullet side of the physics world. Nothing outside this folder
// includes it (Bullet's include path is private to the module).
//
// Every Bullet object is a BodyRecord, owned by the world and found through a component's
// BodySlot; a record names its owner by component id, so a slot left behind by a removed body
// (or copied into a clone) never reaches another component's record.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_pairs.h"
#include "engine/scene/handle.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Our quaternions are (w, x, y, z); Bullet's constructor takes (x, y, z, w). Both rotate the
// same way: no axis changes sign between them.
inline btQuaternion ToBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// 1 on each axis a body may move along (or turn about), 0 on each frozen one.
inline Vec3 LinearFreedom(Freeze set) {
    auto free = [set](Freeze axis) { return HasAll(set, axis) ? 0.0f : 1.0f; };
    return {free(Freeze::PositionX), free(Freeze::PositionY), free(Freeze::PositionZ)};
}
inline Vec3 AngularFreedom(Freeze set) {
    auto free = [set](Freeze axis) { return HasAll(set, axis) ? 0.0f : 1.0f; };
    return {free(Freeze::RotationX), free(Freeze::RotationY), free(Freeze::RotationZ)};
}

// --- Shapes ------------------------------------------------------------------------------------

// One collider's Bullet shape, with the arrays Bullet reads meshes and height fields from (it
// does not copy them).
struct BuiltShape {
    Vec3 offset{0.0f};  // where the shape's origin sits in the object's (scaled) space
    std::vector<float> heights;
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;  // last: goes before the arrays it reads
};

// The shape of `collider` at the object's world `scale`; nullptr (with a warning) when its
// fields describe nothing usable.
std::unique_ptr<BuiltShape> BuildShape(const Collider& collider, const Vec3& scale);

// --- Bodies ------------------------------------------------------------------------------------

enum class BodyKind : std::uint8_t {
    Static,     // a collider without a rigid body
    Follower,   // a trigger collider of a rigid body's object: follows the object
    Kinematic,  // a kinematic rigid body
    Dynamic,    // a moving rigid body
};

struct BodyRecord {
    std::uint64_t ownerId = 0;  // id of the RigidBody or Collider that owns it; 0 while free
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    ObjectRef object;
    ObjectHandle handle;
    RigidBody* body = nullptr;  // for Kinematic and Dynamic; valid while `object` resolves
    // The colliders, by compound child index for a body's parts, otherwise the one collider.
    std::vector<Collider*> colliders;
    std::vector<std::unique_ptr<BuiltShape>> shapes;
    std::unique_ptr<btCollisionShape> holder;  // the compound (or empty shape) of a body
    btCollisionShape* root = nullptr;
    bool compound = false;
    std::unique_ptr<btCollisionObject> bullet;        // a btRigidBody for Kinematic and Dynamic
    btTransform offset = btTransform::getIdentity();  // Bullet pose = object pose × offset
    // The object's pose exactly as Bullet holds it, and the transform version it came from.
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t syncedVersion = 0;
    float appliedMass = 0.0f;

    btRigidBody* Rigid() const { return static_cast<btRigidBody*>(bullet.get()); }
    Collider* ColliderAt(int childIndex) const;
};

struct PhysicsWorld::Impl {
    Impl(PhysicsWorld& owner, Scene& scene);
    ~Impl();

    static Impl* Of(const Component& component);  // the world of its scene, or nullptr
    BodyRecord* Find(const BodySlot& slot, std::uint64_t ownerId);
    BodyRecord* BodyOf(const RigidBody& body);  // its live record, settings applied

    // --- Keeping the world in step with the scene (bullet_world.cpp)
    // Drops the object's records and builds what its set-up, enabled components call for now;
    // a moving body keeps its velocity. An inactive object waits among the dormant.
    void Rebuild(GameObject& object);
    void Remove(GameObject& object, bool endOverlaps);
    void ForSubtree(GameObject& root, void (Impl::*visit)(GameObject&));
    void Refresh(GameObject& object);  // its activity may have changed
    void Drop(GameObject& object);     // destroyed
    void OnEnabledChanged(Component& component);
    void WakeDormant();  // objects switched on by a move to an active parent
    static bool HasPhysics(const GameObject& object);

    // --- Records (bullet_world.cpp)
    int NewRecord();
    void Free(int index);
    void FreeOwned(BodySlot& slot, std::uint64_t ownerId);
    void BuildBody(GameObject& object, RigidBody& body, const Vec3& velocity,
                   const Vec3& angularVelocity);
    void BuildCollider(GameObject& object, Collider& collider, BodyKind kind);
    void AddToWorld(BodyRecord& record);
    void ApplySettings(BodyRecord& record);  // mass and the kinematic flag of a body
    void SyncFromTransform(BodyRecord& record, std::uint32_t version);

    // --- The step (bullet_step.cpp)
    void Step(float seconds);
    void PrepareMotion(BodyRecord& record, float seconds);
    void WriteBack(BodyRecord& record);
    void CollectOverlaps();
    void DeliverTriggers();

    PhysicsWorld& owner;
    Scene& scene;
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<BodyRecord> records;
    std::vector<int> freeRecords;
    std::vector<ObjectHandle> dormant;  // set-up objects kept out of the world while inactive
    std::vector<Collider*> scratch;
    TriggerPairs triggers;
};

}  // namespace engine
