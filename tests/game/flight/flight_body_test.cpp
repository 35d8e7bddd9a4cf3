// The flight model flying a real rigid body through the main loop's frame: hovering holds the
// height, forward flight leans nose-down and goes forward, yaw turns, the altitude limit holds a
// climbing drone under it, a drone out of control falls, and only then can it be spun over; on
// the ground only the yaw command turns it.

#include "game/flight/flight_body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "flight_fixture.h"
#include "vec_expect.h"

namespace flight_test {
namespace {

using engine::Vec3;
using velkor::flight::FlightModel;
using velkor_test::ExpectVecNear;

constexpr float kOff = -1.0f;

// Flies its object's body with a flight model, in the session's order: the commands and the
// force in the frame, the tilt and impulses in every physics step.
class Pilot : public engine::Component {
public:
    void SetUp() override { body = Object().GetComponent<engine::RigidBody>(); }
    void Update() override {
        model.PlayerMove(commands);
        velkor::flight::FlyFrame(model, *body, Platform(), rotors);
        velkor::flight::LimitFlightForce(model, *body);
    }
    void PhysicsStep() override { velkor::flight::FlyPhysicsStep(model, *body, Platform()); }
    void Command(velkor::FlightCommand which, float value) { commands[which] = value; }

    FlightModel model;
    velkor::FlightCommands commands;  // every command off
    engine::RigidBody* body = nullptr;
    engine::AudioSource* rotors = nullptr;
};

class FlightBodyTest : public StageTest {
protected:
    FlightBodyTest() {
        pilot = &AddDrone("drone1", {0.0f, 50.0f, 0.0f});
        body = pilot->body;
    }
    // A drone under control at `position`, hovering once it runs.
    Pilot& AddDrone(const char* name, const Vec3& position) {
        engine::GameObject& drone = scene.CreateObject(name);
        drone.GetTransform().SetPosition(position);
        drone.AddComponent<engine::BoxCollider>(Vec3{1.0f, 0.3f, 1.0f});
        engine::RigidBody& rigid = drone.AddComponent<engine::RigidBody>();
        rigid.mass = 1.5f;
        rigid.drag = 1.4f;
        rigid.angularDrag = 5.0f;
        Pilot& added = drone.AddComponent<Pilot>();
        added.body = &rigid;
        FlightModel& m = added.model;
        m.droneControlActive = m.stabilizavimasActive = true;
        m.judejimoJega = m.kilimoJega = 186.0f;
        m.leidimosiJega = -186.0f + 80.0f * 1.4f * 1.5f;
        m.apsisukimoJega = 5.24f;
        m.apsisukimoKoefZingsnis = 0.041f;
        m.akseleracijosZingsnisIPrieki = 0.09f;
        m.akseleracijosZingsnisKilimo = m.akseleracijosZingsnisLeidimosi = 0.105f;
        m.aukscioRibojimasAktualus = 60.0f;
        m.upSens = m.downSens = m.movSens = m.yawSens = 0.8f;
        return added;
    }
    void Command(velkor::FlightCommand which, float value) { pilot->Command(which, value); }

