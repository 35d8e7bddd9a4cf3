#pragma once
// The flight model on a real drone: reads the drone's rigid body and the platform into the
// model's inputs and applies what the physics step asks of the body. The session calls these
// from its own steps, in its frame's order:
//
//   FlyFrame            per-frame step: commands into forces, the rotor sound's pitch
//   LimitFlightForce    per-frame step, later in the frame: the force cap and world force
//   FlyPhysicsStep      every physics step: tilt, force and torque impulses

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/services.h"
#include "game/flight/flight_model.h"

namespace velkor::flight {

// The body's pose and motion, the world's gravity (the default where no physics world runs)
// and this frame's length.
FlightFrameInput ReadFlightFrame(const engine::RigidBody& body, const engine::Services& platform);
float BodyYaw(const engine::RigidBody& body);  // the y Euler angle of its rotation, degrees

// FrameStep on the body; the rotor sound (when given) takes the model's rotor pitch.
void FlyFrame(FlightModel& model, const engine::RigidBody& body, const engine::Services& platform,
              engine::AudioSource* rotorsAudio);
void LimitFlightForce(FlightModel& model, const engine::RigidBody& body);
// PhysicsStep on the body: sets its rotation and applies the impulses, while under control.
void FlyPhysicsStep(FlightModel& model, engine::RigidBody& body, const engine::Services& platform);

}  // namespace velkor::flight
