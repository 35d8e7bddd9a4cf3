#pragma once
// The two gameplay cameras that move by themselves, after every other component's frame step.
//
//   CameraFollow   the chase camera (on "MainCamera"): glides towards a point behind the drone,
//                  in the drone's frame, with a critically damped spring and a speed limit, and
//                  looks at the drone, rolling with it; SnapToTarget puts it there at once
//   CameraStop     the end-screen camera: circles the drone at 5 degrees a second at the
//                  distance it started at, three up and two behind

#include "engine/base/math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace velkor::flight {

class CameraFollow final : public engine::Component {
public:
    void LateUpdate() override;
    // Straight to its place behind the drone, looking at it, with the spring at rest: when the
    // view is switched on or the drone is put somewhere new, instead of gliding in across the map.
    void SnapToTarget();

    engine::Ref<engine::RigidBody> dronePos;  // the drone followed; the assembler sets it
    float smoothSpeed = 0.125f;               // smoothing time, seconds
    engine::Vec3 offset{0.0f, 3.0f, -8.0f};   // in the drone's frame [configured with the scene]
    engine::Vec3 velocity{0.0f};              // the spring's state
    float maxSpeed = 200.0f;                  // units a second [configured with the scene]

private:
    void LookAtDrone(const engine::Transform& drone);
};

class CameraStop final : public engine::Component {
public:
    void SetUp() override;
    void LateUpdate() override;

    engine::Vec3 relativeDistance{0.0f};  // the camera's position minus the drone's

    static constexpr engine::Vec3 kStartOffset{0.0f, 3.0f, -2.0f};
    static constexpr float kDegreesPerSecond = -5.0f;  // about the world's vertical

private:
    const engine::GameObject* Player() const;
};

}  // namespace velkor::flight
