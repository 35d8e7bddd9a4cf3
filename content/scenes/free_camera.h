#pragma once
// A free-flying camera for looking over a map before the flight code drives the cameras. It runs
// only while "GameManager" carries no component (no session wired into the scene); otherwise it
// switches itself off at set-up. Running, it lifts the loading cover.
//
//   W S / A D      forward, back / left, right        R F or Space C   up, down
//   arrows         turn and look up or down            mouse drag       look around
//   Alt            four times faster                   1 … 9, 0         behind gate 1 of track 1 …
//   10 T              high above the middle of the map, looking down

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace velkor::content {

class FreeCamera : public engine::Component {
public:
    void SetUp() override;
    void Update() override;

    // Places the camera `back` metres behind gate 1 of `track` and `above` metres up, facing it.
    void ViewTrackStart(int track, float back = 40.0f, float above = 8.0f);
    void ViewFromAbove(float height = 2600.0f);
    // Places the camera at `position` facing `target`.
    void LookFrom(const engine::Vec3& position, const engine::Vec3& target);

    float speed = 60.0f;        // metres per second [60]
    float turnRate = 70.0f;     // degrees per second for the arrow keys [70]
    float mouseDegrees = 0.2f;  // degrees per pixel of drag [0.2]

private:
    void Apply();
    float yaw_ = 0.0f;    // degrees about world up, 0 along +z
    float pitch_ = 0.0f;  // degrees, positive looking down
    engine::Vec2 lastPointer_{0.0f};
    bool dragging_ = false;
};

}  // namespace velkor::content
