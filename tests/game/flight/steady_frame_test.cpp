// A steady frame of free flight allocates nothing: the drone flying under the flight model, its
// rotors spinning and the battery counting, through the whole frame with its physics.

#include <gtest/gtest.h>

#include "counting_allocator.h"
#include "engine/physics/physics.h"
#include "flight_fixture.h"
#include "game/core/stored_keys.h"
#include "game/flight/battery_manager.h"
#include "game/flight/flight_body.h"
#include "game/flight/flight_parameters.h"
#include "game/flight/rotate_rotor.h"

namespace flight_test {
namespace {

// Flies forward in a wide circle, climbing and descending in turn.
class CirclingPilot : public engine::Component {
public:
    // The rigid body has to be on the drone with its drag already set, because the flight
    // parameters are worked out from the body's own drag and mass. That is why the test adds this
    // component after the body.
    void SetUp() override {
        body = Object().GetComponent<engine::RigidBody>();
        velkor::flight::ApplyFlightParameters(
            model, velkor::flight::FlightParametersForLevels({5, 5, 5, 5}, body->drag, body->mass));
        model.upSens = model.downSens = model.movSens = model.yawSens = 0.8f;
        model.droneControlActive = model.stabilizavimasActive = true;
    }
    void Update() override {
        // Integer division splits the flight into blocks of 120 frames: 0 to 119 climb, 120 to 239
        // descend, 240 climbs again. The 600 measured frames span five block lengths, so both
        // directions are counted.
        const bool climbing = (Platform().GetTime().FrameCount() / 120) % 2 == 0;
        model.PlayerMove(0.7f, -1.0f, -1.0f, 0.2f, climbing ? 0.5f : -1.0f, climbing ? -1.0f : 0.5f,
                         0.3f, -1.0f);
        velkor::flight::FlyFrame(model, *body, Platform(), nullptr);
        velkor::flight::LimitFlightForce(model, *body);
    }
    void PhysicsStep() override { velkor::flight::FlyPhysicsStep(model, *body, Platform()); }

    velkor::flight::FlightModel model;
    engine::RigidBody* body = nullptr;
};

TEST(SteadyFrame, FreeFlightAllocatesNothing) {
    Stage stage;
    stage.store->SetInt(velkor::keys::kCurrentDrone, 1);
    // The battery key is kept per drone, so its index has to match the current drone stored on the
    // line above.
    stage.store->SetInt(velkor::keys::DroneBattery(1), 10);
    engine::GameObject& drone = stage.scene.CreateObject("drone1");
    drone.GetTransform().SetPosition({0.0f, 100.0f, 0.0f});
    drone.AddComponent<engine::BoxCollider>(engine::Vec3{1.0f, 0.3f, 1.0f});
    auto& body = drone.AddComponent<engine::RigidBody>();
    body.drag = 1.4f;
    body.angularDrag = 5.0f;
    drone.AddComponent<CirclingPilot>();
    for (int k = 1; k <= 4; ++k)
        stage.scene.CreateObject("RotorMotion" + std::to_string(k) + "Djee", &drone)
            .AddComponent<velkor::flight::RotateRotor>();
    auto& battery =
        stage.scene.CreateObject("GameManager").AddComponent<velkor::flight::BatteryManager>();
    // These frames let the components set up and start flying before the timer is started.
    stage.Frames(60);
    battery.StartTimer();
    stage.Frames(120);  // warm-up

    // The baseline is taken after the warm-up, so one-time allocations of the first frames stay
    // out of the difference.
    const std::size_t before = velkor_test::AllocationCount();
    stage.Frames(600);
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u);
    // A scene in which nothing ran would also allocate nothing, so the battery must still be
    // counting and the drone must have moved over 10 units from its start.
    EXPECT_TRUE(battery.batteryCounterEnabled);
    EXPECT_GT(engine::Distance(body.Position(), {0.0f, 100.0f, 0.0f}), 10.0f);  // it did fly
}

}  // namespace
}  // namespace flight_test
