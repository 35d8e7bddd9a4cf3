#pragma once
// A rigid body: makes its object's colliders move under gravity, impulses and contacts
// (dynamic), or follow the object's transform and push others aside (kinematic).
//
// The settings below are plain fields, read at every physics step. Motion calls act on the body
// at once. Units: metres, seconds, kilograms; velocities are world-space, angular velocity in
// radians per second about the world axes (a positive turn follows the engine's rotations).
// Position and rotation are the object's transform: writing either teleports the body and keeps
// its velocity. Before the body is built (before its set-up) the velocities are kept here and
// the body starts with them; impulses then add to that velocity, torque impulses (which need
// the body's shape) are dropped. A kinematic body ignores velocity writes and impulses.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace engine {

// Axes a body may not move along or turn about (world axes). All of them together hold the body
// exactly still, whatever pushes it.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasAll(Freeze set, Freeze axes) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(axes)) ==
           static_cast<std::uint8_t>(axes);
}

class RigidBody final : public Component {
public:
    RigidBody() = default;
    RigidBody(const RigidBody&) = default;  // a copy has no body of its own until its set-up
    RigidBody& operator=(const RigidBody&) = default;

    void SetUp() override;  // the body is built here

    // --- Motion -----------------------------------------------------------------------------
    Vec3 Velocity() const;                                  // a kinematic body's: its last motion
    void SetVelocity(const Vec3& velocity);                 // ignored while kinematic
    Vec3 AngularVelocity() const;                           // radians per second
    void SetAngularVelocity(const Vec3& radiansPerSecond);  // ignored while kinematic
    void AddImpulse(const Vec3& impulse);                   // Δv = J / mass, not on frozen axes
    void AddTorqueImpulse(const Vec3& angularImpulse);      // Δω = I⁻¹ J, world inertia
    Vec3 Position() const;                                  // the object's world position
    void SetPosition(const Vec3& position);                 // teleports; velocity kept
    Quat Rotation() const;                                  // the object's world rotation
    void SetRotation(const Quat& rotation);                 // teleports; spin kept

    // --- Settings (read at every step) -------------------------------------------------------
    float mass = 1.0f;          // kilograms; kept above 1e-6
    float drag = 0.0f;          // v ← v × clamp(1 − drag × step, 0, 1) every step
    float angularDrag = 0.05f;  // the same for the angular velocity
    bool useGravity = true;     // the world's gravity accelerates it
    bool isKinematic = false;   // moved only by its transform; starts at rest when released
    Freeze freeze = Freeze::None;
    // Rotation axes the game sets by hand at every step (a drone's tilt): contacts do not spin
    // the body about them, so what a contact does goes into its motion instead of into a spin
    // that the next write of the rotation throws away. The rotation stays free to be written.
    Freeze turnsSetByHand = Freeze::None;
    // Rotation axes only the game spins the body about (a drone's yaw, turned by torque
    // impulses): contacts do not change the spin about them, so a body dragged along the ground
    // is not twisted round by its friction, while the spin the game gives it turns it as before.
    Freeze spinsSetByHand = Freeze::None;

private:
    friend struct PhysicsWorld::Impl;
    BodySlot slot_;
    // Kept until the body is built (and as its start).
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
};

}  // namespace engine
