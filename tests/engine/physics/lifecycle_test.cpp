// Bodies through an object's life: built at set-up, their own for clones, rebuilt when parts
// change, gone with a scene load, and nothing left behind for a world that ends first.

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Vec3;
using Lifecycle = PhysicsTest;

TEST_F(Lifecycle, AClonedBodyIsItsOwn) {
    engine::RigidBody& original = BoxBody("Drone", {0.0f, 0.0f, -10.0f}, Vec3{0.5f});
    original.useGravity = false;
    original.Object().AddComponent<TriggerLog>(log);
    Box("Gate", {20.0f, 0.0f, 0.0f}, Vec3{4.0f}, true);
    Frame();
    EXPECT_EQ(world.BodyCount(), 2u);

    engine::GameObject& copy =
        scene.Clone(original.Object(), {20.0f, 0.0f, -10.0f}, engine::kIdentity);
    engine::RigidBody& clone = *copy.GetComponent<engine::RigidBody>();
    Frame();
    EXPECT_EQ(world.BodyCount(), 3u);
    clone.SetVelocity({0.0f, 0.0f, 30.0f});
    Frames(40);  // the clone flies through the gate; the original stays
    EXPECT_EQ(original.Velocity(), Vec3{0.0f});
    EXPECT_EQ(original.Position(), (Vec3{0.0f, 0.0f, -10.0f}));
    EXPECT_NEAR(clone.Position().z, 10.0f, 1e-3f);
    EXPECT_EQ(log, (Log{"Drone(Clone)<Gate"}));

    scene.Destroy(original.Object());
    Frame();
    EXPECT_EQ(world.BodyCount(), 2u);
    clone.AddImpulse({0.0f, 0.0f, -60.0f});
    Frame();
    EXPECT_NEAR(clone.Velocity().z, -30.0f, 1e-4f);
}

// A collider added later joins the object's body; the velocity survives the rebuild, and of
// the overlaps only the new collider's own is reported, not the one in progress again.
TEST_F(Lifecycle, AddingAColliderToAMovingBodyKeepsItsMotionAndOverlaps) {
    Box("Zone", {0.0f, 0.0f, 0.0f}, Vec3{40.0f}, true).AddComponent<TriggerLog>(log);
    engine::RigidBody& body = BoxBody("Drone", {0.0f, 0.0f, 0.0f}, Vec3{0.5f});
    body.useGravity = false;
    body.SetVelocity({1.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(log, (Log{"Zone<Drone"}));
    body.Object().AddComponent<engine::SphereCollider>(0.2f).center = {0.0f, 0.5f, 0.0f};
    Frames(3);
    EXPECT_EQ(body.Velocity(), (Vec3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(world.BodyCount(), 2u);  // still one body for the drone
    EXPECT_EQ(log, (Log{"Zone<Drone", "Zone<Drone"}));
    EXPECT_EQ(world.OverlapCount(), 2u);
}

TEST_F(Lifecycle, ASceneLoadLeavesNoBodiesBehind) {
    scene.SetBuilders({{0,
                        [](engine::Scene& s) {
                            engine::GameObject& gate = s.CreateObject("Gate");
                            gate.AddComponent<engine::BoxCollider>().isTrigger = true;
                            s.CreateObject("Drone").AddComponent<engine::SphereCollider>();
                            s.Find("Drone")->AddComponent<engine::RigidBody>().useGravity = false;
                        }},
                       {1, [](engine::Scene&) {}}});
    ASSERT_TRUE(scene.LoadNow(0));
    Frames(2);
    EXPECT_EQ(world.BodyCount(), 2u);
    EXPECT_EQ(world.OverlapCount(), 1u);
    ASSERT_TRUE(scene.LoadNow(1));
    Frame();
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_EQ(world.OverlapCount(), 0u);
    ASSERT_TRUE(scene.LoadNow(0));
    Frame();
    EXPECT_EQ(world.BodyCount(), 2u);
}

// Loading lets go of the old scene's bodies at once, not at the next step: a game that loads
// scene after scene never piles them up.
TEST_F(Lifecycle, ReloadingWithoutAStepInBetweenKeepsOneScenesBodies) {
    scene.SetBuilders({{0, [](engine::Scene& s) {
                            for (const char* name : {"Gate", "Tower", "Drone"})
                                s.CreateObject(name).AddComponent<engine::BoxCollider>();
                            s.Find("Drone")->AddComponent<engine::RigidBody>();
                        }}});
    for (int load = 0; load < 3; ++load) {
        ASSERT_TRUE(scene.LoadNow(0));
        scene.RunSetUps();
        EXPECT_EQ(world.BodyCount(), 3u) << "load " << load;
    }
}

// A world that ends before its scene leaves components that still work without physics.
TEST(LifecycleWithoutWorld, ComponentsOutliveTheWorld) {
    engine::Time time;
    engine::Random random;
    auto store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::RigidBody* body = nullptr;
    {
        engine::PhysicsWorld world{scene};
        EXPECT_EQ(services.Physics(), &world);
        engine::GameObject& drone = scene.CreateObject("Drone");
        drone.AddComponent<engine::BoxCollider>();
        body = &drone.AddComponent<engine::RigidBody>();
        scene.RunSetUps();
        body->SetVelocity({1.0f, 2.0f, 3.0f});
        EXPECT_EQ(body->Velocity(), (Vec3{1.0f, 2.0f, 3.0f}));
    }
    EXPECT_EQ(services.Physics(), nullptr);
    body->SetVelocity({4.0f, 5.0f, 6.0f});  // kept on the component
    EXPECT_EQ(body->Velocity(), (Vec3{4.0f, 5.0f, 6.0f}));
    body->Object().SetActive(false);
    scene.Destroy(body->Object());
    scene.EndFrame();
}

}  // namespace
}  // namespace physics_test
