#include "game/flight/flight_body.h"

#include "engine/physics/physics_world.h"

namespace velkor::flight {

FlightFrameInput ReadFlightFrame(const engine::RigidBody& body, const engine::Services& platform) {
    FlightFrameInput in;
    in.position = body.Position();
    in.rotation = body.Rotation();
    in.velocity = body.Velocity();
    in.mass = body.mass;
    if (const engine::PhysicsWorld* world = platform.Physics()) in.gravity = world->Gravity();
    in.stepLength = platform.GetTime().PhysicsStep();
    return in;
}

float BodyYaw(const engine::RigidBody& body) {
    return engine::EulerAngles(body.Rotation()).y;
}

void FlyFrame(FlightModel& model, const engine::RigidBody& body, const engine::Services& platform,
              engine::AudioSource* rotorsAudio) {
    if (!model.droneControlActive) return;
    model.FrameStep(ReadFlightFrame(body, platform));
    if (rotorsAudio) rotorsAudio->pitch = model.GetRotorPitch();
}

void LimitFlightForce(FlightModel& model, const engine::RigidBody& body) {
    model.LimitForce(BodyYaw(body));
}

void FlyPhysicsStep(FlightModel& model, engine::RigidBody& body, const engine::Services& platform) {
    FlightPhysicsInput in;
    in.bodyYaw = BodyYaw(body);
    in.stepLength = platform.GetTime().PhysicsStep();
    FlightPhysicsOutput out;
    const bool flying = model.PhysicsStep(in, out);
    // While the model sets the tilt, the ground and obstacles may stop the drone but not tip it,
    // and only the yaw command turns its heading (skids dragged along the ground would twist it
    // round); once control is lost (a crash) it tumbles freely.
    body.turnsSetByHand =
        flying ? engine::Freeze::RotationX | engine::Freeze::RotationZ : engine::Freeze::None;
    body.spinsSetByHand = flying ? engine::Freeze::RotationY : engine::Freeze::None;
    if (!flying) return;
    body.SetRotation(out.rotation);
    body.AddImpulse(out.impulse);
    body.AddTorqueImpulse(out.torqueImpulse);
}

}  // namespace velkor::flight
