#pragma once
// Physics: rigid bodies, colliders and trigger volumes, on Bullet. The one header the game
// includes. Units are metres, seconds and kilograms; angles at the API are degrees except
// angular velocity, which is radians per second about the world axes.
//
// --- Components (add them to scene objects) ---------------------------------------------------
//   RigidBody            makes the object's colliders one moving body (rigid_body.h)
//     .mass .drag .angularDrag .useGravity .isKinematic .freeze    settings, read every step
//     Velocity / SetVelocity                 world velocity; ignored while kinematic
//     AngularVelocity / SetAngularVelocity   radians per second, world axes
//     AddImpulse(J)                          Δv = J / mass at once (frozen axes excepted)
//     AddTorqueImpulse(J)                    Δω = I⁻¹ J through the body's world inertia
//     Position / SetPosition, Rotation / SetRotation    the transform; writing teleports
//   BoxCollider          .size (edge lengths), .center, .isTrigger                (collider.h)
//   SphereCollider       .radius
//   CapsuleCollider      .radius .height (caps included) .direction
//   MeshCollider         .vertices .indices: a fixed triangle mesh (static or kinematic)
//   HeightFieldCollider  .width .depth .cellSize .heights: terrain starting at the origin
//   Collider             their base: Object() is the collider's object (name, tag)
//
// --- The world (the application owns it; physics_world.h) -------------------------------------
//   PhysicsWorld(scene)        attaches to the scene; components find it by Platform().Physics()
//   Gravity / SetGravity       (0, -9.81, 0) unless set
//   Step(seconds)              one fixed step (the frame loop's: docs/architecture.md)
//   DeliverTriggers()          the overlaps that began in that step, to both objects' handlers
//   BodyCount, OverlapCount    what the world holds now
//
// --- The rules ---------------------------------------------------------------------------------
// * Every step: bodies whose transforms were written follow them (kinematic bodies are moved
//   only this way); dynamic bodies get v ← (v + g × step) × clamp(1 − drag × step, 0, 1) and
//   ω ← ω × clamp(1 − angularDrag × step, 0, 1); Bullet steps once; dynamic bodies write their
//   poses back to their transforms.
// * A collider belongs to the rigid body on its own object; colliders of other objects (children
//   included) are static and never meet other static colliders.
// * A trigger overlap starts when a collider and a trigger volume begin to overlap (at least one
//   of them on a rigid body, kinematic or not). It is reported once, after the step, to every
//   enabled component of both objects (Component::OnTriggerEnter with the other collider); not
//   again while it lasts; leaving and entering again is a new start. Trigger volumes push nothing.
// * Switching an object (or a collider) off or destroying it takes its bodies out of the world
//   at once; its overlaps end and nothing more is reported about it. Switching it on again
//   builds them anew. A clone builds its own bodies at its set-up.
// * Same inputs, same results: bodies are built in scene order and overlaps reported in collider
//   id order.

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
