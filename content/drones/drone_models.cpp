/*
 * Models the drones out of simple solids, one builder function per drone, chosen by number in
 * MakeDroneModel. A builder sets the rotor hubs first, because arms, guards and motors are placed
 * from them, then adds parts to the body, trim or details layer. It ends with a blade radius and a
 * collider box typed in by hand; nothing derives these from the meshes, so a change of shape may
 * need new values there too. Propellers are made separately, from the blade radius alone.
 */
#include "content/drones/drone_models.h"

#include <cmath>

namespace velkor::content {
namespace {

constexpr Color kPaint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kMotor{0.22f, 0.22f, 0.24f, 1.0f};
constexpr Color kLens{0.05f, 0.06f, 0.10f, 1.0f};
constexpr Color kGlass{0.30f, 0.55f, 0.85f, 1.0f};
constexpr Color kLedFront{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kLedRear{1.0f, 0.15f, 0.1f, 1.0f};

Mesh Box(Vec3 size, Color color = kPaint) {
    engine::BoxDefinition d;
    d.size = size;
    d.color = color;
    return engine::MakeBox(d);
}

Mesh Ball(float radius, Color color = kPaint, int segments = 10, int rings = 6) {
    engine::SphereDefinition d;
    d.radius = radius;
    d.segments = segments;
    d.rings = rings;
    d.color = color;
    return engine::MakeSphere(d);
}

Mesh Tube(float radius, float height, Color color = kPaint, int segments = 10) {
    engine::CylinderDefinition d;
    d.radius = radius;
    d.height = height;
    d.segments = segments;
    d.color = color;
    return engine::MakeCylinder(d);
}

Mesh Ring(float radius, float tube, Color color = kPaint) {
    engine::TorusDefinition d;
    d.majorRadius = radius;
    d.minorRadius = tube;
    d.majorSegments = 16;
    d.minorSegments = 5;
    d.color = color;
    return engine::MakeTorus(d);
}

// A flat ring lying horizontally (the torus generator stands it in the xy plane).
const Quat kLying = engine::AngleAxis(90.0f, engine::kRight);
// A tube along z (the cylinder generator stands it along y).
const Quat kAlongZ = engine::AngleAxis(90.0f, engine::kRight);

// A bar from a to b with a square cross-section of `width`.
void Bar(Mesh& into, Vec3 a, Vec3 b, float width, Color color = kPaint) {
    // The box is built with its length along z and then turned so that z runs from a to b, so the
    // two ends must differ. It is 0.7 times as high as it is wide: a width of 0.1 gives 0.1 by
    // 0.07.
    Append(into, Box({width, width * 0.7f, glm::length(b - a)}, color),
           {.position = (a + b) * 0.5f, .rotation = engine::LookRotation(b - a)});
}

// Motors under every rotor hub, and the front and rear lights.
void Motors(DroneModel& m, float radius = 0.07f) {
    // Needs the hubs already set. The motor is 0.09 tall and centred 0.05 below the hub, so it
    // ends just under the propeller.
    for (const Vec3& hub : m.rotors)
        Append(m.details, Tube(radius, 0.09f, kMotor, 8), {.position = hub - Vec3{0, 0.05f, 0}});
    // The sign of the hub's z chooses the light: ahead of the centre is white, the rest red. It
    // hangs 0.11 below the hub, at the foot of the motor.
    for (const Vec3& hub : m.rotors)
        Append(m.details, Ball(0.03f, hub.z > 0 ? kLedFront : kLedRear, 6, 4),
               {.position = hub - Vec3{0, 0.11f, 0}});
}

// The order is front left, front right, rear left, rear right, and BuildDrones gives rotor object
// k the hub at k - 1, so reordering would move the numbered rotors. `zRear` is passed with its own
// minus sign.
void Symmetric(DroneModel& m, float x, float y, float zFront, float zRear) {
    m.rotors = {Vec3{-x, y, zFront}, Vec3{x, y, zFront}, Vec3{-x, y, zRear}, Vec3{x, y, zRear}};
}

// Both ends lie `drop` below the hub's height, so the arms are level and meet on the drone's
// vertical axis.
void ArmsToRotors(DroneModel& m, Mesh& into, float width, float drop = 0.05f) {
    for (const Vec3& hub : m.rotors)
        Bar(into, Vec3{0, hub.y - drop, 0}, hub - Vec3{0, drop, 0}, width);
}

DroneModel Explorer() {  // the classic camera drone: rounded shell, skids, gimbal
    DroneModel m;
    Symmetric(m, 0.55f, 0.16f, 0.55f, -0.55f);
    // The radius of 0.5 times the scale gives half-sizes of 0.4, 0.21 and 0.55. The top plate
    // further down, centred at 0.205, therefore just breaks through the shell.
    Append(m.body, Ball(0.5f), {.scale = {0.8f, 0.42f, 1.1f}});
    ArmsToRotors(m, m.body, 0.09f);
    for (float x : {-0.28f, 0.28f}) {
        Append(m.trim, Box({0.04f, 0.04f, 0.75f}), {.position = {x, -0.32f, 0.0f}});
        // The struts start at 0.6 of the skid's x, under the shell, and spread outwards down to
        // the skid: from 0.168 to 0.28.
        Bar(m.trim, {x * 0.6f, -0.08f, 0.2f}, {x, -0.32f, 0.2f}, 0.035f);
        Bar(m.trim, {x * 0.6f, -0.08f, -0.2f}, {x, -0.32f, -0.2f}, 0.035f);
    }
    Append(m.trim, Box({0.42f, 0.03f, 0.6f}), {.position = {0.0f, 0.205f, 0.0f}});
    Append(m.details, Box({0.14f, 0.08f, 0.14f}, kMotor), {.position = {0.0f, -0.18f, 0.3f}});
    Append(m.details, Ball(0.07f, kLens, 8, 5), {.position = {0.0f, -0.24f, 0.34f}});
    Motors(m);
    m.bladeRadius = 0.33f;
    m.colliderSize = {1.5f, 0.6f, 1.5f};
    // Lowered so that the box reaches from -0.35 to 0.25 and takes in the skids, whose undersides
    // are at -0.34.
    m.colliderCentre = {0.0f, -0.05f, 0.0f};
    return m;
}

DroneModel Mini() {  // pocket drone with round propeller guards
    DroneModel m;
    Symmetric(m, 0.3f, 0.06f, 0.3f, -0.3f);
    Append(m.body, Box({0.32f, 0.13f, 0.48f}));
    Append(m.body, Ball(0.12f), {.position = {0.0f, 0.06f, 0.0f}, .scale = {1.0f, 0.5f, 1.4f}});
    ArmsToRotors(m, m.body, 0.06f, 0.02f);
    // The guard's inner edge is at 0.21 - 0.018 = 0.192, which leaves 0.012 around the 0.18
    // blades. Enlarging the blades means enlarging the ring.
    for (const Vec3& hub : m.rotors)
        Append(m.trim, Ring(0.21f, 0.018f), {.position = hub, .rotation = kLying});
    Append(m.details, Ball(0.045f, kLens, 8, 5), {.position = {0.0f, 0.0f, 0.25f}});
    Motors(m, 0.045f);
    m.bladeRadius = 0.18f;
    m.colliderSize = {0.85f, 0.25f, 0.85f};
    return m;
}

DroneModel Navigator() {  // long H-frame survey drone with a GPS mast
    DroneModel m;
    Symmetric(m, 0.55f, 0.12f, 0.62f, -0.62f);
    Append(m.body, Box({0.34f, 0.2f, 1.15f}));
    Append(m.body, Ball(0.17f), {.position = {0.0f, 0.0f, 0.58f}, .scale = {1.0f, 0.6f, 0.8f}});
    // The rails share the hubs' x of 0.55 and take the place of arms; the 1.1 long crossbars below
    // reach from one rail to the other.
    for (float x : {-0.55f, 0.55f})
        Append(m.trim, Box({0.08f, 0.06f, 1.3f}), {.position = {x, 0.07f, 0.0f}});
    for (float z : {-0.3f, 0.3f})
        Append(m.trim, Box({1.1f, 0.05f, 0.07f}), {.position = {0.0f, 0.07f, z}});
    // The mast stands on the body's top at 0.1 and ends at 0.4, inside the disc centred at 0.41.
    // Moving one means moving the other.
    Append(m.details, Tube(0.015f, 0.3f, kMotor, 6), {.position = {0.0f, 0.25f, -0.3f}});
    Append(m.details, Tube(0.08f, 0.03f, kPaint, 10), {.position = {0.0f, 0.41f, -0.3f}});
    Append(m.details, Ball(0.06f, kLens, 8, 5), {.position = {0.0f, -0.08f, 0.6f}});
    Motors(m);
    m.bladeRadius = 0.36f;
    m.colliderSize = {1.6f, 0.45f, 2.0f};
    return m;
}

DroneModel Sport() {  // a ring frame with the rotors inside it
    DroneModel m;
    Symmetric(m, 0.42f, 0.05f, 0.42f, -0.42f);
    Append(m.trim, Ring(0.78f, 0.06f), {.rotation = kLying});
    Append(m.body, Tube(0.28f, 0.16f, kPaint, 14));
    Append(m.body, Ball(0.22f), {.position = {0.0f, 0.08f, 0.0f}, .scale = {1.0f, 0.5f, 1.0f}});
    for (int k = 0; k < 4; ++k) {
        // The spokes point at 45, 135, 225 and 315 degrees, which takes them beneath the hubs,
        // where x and z are equal in size, and on to the ring's centre line at 0.78.
        const float a = engine::kPi * 0.25f + engine::kPi * 0.5f * static_cast<float>(k);
        Bar(m.body, {0.0f, 0.0f, 0.0f}, {0.78f * std::cos(a), 0.0f, 0.78f * std::sin(a)}, 0.06f);
    }
    Append(m.details, Ball(0.05f, kLens, 8, 5), {.position = {0.0f, 0.0f, 0.28f}});
    Motors(m);
    m.bladeRadius = 0.24f;
    m.colliderSize = {1.7f, 0.35f, 1.7f};
    return m;
}

DroneModel Galactic() {  // a flying saucer with a glass dome
    DroneModel m;
    Symmetric(m, 0.68f, 0.1f, 0.68f, -0.68f);
    Append(m.body, Ball(0.5f, kPaint, 16, 6), {.scale = {1.25f, 0.32f, 1.25f}});
    Append(m.trim, Ring(0.6f, 0.045f), {.position = {0.0f, -0.02f, 0.0f}, .rotation = kLying});
    Append(m.details, Ball(0.22f, kGlass, 12, 6),
           {.position = {0.0f, 0.1f, 0.0f}, .scale = {1.0f, 0.8f, 1.0f}});
    // These arms go into the trim, so they take the accent colour and not the body's.
    ArmsToRotors(m, m.trim, 0.06f);
    for (int k = 0; k < 6; ++k) {
        const float a = engine::kPi * static_cast<float>(k) / 3.0f;
        // Lights alternate green and red every 60 degrees. At y = -0.08 the saucer's radius is
        // about 0.54, so at 0.56 they sit half sunk in its underside.
        Append(m.details, Ball(0.035f, k % 2 ? kLedRear : Color{0.3f, 1.0f, 0.6f, 1.0f}, 6, 4),
               {.position = {0.56f * std::cos(a), -0.08f, 0.56f * std::sin(a)}});
    }
    Motors(m);
    m.bladeRadius = 0.3f;
    m.colliderSize = {1.9f, 0.4f, 1.9f};
    return m;
}

DroneModel Turbo() {  // a tube fuselage with four ducted fans
    DroneModel m;
    Symmetric(m, 0.58f, 0.02f, 0.45f, -0.45f);
    Append(m.body, Tube(0.17f, 1.25f, kPaint, 12), {.rotation = kAlongZ});
    ConeDefinition nose;
    nose.bottomRadius = 0.17f;
    nose.height = 0.3f;
    nose.segments = 12;
    // MakeCone puts the base at y = 0 and the tip above it; the turn points the tip along +z. The
    // fuselage ends at 0.625, so a base at 0.62 overlaps it slightly and leaves no gap.
    Append(m.trim, MakeCone(nose), {.position = {0.0f, 0.0f, 0.62f}, .rotation = kAlongZ});
    for (const Vec3& hub : m.rotors) {
        // Two overlapping rings make one taller duct. Its inner edge is at 0.31 - 0.045 = 0.265,
        // only 0.005 outside the blade tips.
        for (float y : {-0.04f, 0.04f})
            Append(m.trim, Ring(0.31f, 0.045f),
                   {.position = hub + Vec3{0, y, 0}, .rotation = kLying});
        Bar(m.body, {0.0f, 0.0f, hub.z * 0.6f}, hub, 0.07f, kPaint);
    }
    Append(m.details, Tube(0.12f, 0.05f, kMotor, 10),
           {.position = {0.0f, 0.0f, -0.64f}, .rotation = kAlongZ});
    Motors(m, 0.05f);
    m.bladeRadius = 0.26f;
    m.colliderSize = {1.8f, 0.4f, 1.6f};
    return m;
}

DroneModel Racer() {  // a flat carbon X frame with a battery on top
    DroneModel m;
    // The rear hubs stand wider than the front ones, which Symmetric cannot express, so the four
    // are listed in its order.
    m.rotors = {Vec3{-0.42f, 0.06f, 0.38f}, Vec3{0.42f, 0.06f, 0.38f}, Vec3{-0.5f, 0.06f, -0.45f},
                Vec3{0.5f, 0.06f, -0.45f}};
    // Taking the hub's own height off the far end keeps the whole X flat at y = 0.
    for (const Vec3& hub : m.rotors)
        Bar(m.body, {0.0f, 0.0f, 0.0f}, hub - Vec3{0, 0.06f, 0}, 0.1f);
    Append(m.body, Box({0.26f, 0.04f, 0.5f}));
    Append(m.trim, Box({0.16f, 0.12f, 0.36f}), {.position = {0.0f, 0.09f, -0.03f}});
    Append(m.details, Box({0.12f, 0.1f, 0.1f}, kMotor), {.position = {0.0f, 0.06f, 0.24f}});
    Append(m.details, Ball(0.04f, kLens, 8, 5), {.position = {0.0f, 0.07f, 0.3f}});
    Append(m.details, Tube(0.008f, 0.25f, kMotor, 4), {.position = {0.08f, 0.2f, -0.2f}});
    Motors(m, 0.06f);
    m.bladeRadius = 0.26f;
    m.colliderSize = {1.5f, 0.3f, 1.5f};
    return m;
}

DroneModel Bee() {  // a round striped body on four bent legs
    DroneModel m;
    Symmetric(m, 0.6f, 0.14f, 0.5f, -0.5f);
    Append(m.body, Ball(0.3f, kPaint, 12, 8),
           {.position = {0.0f, 0.0f, -0.2f}, .scale = {0.9f, 0.8f, 1.25f}});
    Append(m.body, Ball(0.17f, kPaint, 10, 6), {.position = {0.0f, 0.02f, 0.27f}});
    // The rings keep the torus's upright position and so circle the body as stripes. The middle
    // one, at z = -0.18, has radius 0.25; those 0.16 away on either side shrink to 0.21 to follow
    // the body's curve.
    for (float z : {-0.34f, -0.18f, -0.02f})
        Append(m.trim, Ring(0.25f - 0.25f * std::fabs(z + 0.18f), 0.04f),
               {.position = {0.0f, 0.0f, z}});
    for (const Vec3& hub : m.rotors) {
        // Each leg rises from the body to a knee, then forks to the hub and to a foot. For the hub
        // (0.6, 0.14, 0.5) the knee is at (0.36, 0.25, 0.3) and the foot at (0.48, -0.25, 0.4).
        const Vec3 knee{hub.x * 0.6f, 0.25f, hub.z * 0.6f};
        Bar(m.body, {hub.x * 0.2f, 0.0f, hub.z * 0.2f}, knee, 0.05f);
        Bar(m.body, knee, hub - Vec3{0, 0.05f, 0}, 0.05f);
        Bar(m.trim, knee, {hub.x * 0.8f, -0.25f, hub.z * 0.8f}, 0.035f);
    }
    for (float x : {-0.08f, 0.08f})
        Append(m.details, Ball(0.05f, kLens, 8, 5), {.position = {x, 0.07f, 0.4f}});
    Motors(m);
    m.bladeRadius = 0.28f;
    m.colliderSize = {1.6f, 0.65f, 1.5f};
    return m;
}

DroneModel Predator() {  // an angular wedge with swept arms and tail fins
    DroneModel m;
    m.rotors = {Vec3{-0.72f, 0.08f, 0.3f}, Vec3{0.72f, 0.08f, 0.3f}, Vec3{-0.55f, 0.08f, -0.62f},
                Vec3{0.55f, 0.08f, -0.62f}};
    engine::ExtrusionDefinition wedge;
    wedge.outline = {{0.0f, 0.75f}, {0.28f, 0.1f}, {0.22f, -0.6f}, {-0.22f, -0.6f}, {-0.28f, 0.1f}};
    wedge.height = 0.18f;
    wedge.color = kPaint;
    Append(m.body, engine::MakeExtrusion(wedge), {.position = {0.0f, -0.09f, 0.0f}});
    for (const Vec3& hub : m.rotors)
        Bar(m.body, {hub.x * 0.25f, 0.0f, hub.z * 0.4f - 0.1f}, hub - Vec3{0, 0.05f, 0}, 0.08f);
    // The angle takes its sign from the side, so the two fins lean 15 degrees in opposite
    // directions and mirror each other.
    for (float x : {-0.16f, 0.16f}) {
        Append(m.trim, Box({0.03f, 0.24f, 0.3f}),
               {.position = {x, 0.16f, -0.48f},
                .rotation = engine::AngleAxis(x > 0 ? 15.0f : -15.0f, engine::kForward)});
    }
    Append(m.trim, Box({0.3f, 0.03f, 0.7f}), {.position = {0.0f, 0.1f, 0.05f}});
    Append(m.details, Ball(0.07f, kLens, 8, 5), {.position = {0.0f, -0.1f, 0.45f}});
    Motors(m);
    m.bladeRadius = 0.3f;
    m.colliderSize = {2.0f, 0.45f, 1.8f};
    return m;
}

DroneModel Racing() {  // a streamlined racer: long body, canopy, fin and side pods
    DroneModel m;
    Symmetric(m, 0.66f, 0.1f, 0.5f, -0.52f);
    Append(m.body, Ball(0.5f, kPaint, 14, 8), {.scale = {0.5f, 0.36f, 1.45f}});
    Append(m.details, Ball(0.16f, kLens, 10, 6),
           {.position = {0.0f, 0.11f, 0.25f}, .scale = {0.8f, 0.6f, 1.4f}});
    Append(m.trim, Box({0.03f, 0.28f, 0.38f}), {.position = {0.0f, 0.24f, -0.48f}});
    // The pods replace the outer arms: they run along the hubs' x, centred midway between hub z
    // 0.5 and -0.52, with a half-length of 0.12 * 4.8 = 0.576 that reaches past both.
    for (float x : {-0.66f, 0.66f}) {
        Append(m.trim, Ball(0.12f, kPaint, 10, 6),
               {.position = {x, 0.02f, -0.01f}, .scale = {0.8f, 0.7f, 4.8f}});
        Bar(m.body, {x * 0.3f, 0.0f, 0.0f}, {x, 0.02f, 0.0f}, 0.12f);
    }
    Motors(m);
    m.bladeRadius = 0.3f;
    m.colliderSize = {2.0f, 0.45f, 1.7f};
    return m;
}

}  // namespace

// BuildDrones uses the same number for the object names and the skin, so swapping cases would put
// one drone's shape under another's name. The empty fallback still carries the default blade
// radius and collider size.
DroneModel MakeDroneModel(int drone) {
    switch (drone) {
        case 1:
            return Explorer();
        case 2:
            return Mini();
        case 3:
            return Navigator();
        case 4:
            return Sport();
        case 5:
            return Galactic();
        case 6:
            return Turbo();
        case 7:
            return Racer();
        case 8:
            return Bee();
        case 9:
            return Predator();
        case 10:
            return Racing();
        default:
            return {};  // no drone of that number
    }
}

Mesh MakePropeller(float r) {
    Mesh mesh;
    // Two bars crossing at the centre make four blades. The right-hand rotation acts first and
    // pitches a bar 12 degrees about its own length; the other then turns it within the plane. In
    // the reverse order the second bar would tip out of the plane instead of being pitched.
    for (float angle : {0.0f, 90.0f})
        Append(mesh, Box({2.0f * r, 0.055f, 0.012f}),
               {.rotation = engine::AngleAxis(angle, engine::kForward) *
                            engine::AngleAxis(12.0f, engine::kRight)});
    Append(mesh, Tube(0.03f, 0.05f, kPaint, 8), {.rotation = kAlongZ});
    return mesh;
}

}  // namespace velkor::content
