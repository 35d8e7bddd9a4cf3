// Trigger notifications: once per overlap to every enabled component of both objects, after the
// step, never while the overlap lasts; a new one after leaving and coming back; none for objects
// switched off or destroyed, also by a handler of the same batch.

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Vec3;

struct PassCase {
    const char* name;
    bool kinematic;     // moved by its transform; otherwise by its velocity
    bool moverTrigger;  // the mover carries the trigger and the gate is solid
};

class Pass : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// A body crossing a gate 1 unit deep at a quarter unit per step overlaps it for several steps.
TEST_P(Pass, CrossingAGateIsReportedOnceToEveryComponentOfBothObjects) {
    const PassCase& c = GetParam();
    engine::GameObject& gate = Box("Gate", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 1.0f}, !c.moverTrigger);
    gate.SetTag("Taikinys");
    gate.AddComponent<TriggerLog>(log);
    gate.AddComponent<TriggerLog>(log);
    gate.AddComponent<TriggerLog>(log).SetEnabled(false);  // disabled: hears nothing

    engine::GameObject& drone = Box("Drone", {0.0f, 0.0f, -5.0f}, Vec3{0.5f}, c.moverTrigger);
    engine::RigidBody& body = drone.AddComponent<engine::RigidBody>();
    body.useGravity = false;
    if (c.kinematic) {
        body.isKinematic = true;
        drone.AddComponent<Mover>(Vec3{0.0f, 0.0f, 0.25f});
    } else {
        body.SetVelocity({0.0f, 0.0f, 15.0f});
    }
    std::string otherTag;
    drone.AddComponent<TriggerLog>(log).onTrigger = [&otherTag](TriggerLog&, engine::Collider& o) {
        otherTag = o.Object().Tag();
    };

    Frames(40);  // from z = -5 to z = 5
    // The gate's collider is older, so the gate hears first.
    EXPECT_EQ(log, (Log{"Gate<Drone", "Gate<Drone", "Drone<Gate"}));
    EXPECT_EQ(otherTag, "Taikinys");
    EXPECT_NEAR(drone.GetTransform().Position().z, 5.0f, 1e-3f);
    if (!c.kinematic) {
        EXPECT_EQ(body.Velocity(), (Vec3{0.0f, 0.0f, 15.0f}));  // nothing pushed it
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, Pass,
                         ::testing::Values(PassCase{"KinematicThroughTrigger", true, false},
                                           PassCase{"DynamicThroughTrigger", false, false},
                                           PassCase{"KinematicTriggerThroughSolid", true, true},
                                           PassCase{"DynamicTriggerThroughSolid", false, true}),
                         [](const auto& test) { return std::string{test.param.name}; });

