/*
 * Places two cameras relative to a drone once a frame. The chase camera carries its spring speed
 * from frame to frame while it eases towards its place, or jumps there with the spring cleared.
 * The other camera keeps its offset from the drone and turns that a little each frame. Both stay
 * where they are while no drone is found.
 */
#include "game/flight/camera_follow.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"

namespace velkor::flight {

void CameraFollow::LateUpdate() {
    const engine::RigidBody* drone = dronePos.Get();
    if (!drone) return;
    const engine::Transform& target = drone->GetTransform();
    const engine::Vec3 wanted = target.Position() + target.Rotation() * offset;
    engine::Transform& camera = GetTransform();
    camera.SetPosition(engine::SmoothDamp(camera.Position(), wanted, velocity, smoothSpeed,
                                          maxSpeed, Platform().GetTime().DeltaTime()));
    LookAtDrone(target);
}

void CameraFollow::SnapToTarget() {
    const engine::RigidBody* drone = dronePos.Get();
    if (!drone) return;
    const engine::Transform& target = drone->GetTransform();
    GetTransform().SetPosition(target.Position() + target.Rotation() * offset);
    // Speed left from an earlier glide would carry the camera off its new place in the next
    // LateUpdate.
    velocity = engine::Vec3{0.0f};
    LookAtDrone(target);
}

void CameraFollow::LookAtDrone(const engine::Transform& drone) {
    GetTransform().LookAt(drone.Position(), drone.Up());
}

const engine::GameObject* CameraStop::Player() const {
    return GetScene().FindWithTag("Player");
}

void CameraStop::SetUp() {
    const engine::GameObject* player = Player();
    if (!player) return;
    const engine::Vec3 drone = player->GetTransform().Position();
    GetTransform().SetPosition(drone + kStartOffset);
    relativeDistance = GetTransform().Position() - drone;
}

void CameraStop::LateUpdate() {
    const engine::GameObject* player = Player();
    if (!player) return;
    const engine::Vec3 drone = player->GetTransform().Position();
    engine::Transform& camera = GetTransform();
    camera.SetPosition(drone + relativeDistance);
    camera.RotateAround(drone, engine::kUp, kDegreesPerSecond * Platform().GetTime().DeltaTime());
    // Keeps the turned offset for the next frame; without it each frame would start from the same
    // angle and the circling would stall.
    relativeDistance = camera.Position() - drone;
}

}  // namespace velkor::flight
