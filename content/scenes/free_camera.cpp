/*
 * Flies a camera from keys and drags. The heading lives in yaw_ and pitch_, not in the transform:
 * input and the preset views change these two angles, and Apply clamps them and writes the
 * rotation. SetUp therefore has to read them from the camera's starting pose, or the first Update
 * would snap the view away from it.
 */
#include "content/scenes/free_camera.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/shared_types.h"

namespace velkor::content {
namespace {

using engine::Key;

// Gives 1, 0 or -1; holding both keys cancels out.
float Axis(const engine::Input& input, Key positive, Key negative) {
    return (input.KeyHeld(positive) ? 1.0f : 0.0f) - (input.KeyHeld(negative) ? 1.0f : 0.0f);
}

}  // namespace

void FreeCamera::SetUp() {
    engine::GameObject* manager = GetScene().Find("GameManager");
    // A session's components must already be on the manager when this runs, or the camera stays
    // on.
    if (manager && !manager->Components().empty()) {
        SetEnabled(false);
        return;
    }
    // No session will lift the loading cover: lift it to see the map.
    if (engine::GameObject* cover = GetScene().Find("LoadingUzsklanda")) cover->SetActive(false);
    const engine::Vec3 forward = GetTransform().Forward();
    yaw_ = std::atan2(forward.x, forward.z) * 180.0f / engine::kPi;
    // Rounding can push forward.y just past 1, where asin has no result, hence the clamp. A
    // forward.y of 0.5 gives a pitch of -30, looking up.
    pitch_ = -std::asin(engine::Clamp(forward.y, -1.0f, 1.0f)) * 180.0f / engine::kPi;
}

void FreeCamera::Apply() {
    // Stopping short of 90 degrees keeps the view from tipping over the vertical.
    pitch_ = engine::Clamp(pitch_, -89.0f, 89.0f);
    GetTransform().SetRotation(engine::Euler(pitch_, yaw_, 0.0f));
}

// The two points must differ, or there is no direction to face.
void FreeCamera::LookFrom(const engine::Vec3& position, const engine::Vec3& target) {
    GetTransform().SetPosition(position);
    const engine::Vec3 d = engine::Normalized(target - position);
    yaw_ = std::atan2(d.x, d.z) * 180.0f / engine::kPi;
    pitch_ = -std::asin(engine::Clamp(d.y, -1.0f, 1.0f)) * 180.0f / engine::kPi;
    Apply();
}

void FreeCamera::ViewTrackStart(int track, float back, float above) {
    engine::GameObject* gate = GetScene().Find(GateObjectName(track, kFirstGate));
    if (!gate) return;
    const engine::Vec3 at = gate->GetTransform().Position();
    // The gate's right axis runs along the flight, so stepping back along it puts the camera
    // before the gate. A missing gate leaves the view as it was.
    const engine::Vec3 along = gate->GetTransform().Right();
    LookFrom(at - along * back + engine::kUp * above, at + along * 60.0f);
}

void FreeCamera::ViewFromAbove(float height) {
    // Standing 900 back keeps the pitch near 71 degrees at a height of 2600, inside the clamp.
    LookFrom({0.0f, height, -900.0f}, {0.0f, 0.0f, 0.0f});
}

void FreeCamera::Update() {
    const engine::Input* input = Platform().GetInput();
    if (!input) return;
    const float dt = Platform().GetTime().DeltaTime();

    static constexpr Key kDigits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                      Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8,
                                      Key::Digit9, Key::Digit0};
    for (int t = 0; t < 10; ++t)
        if (input->KeyWentDown(kDigits[t])) ViewTrackStart(t + 1);
    if (input->KeyWentDown(Key::T)) ViewFromAbove();

    yaw_ += Axis(*input, Key::Right, Key::Left) * turnRate * dt;
    pitch_ += Axis(*input, Key::Down, Key::Up) * turnRate * dt;
    const auto touches = input->Touches();
    if (!touches.empty() && touches[0].phase != engine::TouchPhase::Ended) {
        const engine::Vec2 p = touches[0].position;
        // The first frame of a drag only records the pointer, so the view does not jump from where
        // the last drag ended.
        if (dragging_) {
            yaw_ += (p.x - lastPointer_.x) * mouseDegrees;
            pitch_ -= (p.y - lastPointer_.y) * mouseDegrees;  // screen y grows upwards
        }
        lastPointer_ = p;
        dragging_ = true;
    } else {
        dragging_ = false;
    }
    Apply();

    const float rate = speed * (input->KeyHeld(Key::Alt) ? 4.0f : 1.0f) * dt;
    engine::Transform& t = GetTransform();
    const engine::Vec3 move =
        t.Forward() * Axis(*input, Key::W, Key::S) + t.Right() * Axis(*input, Key::D, Key::A) +
        engine::kUp * (Axis(*input, Key::R, Key::F) + Axis(*input, Key::Space, Key::C));
    // The move is already built from world-space axes, so it must not be rotated again.
    t.Translate(move * rate, engine::Space::World);
}

}  // namespace velkor::content
