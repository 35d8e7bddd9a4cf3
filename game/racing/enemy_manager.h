#pragma once
// A rival drone's pilot. A rival does not fly the player's flight model: it glides in straight
// lines from gate to gate of the session's track, speeding up to its own speed and turning level
// towards its next gate, and stops at the last gate or at the first thing it touches that is
// not a gate, where it falls.
//
//   CollectCheckpoints  its waypoints (one unit to its side of each gate's centre) and its
//                       start behind gate 1; the session's race set-up calls it
//   SetUp               flies to waypoint 0; turns towards it
//   Update              moves and turns, while flying
//   OnTriggerEnter      a gate reached, or a crash
//   StartFlying, PauseEnemy, ResumeEnemy   the countdown's end, the session's pause and resume
//   GetCurrentCheckpoint, IsCompleted      for the race place

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/shared_types.h"

namespace velkor::racing {

class EnemyManager final : public engine::Component {
public:
    // After the session's set-up, which collects the waypoints.
    int SetUpOrder() const override { return kSetUpOrder; }
    void SetUp() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void CollectCheckpoints();
    void StartFlying() { flying = true; }
    void PauseEnemy() { flying = false; }
    void ResumeEnemy() { flying = true; }  // a crashed or finished rival moves again too
    void RotateTowards(const engine::Vec3& targetPos);
    int GetCurrentCheckpoint() const { return currentCheckpoint + 1; }  // the gate flown to
    bool IsCompleted() const { return completed; }

    float speed = 0.1f;                                     // the speed it works up to
    float speedVar = 0.0f;                                  // its speed now
    bool enemyDesne = false;                                // the right-hand rival
    std::array<engine::Vec3, kLastGate> checkpointsList{};  // waypoint i for gate i + 1
    std::array<bool, kLastGate> checkpointsHit{};           // waypoints reached
    int currentCheckpoint = 0;                              // the waypoint flown to, 0 … 19
    bool flying = false;
    bool completed = false;
    engine::ObjectRef firstGate;  // gate 1 of the track: the start

    static constexpr int kSetUpOrder = 10;
    static constexpr float kAcceleration = 0.005f;  // share of `speed` gained each frame
    static constexpr float kUnitsPerSpeed = 75.0f;  // units a second at speed 1
    static constexpr float kStartBehind = 15.0f;    // start: behind gate 1 …
    static constexpr float kStartAside = 4.0f;      // … and to the side
    static constexpr float kWaypointAside = 1.0f;   // waypoints off the gate's centre
};

}  // namespace velkor::racing