    engine::RigidBody* body = nullptr;
    Pilot* pilot = nullptr;
};

TEST_F(FlightBodyTest, AnIdleDroneHoldsItsHeightAtTheFrameRateOfThePhysics) {
    engine::AudioSource& rotors = body->Object().AddComponent<engine::AudioSource>();
    pilot->rotors = &rotors;
    // The first physics step comes before the first frame's force: the drone starts with a
    // small sag, which the brake on falling and the drag take out.
    RunFor(3.0f);
    const float settled = body->Position().y;
    EXPECT_GT(settled, 49.9f);
    RunFor(5.0f);
    EXPECT_NEAR(body->Position().y, settled, 0.002f);
    EXPECT_LT(engine::Magnitude(body->Velocity()), 0.001f);
    ExpectVecNear(pilot->model.forceKilimoActual, {0.0f, 9.81f * 1.5f, 0.0f}, 1e-3f, "hover");
    EXPECT_FLOAT_EQ(rotors.pitch, 0.84f);
}

// The force and the yaw torque are scaled by the physics step, not by the frame time, so the
// hover holds and the turn rate stays the same whatever the frame rate.
TEST_F(FlightBodyTest, TheHoverHoldsForHalfAMinuteAtSixtyAndAtThirtyFramesASecond) {
    for (const float frame : {1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(1.0f / frame);
        body->SetPosition({0.0f, 50.0f, 0.0f});
        body->SetVelocity(Vec3{0.0f});
        RunFor(2.0f, frame);
        float low = body->Position().y, high = low;
        for (int i = 0; i < static_cast<int>(30.0f / frame); ++i) {
            Frame(frame);
            low = std::min(low, body->Position().y);
            high = std::max(high, body->Position().y);
        }
        EXPECT_GT(low, 49.8f);
        EXPECT_LT(high, 50.2f);
    }
}

// Once the yaw ramp is full, the drone spins at the same rate at either frame rate.
TEST_F(FlightBodyTest, TheYawRateDoesNotDependOnTheFrameRate) {
    Command(velkor::FlightCommand::YawLeft, 1.0f);
    float spin[2];
    for (int i = 0; i < 2; ++i) {
        const float frame = i == 0 ? 1.0f / 60.0f : 1.0f / 30.0f;
        body->SetRotation(engine::kIdentity);
        body->SetAngularVelocity(Vec3{0.0f});
        RunFor(3.0f, frame);
        spin[i] = body->AngularVelocity().y;
    }
    EXPECT_LT(spin[0], -0.1f);  // turning left
    EXPECT_NEAR(spin[1], spin[0], 0.02f * std::fabs(spin[0]));
}

TEST_F(FlightBodyTest, ForwardFlightLeansNoseDownAndGoesForward) {
    Command(velkor::FlightCommand::Forward, 1.0f);
    RunFor(2.0f);
    const Vec3 nose = body->GetTransform().Forward();
    EXPECT_LT(nose.y, -0.3f);              // leaning into the flight
    EXPECT_GT(body->Position().z, 10.0f);  // and moving along its nose's heading
    EXPECT_NEAR(body->Position().x, 0.0f, 0.1f);
    EXPECT_NEAR(body->Position().y, 50.0f, 0.5f);  // the hover holds while flying forward
}

TEST_F(FlightBodyTest, YawLeftTurnsTheNoseLeft) {
    Command(velkor::FlightCommand::YawLeft, 1.0f);
    RunFor(1.0f);
    const Vec3 nose = body->GetTransform().Forward();
    EXPECT_LT(nose.x, -0.05f);  // turned from +z towards -x
    Command(velkor::FlightCommand::YawLeft, kOff);
    Command(velkor::FlightCommand::Forward, 1.0f);
    RunFor(1.0f);
    EXPECT_LT(body->Position().x, -0.5f);  // the force follows the yaw
}

TEST_F(FlightBodyTest, AClimbingDroneSinksBackUnderTheAltitudeLimitAndClimbsAgain) {
    Command(velkor::FlightCommand::Climb, 0.3f);
    int crossingsUp = 0, crossingsDown = 0;
    float highest = 0.0f;
    bool above = false;
    for (int frame = 0; frame < 900; ++frame) {
        Frame();
        const float y = body->Position().y;
        highest = std::max(highest, y);
        if (!above && y >= 60.0f) ++crossingsUp;
        if (above && y < 60.0f) ++crossingsDown;
        above = y >= 60.0f;
    }
    EXPECT_GE(crossingsUp, 2);  // up through the limit, back under it, and up again
    EXPECT_GE(crossingsDown, 1);
    EXPECT_LT(highest, 70.0f);
    EXPECT_GT(body->Position().y, 50.0f);
}

TEST_F(FlightBodyTest, ADroneOutOfControlFallsAndKeepsItsTilt) {
    Command(velkor::FlightCommand::Forward, 1.0f);
    RunFor(0.5f);
    const float tilt = pilot->model.rotationForwardActual;
    pilot->model.droneControlActive = pilot->model.stabilizavimasActive = false;
    const float height = body->Position().y;
    RunFor(1.0f);
    EXPECT_LT(body->Position().y, height - 2.0f);
    EXPECT_EQ(pilot->model.rotationForwardActual, tilt);
}

// While the model sets the tilt, nothing may spin the drone about its horizontal axes (a contact
// pushing one corner would, and the next tilt write would throw the spin away instead of the
// drone answering the push); a yaw spin stays. Out of control, it tumbles.
TEST_F(FlightBodyTest, OnlyADroneOutOfControlCanBeSpunAboutItsHorizontalAxes) {
    RunFor(0.5f);
    body->SetAngularVelocity({3.0f, 0.5f, 2.0f});
    Frame();
    EXPECT_EQ(body->AngularVelocity().x, 0.0f);
    EXPECT_EQ(body->AngularVelocity().z, 0.0f);
    EXPECT_GT(body->AngularVelocity().y, 0.4f);
    EXPECT_GT(body->GetTransform().Up().y, 0.9999f);

    pilot->model.droneControlActive = pilot->model.stabilizavimasActive = false;
    Frame();
    body->SetAngularVelocity({3.0f, 0.5f, 2.0f});
    RunFor(0.2f);
    EXPECT_GT(body->AngularVelocity().x, 1.0f);
    EXPECT_LT(body->GetTransform().Up().y, 0.95f);
}

// On the ground, pressed onto it with descend, only the yaw command turns a drone under control:
// it turns exactly as far as its twin in the air, the ground's friction holding it back not at
// all. Out of control (a crash) the ground takes hold of a spinning drone like anything else.
TEST_F(FlightBodyTest, OnTheGroundOnlyTheYawCommandTurnsADroneUnderControl) {
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({0.0f, 49.35f, 0.0f});  // its top under the drone's box
    ground.AddComponent<engine::BoxCollider>(Vec3{40.0f, 1.0f, 40.0f});
    Pilot& twin = AddDrone("drone2", {100.0f, 50.0f, 0.0f});
    for (Pilot* p : {pilot, &twin}) {
        p->Command(velkor::FlightCommand::Descend, 1.0f);
        p->Command(velkor::FlightCommand::YawLeft, 1.0f);
    }
    RunFor(1.0f);
    EXPECT_NEAR(body->Position().y, 50.0f, 0.05f) << "on the ground";
    const float turned = FlightModel::GetActualAngle(velkor::flight::BodyYaw(*body));
    EXPECT_LT(turned, -20.0f);
    EXPECT_NEAR(turned, FlightModel::GetActualAngle(velkor::flight::BodyYaw(*twin.body)), 0.01f);

    for (Pilot* p : {pilot, &twin}) {
        p->model.droneControlActive = p->model.stabilizavimasActive = false;
        p->body->SetAngularVelocity({0.0f, 3.0f, 0.0f});
    }
    RunFor(0.2f);
    EXPECT_LT(body->AngularVelocity().y, 0.75f * twin.body->AngularVelocity().y)
        << "the ground's friction slows the crashed drone's spin";
}

}  // namespace
}  // namespace flight_test
