/*
 * Moves a rival by writing its transform towards one waypoint at a time, while progress comes from
 * trigger contacts and not from the distance left. CollectCheckpoints must run before SetUp, which
 * already turns towards the first waypoint, and nothing moves until `flying` is set. Entering
 * gates advances the index up to the last waypoint; touching anything else hands the body over to
 * physics.
 */
#include "game/racing/enemy_manager.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/stored_keys.h"
#include "game/racing/race_track.h"
#include "game/racing/rotate_towards.h"
#include "game/racing/track_names.h"

namespace velkor::racing {

void EnemyManager::CollectCheckpoints() {
    const int track = Platform().Store().GetInt(keys::kCurrentLvlType0MapA);
    // A gate that is not found keeps its waypoint at the world origin.
    checkpointsList.fill(engine::Vec3{0.0f});
    checkpointsHit.fill(false);
    // The right-hand rival aims one unit along +z of each gate's centre, the other one along −z.
    const float side = enemyDesne ? -kWaypointAside : kWaypointAside;
    std::vector<engine::GameObject*> gates;
    GetScene().FindAllWithTag(kGateTag, gates);
    for (engine::GameObject* gate : gates) {
        const int c = GateNumber(gate->Name());
        if (GateTrackNumber(gate->Name()) != track || !IsGateNumber(c)) continue;
        const auto i = static_cast<std::size_t>(c - 1);
        // Subtracting a negative side adds to z: for a gate at z = 200 the right-hand rival aims
        // at 201 and the other one at 199. This offset follows the world's axis, whatever way the
        // gate is turned.
        checkpointsList[i] = gate->GetTransform().Position() - engine::Vec3{0.0f, 0.0f, side};
        checkpointsHit[i] = false;
        if (c == kFirstGate) firstGate = gate;
    }
    if (const engine::GameObject* start = firstGate.Get()) {
        const engine::Transform& gate = start->GetTransform();
        // The start uses the gate's own axes instead: 15 units against its right axis, and 4 along
        // its up axis, down for the right-hand rival and up for the other.
        const float aside = enemyDesne ? kStartAside : -kStartAside;
        GetTransform().SetPosition(gate.Position() -
                                   (gate.Right() * kStartBehind + gate.Up() * aside));
    }
}

void EnemyManager::SetUp() {
    currentCheckpoint = 0;
    RotateTowards(checkpointsList[0]);
}

void EnemyManager::Update() {
    if (!flying) return;
    // The gain is per frame, not per second: from rest it takes about 200 frames to reach `speed`,
    // whatever the frame rate. At a speed of 0.1 the rival then covers about 7.5 units a second.
    if (speedVar < speed) speedVar += speed * kAcceleration;
    const engine::Vec3& target = checkpointsList[static_cast<std::size_t>(currentCheckpoint)];
    const float frameTime = Platform().GetTime().DeltaTime();
    engine::Transform& transform = GetTransform();
    transform.SetPosition(
        engine::MoveTowards(transform.Position(), target, frameTime * speedVar * kUnitsPerSpeed));
    RotateTowards(target);
}

void EnemyManager::RotateTowards(const engine::Vec3& targetPos) {
    engine::Transform& transform = GetTransform();
    // The qualifier is needed, because the member's name hides the free function that computes the
    // turn.
    transform.SetRotation(racing::RotateTowards(transform.Rotation(), transform.Position(),
                                                targetPos, Platform().GetTime().DeltaTime()));
}

void EnemyManager::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().Tag() != kGateTag) {
        // Anything else stops it; it falls.
        flying = false;
        // With `flying` off, Update no longer writes the position, so gravity can move the body
        // once it stops being kinematic.
        if (auto* body = Object().GetComponent<engine::RigidBody>()) {
            body->isKinematic = false;
            body->useGravity = true;
        }
        return;
    }
    const int n = GateNumber(other.Object().Name());
    if (!IsGateNumber(n) || checkpointsHit[static_cast<std::size_t>(n - 1)]) return;
    // At the last waypoint the index stays at 19, which keeps Update's array access in range and
    // GetCurrentCheckpoint at 20.
    if (currentCheckpoint == kLastGate - 1) {
        flying = false;
        completed = true;
        return;
    }
    // Whichever fresh gate it entered, the waypoint it flew to counts as reached.
    checkpointsHit[static_cast<std::size_t>(currentCheckpoint)] = true;
    ++currentCheckpoint;
}

}  // namespace velkor::racing
