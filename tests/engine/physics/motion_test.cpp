// How bodies move: gravity, drag, impulses, torque impulses, freezes, teleports, kinematic
// bodies and the rotation convention.

#include <cmath>

#include "physics_fixture.h"
#include "vec_expect.h"

namespace physics_test {
namespace {

using engine::Freeze;
using engine::Vec3;
using Motion = PhysicsTest;

constexpr auto ExpectNear = velkor_test::ExpectVecNear;

// Semi-implicit Euler, as Bullet integrates: after n steps v = g n h, y = y0 + g h² n(n + 1) / 2.
TEST_F(Motion, FreeFallFollowsTheIntegratorsClosedForm) {
    world.SetGravity({0.0f, -9.81f, 0.0f});
    engine::RigidBody& body = BoxBody("Drone", {2.0f, 100.0f, -3.0f});
    body.drag = 0.0f;
    int done = 0;
    for (int n : {1, 2, 10, 120}) {
        Frames(n - done);
        done = n;
        const float g = -9.81f;
        EXPECT_NEAR(body.Velocity().y, g * n * h, 1e-3f) << n;
        EXPECT_NEAR(body.Position().y, 100.0f + g * h * h * n * (n + 1) / 2.0f, 1e-3f) << n;
        EXPECT_EQ(body.Position().x, 2.0f) << n;
        EXPECT_EQ(body.Velocity().z, 0.0f) << n;
    }
    // The world's gravity is a setting: sideways gravity pushes sideways.
    world.SetGravity({4.0f, 0.0f, 0.0f});
    const float before = body.Velocity().x;
    Frame();
    EXPECT_NEAR(body.Velocity().x - before, 4.0f * h, 1e-5f);
}

TEST_F(Motion, WithoutGravityABodyKeepsItsVelocity) {
    engine::RigidBody& body = BoxBody("Drone", {0.0f, 10.0f, 0.0f});
    body.useGravity = false;
    body.drag = 0.0f;
    body.SetVelocity({1.0f, 2.0f, 3.0f});
    Frames(30);
    ExpectNear(body.Velocity(), {1.0f, 2.0f, 3.0f}, 1e-6f, "velocity");
    ExpectNear(body.Position(), Vec3{0.0f, 10.0f, 0.0f} + 30.0f * h * Vec3{1, 2, 3}, 1e-4f, "at");
}

// v ← v × clamp(1 − drag × step, 0, 1) every step; a drag of 1 / step or more stops the body
// dead, gravity included.
TEST_F(Motion, DragScalesTheVelocityEveryStep) {
    struct Case {
        float drag;
        int steps;
    };
    for (const Case& c : {Case{0.5f, 100}, Case{3.0f, 40}, Case{30.0f, 5}, Case{-2.0f, 10}}) {
        engine::RigidBody& body = BoxBody("Drone", {0.0f, 0.0f, 0.0f});
        body.useGravity = false;
        body.drag = c.drag;
        const Vec3 start{3.0f, -2.0f, 5.0f};
        body.SetVelocity(start);
        Frames(c.steps);
        const float kept = std::pow(std::clamp(1.0f - c.drag * h, 0.0f, 1.0f), c.steps);
        ExpectNear(body.Velocity(), start * kept, 1e-4f, "drag");
        scene.Destroy(body.Object());
        Frame();
    }
    for (float drag : {60.0f, 100.0f}) {
        engine::RigidBody& body = BoxBody("Stopped", {0.0f, 50.0f, 0.0f});
        body.drag = drag;
        body.SetVelocity({5.0f, 5.0f, 5.0f});
        Frames(10);
        EXPECT_EQ(body.Velocity(), Vec3{0.0f}) << drag;
        EXPECT_EQ(body.Position(), (Vec3{0.0f, 50.0f, 0.0f})) << drag;
        scene.Destroy(body.Object());
        Frame();
    }
}

// Gravity joins the velocity before the drag acts, so an impulse of the weight times the step,
// given at every physics step, holds a body still whatever its drag (the drone's hover).
TEST_F(Motion, AWeightImpulseEveryStepHoldsABodyWhateverItsDrag) {
    class Hover : public engine::Component {
    public:
        explicit Hover(engine::RigidBody& b) : body(&b) {}
        void PhysicsStep() override {
            const float step = Platform().GetTime().DeltaTime();
            body->AddImpulse({0.0f, 9.81f * body->mass * step, 0.0f});
        }
        engine::RigidBody* body;
    };
    for (float drag : {0.0f, 0.5f, 5.0f}) {
        engine::RigidBody& body = BoxBody("Drone", {0.0f, 30.0f, 0.0f});
        body.mass = 2.0f;
        body.drag = drag;
        body.Object().AddComponent<Hover>(body);
        Frames(120);
        EXPECT_NEAR(body.Position().y, 30.0f, 1e-5f) << drag;
        EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-6f) << drag;
        scene.Destroy(body.Object());
        Frame();
    }
}

TEST_F(Motion, AnImpulseChangesTheVelocityByItOverTheMass) {
    for (float mass : {1.0f, 4.0f, 0.25f}) {
        engine::RigidBody& body = BoxBody("Drone", {0.0f, 5.0f, 0.0f});
        body.mass = mass;
        body.useGravity = false;
        Frame();  // built and settled
        const Vec3 impulse{2.0f, 4.0f, -6.0f};
        body.AddImpulse(impulse);
        ExpectNear(body.Velocity(), impulse / mass, 1e-5f, "at once");
        Frame();
        ExpectNear(body.Position(), Vec3{0.0f, 5.0f, 0.0f} + impulse / mass * h, 1e-5f, "moved");
        scene.Destroy(body.Object());
        Frame();
    }
}

// A box of edges a, b, c has I = m (b² + c²) / 12 about x (and likewise about y and z). The
// inertia is the world one: a box turned a quarter about y meets a torque about world x with
// its own z inertia. The spin then decays by the angular drag.
TEST_F(Motion, ATorqueImpulseTurnsThroughTheInertiaAndDecaysByAngularDrag) {
    const float mass = 2.0f, a = 0.6f, b = 0.2f, c = 1.0f;
    const float ix = mass * (b * b + c * c) / 12, iy = mass * (a * a + c * c) / 12,
                iz = mass * (a * a + b * b) / 12;
    struct Case {
        const char* name;
        float yaw;
        Vec3 torque;
        Vec3 spin;
    };
    const Case cases[] = {
        {"about x", 0.0f, {0.3f, 0.0f, 0.0f}, {0.3f / ix, 0.0f, 0.0f}},
        {"about y", 0.0f, {0.0f, 0.3f, 0.0f}, {0.0f, 0.3f / iy, 0.0f}},
        {"about z", 0.0f, {0.0f, 0.0f, 0.3f}, {0.0f, 0.0f, 0.3f / iz}},
        {"turned, about world x", 90.0f, {0.3f, 0.0f, 0.0f}, {0.3f / iz, 0.0f, 0.0f}},
    };
    for (const Case& k : cases) {
        engine::RigidBody& body = BoxBody("Drone", {0.0f, 5.0f, 0.0f}, {a, b, c});
        body.GetTransform().SetEulerAngles({0.0f, k.yaw, 0.0f});
        body.mass = mass;
        body.useGravity = false;
        body.angularDrag = 1.5f;
        Frame();
        body.AddTorqueImpulse(k.torque);
        ExpectNear(body.AngularVelocity(), k.spin, 1e-4f, k.name);
        Frames(20);
        ExpectNear(body.AngularVelocity(), k.spin * std::pow(1.0f - 1.5f * h, 20.0f), 1e-4f,
                   k.name);
        scene.Destroy(body.Object());
        Frame();
    }
}

// Angular velocity is radians per second about world axes and turns the way the engine's
// rotations do (positive about y carries forward towards right).
TEST_F(Motion, AngularVelocityIsRadiansPerSecondTheEnginesWay) {
    engine::RigidBody& body = BoxBody("Drone", {0.0f, 5.0f, 0.0f});
    body.useGravity = false;
    body.angularDrag = 0.0f;
    body.SetRotation(engine::Euler(0.0f, 30.0f, 0.0f));
    EXPECT_LT(engine::Angle(body.Rotation(), engine::Euler(0.0f, 30.0f, 0.0f)), 1e-3f);
    body.SetAngularVelocity({0.0f, 1.0f, 0.0f});
    Frames(6);
    EXPECT_NEAR(body.GetTransform().EulerAngles().y, 30.0f + 6.0f * h * 180.0f / engine::kPi,
                1e-3f);
    EXPECT_GT(body.GetTransform().Forward().x, 0.5f);  // towards +x
}

TEST_F(Motion, RotationsComeBackAsTheyWereSet) {
    engine::RigidBody& body = BoxBody("Drone", {0.0f, 5.0f, 0.0f});
    body.useGravity = false;
    Frame();
    for (const Vec3& euler : {Vec3{10.0f, 20.0f, 30.0f}, Vec3{-45.0f, 170.0f, 5.0f}}) {
        const engine::Quat set = engine::Euler(euler);
        body.SetRotation(set);
        Frames(3);
        EXPECT_LT(engine::Angle(body.Rotation(), set), 0.01f) << euler.x;
    }
}

// All axes frozen: not a bit of motion, whatever gravity, impulses or other bodies do.
TEST_F(Motion, AFullyFrozenBodyDoesNotMoveAtAll) {
    engine::RigidBody& body = BoxBody("Drone", {1.5f, 2.25f, -3.1f}, {0.6f, 0.2f, 0.6f});
    body.GetTransform().SetEulerAngles({5.0f, 20.0f, 0.0f});
    const Vec3 position = body.Position();
    const engine::Quat rotation = body.Rotation();
    body.freeze = Freeze::All;
    engine::RigidBody& falling = BoxBody("Falling", {1.5f, 4.0f, -3.1f});
    for (int i = 0; i < 90; ++i) {
        body.AddImpulse({3.0f, 7.0f, -2.0f});
        body.AddTorqueImpulse({1.0f, -1.0f, 0.5f});
        Frame();
    }
    EXPECT_EQ(body.Position(), position);
    EXPECT_EQ(body.Rotation(), rotation);
    EXPECT_EQ(body.Velocity(), Vec3{0.0f});
    EXPECT_EQ(body.AngularVelocity(), Vec3{0.0f});
    EXPECT_GT(falling.Position().y, body.Position().y + 0.5f);  // it landed on the frozen one

    // Unfrozen, it falls again.
    body.freeze = Freeze::None;
    Frames(10);
    EXPECT_LT(body.Position().y, position.y - 0.1f);
}

TEST_F(Motion, FrozenAxesKeepTheirValuesWhileTheOthersMove) {
    engine::RigidBody& body = BoxBody("Drone", {0.5f, 10.0f, 0.25f});
    body.freeze = Freeze::PositionY | Freeze::PositionZ;
    body.SetVelocity({2.0f, 3.0f, 4.0f});
    Frames(30);
    EXPECT_EQ(body.Position().y, 10.0f);
    EXPECT_EQ(body.Position().z, 0.25f);
    EXPECT_NEAR(body.Position().x, 0.5f + 2.0f * 30 * h, 1e-4f);
    EXPECT_EQ(body.Velocity().y, 0.0f);
}

// Writing the transform (or the body's position) moves the body there and keeps its velocity.
TEST_F(Motion, TransformWritesTeleportTheBody) {
    engine::RigidBody& body = BoxBody("Drone", {0.0f, 100.0f, 0.0f});
    Frames(30);
    const float falling = body.Velocity().y;
    body.GetTransform().SetPosition({10.0f, 50.0f, -10.0f});
    Frame();
    EXPECT_NEAR(body.Position().y, 50.0f + (falling - 9.81f * h) * h, 1e-4f);
    EXPECT_EQ(body.Position().x, 10.0f);
    EXPECT_NEAR(body.Velocity().y, falling - 9.81f * h, 1e-4f);

    body.SetPosition({-4.0f, 20.0f, 4.0f});
    EXPECT_EQ(body.GetTransform().Position(), (Vec3{-4.0f, 20.0f, 4.0f}));
    Frame();
    EXPECT_NEAR(body.Position().y, 20.0f + body.Velocity().y * h, 1e-4f);
    EXPECT_EQ(body.Position().z, 4.0f);
}

// A kinematic body goes where its transform goes and ignores gravity, impulses and velocity
// writes; released, it starts at rest and falls.
TEST_F(Motion, AKinematicBodyFollowsItsTransformUntilReleased) {
    engine::RigidBody& rival = BoxBody("Rival", {0.0f, 20.0f, 0.0f});
    rival.isKinematic = true;
    rival.useGravity = false;
    rival.Object().AddComponent<Mover>(Vec3{0.0f, 0.0f, 0.5f});
    Frames(10);
    rival.AddImpulse({0.0f, 100.0f, 0.0f});
    rival.SetVelocity({0.0f, 100.0f, 0.0f});
    Frames(10);
    EXPECT_EQ(rival.Position().y, 20.0f);
    EXPECT_NEAR(rival.Position().z, 10.0f, 1e-5f);
    EXPECT_NEAR(rival.Velocity().z, 0.5f / h, 1e-2f);  // its motion, as Bullet saw it

    rival.Object().GetComponent<Mover>()->SetEnabled(false);
    rival.isKinematic = false;
    rival.useGravity = true;
    Frame();
    EXPECT_NEAR(rival.Velocity().y, -9.81f * h, 1e-5f);
    EXPECT_EQ(rival.Velocity().z, 0.0f);
    EXPECT_NEAR(rival.Position().y, 20.0f - 9.81f * h * h, 1e-5f);
}

// Before its set-up a body keeps the velocity it is given and starts with it.
TEST_F(Motion, AVelocityGivenBeforeSetUpIsTheStart) {
    engine::GameObject& drone = Box("Drone", {0.0f, 0.0f, 0.0f});
    engine::RigidBody& body = drone.AddComponent<engine::RigidBody>();
    body.useGravity = false;
    body.SetVelocity({0.0f, 0.0f, 6.0f});
    body.AddImpulse({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(body.Velocity(), (Vec3{0.0f, 3.0f, 6.0f}));
    Frame();
    ExpectNear(body.Position(), Vec3{0.0f, 3.0f, 6.0f} * h, 1e-5f, "first step");
}

}  // namespace
}  // namespace physics_test