class Revisit : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Revisit, StayingGivesNothingMoreAndComingBackIsANewStart) {
    Box("Gate", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, true).AddComponent<TriggerLog>(log);
    engine::RigidBody& body = BoxBody("Drone", {0.0f, 0.0f, -5.0f}, Vec3{0.5f});
    body.isKinematic = GetParam();
    body.useGravity = false;
    auto placeAndRun = [&](float z, int frames) {
        body.GetTransform().SetPosition({0.0f, 0.0f, z});
        Frames(frames);
    };
    placeAndRun(-5.0f, 2);
    EXPECT_TRUE(log.empty());
    placeAndRun(0.0f, 30);  // in, and staying
    EXPECT_EQ(log, (Log{"Gate<Drone"}));
    EXPECT_EQ(world.OverlapCount(), 1u);
    placeAndRun(5.0f, 5);  // out
    EXPECT_EQ(world.OverlapCount(), 0u);
    placeAndRun(0.5f, 5);  // in again
    EXPECT_EQ(log, (Log{"Gate<Drone", "Gate<Drone"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, Revisit, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Kinematic" : "Dynamic"; });

// What takes a gate out of the world before a body reaches it.
struct GoneCase {
    const char* name;
    void (*remove)(engine::Scene&, engine::GameObject& gate);
    void (*restore)(engine::GameObject& gate);  // nullptr: it does not come back
};

class Gone : public PhysicsTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(Gone, AGateOutOfTheWorldReportsNothingAndComesBackWhenSwitchedOn) {
    const GoneCase& c = GetParam();
    engine::GameObject& holder = scene.CreateObject("Track");
    engine::GameObject& gate = scene.CreateObject("Gate", &holder);
    gate.AddComponent<engine::BoxCollider>(Vec3{4.0f}).isTrigger = true;
    gate.AddComponent<TriggerLog>(log);
    engine::RigidBody& body = BoxBody("Drone", {0.0f, 0.0f, -10.0f}, Vec3{0.5f});
    body.useGravity = false;
    body.Object().AddComponent<TriggerLog>(log);
    Frame();
    EXPECT_EQ(world.BodyCount(), 2u);

    c.remove(scene, gate);
    EXPECT_EQ(world.BodyCount(), 1u);  // at once, not at the next step
    body.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Frames(5);
    EXPECT_TRUE(log.empty());
    if (!c.restore) return;
    c.restore(gate);
    Frames(2);
    EXPECT_EQ(log, (Log{"Gate<Drone", "Drone<Gate"}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Gone,
    ::testing::Values(
        GoneCase{"Destroyed", [](engine::Scene& s, engine::GameObject& g) { s.Destroy(g); },
                 nullptr},
        GoneCase{"ParentDestroyed",
                 [](engine::Scene& s, engine::GameObject& g) { s.Destroy(*g.Parent()); }, nullptr},
        GoneCase{"Deactivated", [](engine::Scene&, engine::GameObject& g) { g.SetActive(false); },
                 [](engine::GameObject& g) { g.SetActive(true); }},
        GoneCase{"ParentDeactivated",
                 [](engine::Scene&, engine::GameObject& g) { g.Parent()->SetActive(false); },
                 [](engine::GameObject& g) { g.Parent()->SetActive(true); }},
        GoneCase{
            "ColliderDisabled",
            [](engine::Scene&, engine::GameObject& g) {
                g.GetComponent<engine::Collider>()->SetEnabled(false);
            },
            [](engine::GameObject& g) { g.GetComponent<engine::Collider>()->SetEnabled(true); }},
        GoneCase{"MovedUnderAnInactiveParent",
                 [](engine::Scene& s, engine::GameObject& g) {
                     engine::GameObject& hidden = s.CreateObject("Hidden");
                     hidden.SetActive(false);
                     g.SetParent(&hidden);
                 },
                 [](engine::GameObject& g) { g.SetParent(nullptr); }}),
    [](const auto& test) { return std::string{test.param.name}; });

// Switched off and on between two steps while a body sits inside: it left and came back.
TEST_F(PhysicsTest, SwitchingAGateOffAndOnWhileInsideIsANewEntry) {
    engine::GameObject& gate = Box("Gate", {0.0f, 0.0f, 0.0f}, Vec3{4.0f}, true);
    gate.AddComponent<TriggerLog>(log);
    BoxBody("Drone", {0.0f, 0.0f, 0.0f}, Vec3{0.5f}).useGravity = false;
    Frames(3);
    EXPECT_EQ(log, (Log{"Gate<Drone"}));
    gate.SetActive(false);
    gate.SetActive(true);
    Frames(3);
    EXPECT_EQ(log, (Log{"Gate<Drone", "Gate<Drone"}));
}

// A body enters two gates in one step. When a handler destroys or hides one side, the rest of
// the batch says nothing more about it.
struct HandlerCase {
    const char* name;
    bool gateActs;  // gate A's handler acts on the drone; otherwise the drone's own handler
    bool destroy;   // destroys; otherwise switches the drone off
};

class Handler : public PhysicsTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(Handler, ThatRemovesAnObjectEndsItsNotificationsInTheBatch) {
    const HandlerCase& c = GetParam();
    engine::GameObject& a = Box("A", {-1.0f, 0.0f, 0.0f}, Vec3{2.0f}, true);
    Box("B", {1.0f, 0.0f, 0.0f}, Vec3{2.0f}, true).AddComponent<TriggerLog>(log);
    engine::RigidBody& body = BoxBody("Drone", {0.0f, 0.0f, -10.0f}, Vec3{0.5f});
    body.useGravity = false;
    const std::function<void(TriggerLog&, engine::Collider&)> act = [&c](TriggerLog&,
                                                                         engine::Collider& other) {
        engine::GameObject& drone = other.Object().Name() == "Drone"
                                        ? other.Object()
                                        : *other.Object().GetScene().Find("Drone");
        if (c.destroy) {
            drone.GetScene().Destroy(drone);
        } else {
            drone.SetActive(false);
        }
    };
    const std::function<void(TriggerLog&, engine::Collider&)> none;
    a.AddComponent<TriggerLog>(log).onTrigger = c.gateActs ? act : none;
    body.Object().AddComponent<TriggerLog>(log).onTrigger = c.gateActs ? none : act;
    Frame();
    body.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});  // inside both at once
    Frame();
    EXPECT_EQ(log, (c.gateActs ? Log{"A<Drone"} : Log{"A<Drone", "Drone<A"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, Handler,
                         ::testing::Values(HandlerCase{"GateDestroysDrone", true, true},
                                           HandlerCase{"GateHidesDrone", true, false},
                                           HandlerCase{"DroneDestroysItself", false, true},
                                           HandlerCase{"DroneHidesItself", false, false}),
                         [](const auto& test) { return std::string{test.param.name}; });

// Static colliders never meet one another, however their transforms move them; a trigger moved
// onto a body is found.
TEST_F(PhysicsTest, MovingATriggerByItsTransformFindsBodiesButNotStaticColliders) {
    engine::GameObject& gate = Box("Gate", {0.0f, 0.0f, 20.0f}, Vec3{2.0f}, true);
    gate.AddComponent<TriggerLog>(log);
    Box("Rock", {0.0f, 0.0f, 0.0f});
    BoxBody("Drone", {10.0f, 0.0f, 0.0f}, Vec3{0.5f}).useGravity = false;
    Frame();
    gate.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_TRUE(log.empty());
    gate.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(log, (Log{"Gate<Drone"}));
}

}  // namespace
}  // namespace physics_test
