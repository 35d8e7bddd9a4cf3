// The flight model on its own: commands, ramps, the hover hold, the altitude limit, pair
// priorities, yaw, the rotor pitch, the force cap and the tilt of the physics step.

#include "game/flight/flight_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vec_expect.h"

namespace flight_test {
namespace {

using engine::Vec3;
using velkor::flight::FlightFrameInput;
using velkor::flight::FlightModel;
using velkor::flight::FlightPhysicsInput;
using velkor::flight::FlightPhysicsOutput;
using velkor_test::ExpectVecNear;

// PlayerMove takes a negative strength as "command off", so -1 switches a command off without
// touching the strength its pair last had.
constexpr float kOff = -1.0f;
constexpr float kG = 9.81f;

// A drone at speed and acceleration level 1, every sensitivity 1, level and at rest at 10 m.
class FlightModelTest : public ::testing::Test {
protected:
    // These numbers are what the expected values below are built from: 186 for full forward or
    // climb, 5.24 for yaw, and growth per frame of 0.09 (forward), 0.105 (climb and descend) and
    // 0.041 (yaw).
    FlightModelTest() {
        // Both flags matter: without droneControlActive neither FrameStep nor PhysicsStep acts,
        // and without stabilizavimasActive the hover hold gives no lift.
        model.droneControlActive = true;
        model.stabilizavimasActive = true;
        model.judejimoJega = 186.0f;
        model.kilimoJega = 186.0f;
        // Comes to -186 + 112 = -74; the negative sign is what makes descend push down.
        model.leidimosiJega = -186.0f + 80.0f * 1.4f;
        model.apsisukimoJega = 5.24f;
        model.apsisukimoKoefZingsnis = 0.041f;
        model.akseleracijosZingsnisIPrieki = 0.09f;
        model.akseleracijosZingsnisKilimo = 0.105f;
        model.akseleracijosZingsnisLeidimosi = 0.105f;
        // Far above the 10 m start, so the limit plays no part unless a test raises the body
        // itself.
        model.aukscioRibojimasAktualus = 400.0f;
        model.upSens = model.downSens = model.movSens = model.yawSens = 1.0f;
        body.position = {0.0f, 10.0f, 0.0f};
        body.mass = 1.0f;
        body.gravity = {0.0f, -kG, 0.0f};
    }

    // Sets all eight commands at once, in the pairs forward/back, left/right, up/down and yaw
    // left/yaw right, so whatever a call passes as kOff is released.
    void Move(float f, float b, float l, float r, float up, float down, float yl, float yr) {
        model.PlayerMove(f, b, l, r, up, down, yl, yr);
    }
    // `count` frames with the same commands, then the force cap at yaw `yaw`.
    void Frames(int count, float yaw = 0.0f) {
        // FrameStep builds the forces in the drone's own frame from the ramps; LimitForce then
        // caps them, turns the horizontal part by the yaw (in degrees) and writes the capped parts
        // back. Tests that need the uncapped vector call FrameStep alone.
        for (int i = 0; i < count; ++i) {
            model.FrameStep(body);
            model.LimitForce(yaw);
        }
    }

    FlightModel model;
    FlightFrameInput body;
};

TEST(FlightAngles, GetActualAngleBringsAnglesIntoHalfTurns) {
    struct Case {
        float in, out;
    };
    // Whole turns are taken off until the angle fits: 725 - 720 = 5 and 540 - 360 = 180. Both ends
    // of the range stay as they are, so -180 is not turned into 180.
    for (const Case c : {Case{190, -170},
                         {-190, 170},
                         {360, 0},
                         {-180, -180},
                         {180, 180},
                         {540, 180},
                         {0, 0},
                         {-360, 0},
                         {725, 5},
                         {30, 30},
                         {-30, -30}}) {
        EXPECT_FLOAT_EQ(FlightModel::GetActualAngle(c.in), c.out) << c.in;
    }
    // The table can't see this, since EXPECT_FLOAT_EQ takes -0 and 0 as equal: a full negative
    // turn must come out as positive zero.
    EXPECT_FALSE(std::signbit(FlightModel::GetActualAngle(-360.0f)));
}

// --- Commands ------------------------------------------------------------------------------------

TEST_F(FlightModelTest, PlayerMoveSwitchesEachCommandAndKeepsTheStrengthOfOffCommands) {
    // A different strength for each pair, so a value stored in the wrong pair's field would show.
    Move(0.7f, kOff, 0.3f, kOff, 0.6f, kOff, 0.2f, kOff);
    EXPECT_TRUE(model.applyForwardForce);
    EXPECT_FALSE(model.applyBackwardForce);
    EXPECT_TRUE(model.applyLeftForce);
    EXPECT_FALSE(model.applyRightForce);
    EXPECT_TRUE(model.applyKilimoForce);
    EXPECT_FALSE(model.applyLeidimosiForce);
    EXPECT_TRUE(model.applyRotationLeft);
    EXPECT_FALSE(model.applyRotationRight);
    EXPECT_FLOAT_EQ(model.jautrumoKoef, 0.7f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefISonus, 0.3f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefKilimo, 0.6f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefSukimo, 0.2f);

    // Off (negative, or not a number at all) leaves every strength as it was.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Infinity has to be tested apart from NaN: it is positive, so a plain "not negative" check
    // would switch the command on.
    const float inf = std::numeric_limits<float>::infinity();
    Move(kOff, nan, -0.5f, inf, kOff, kOff, nan, kOff);
    EXPECT_FALSE(model.applyForwardForce || model.applyBackwardForce || model.applyLeftForce ||
                 model.applyRightForce || model.applyKilimoForce || model.applyLeidimosiForce ||
                 model.applyRotationLeft || model.applyRotationRight);
    EXPECT_FLOAT_EQ(model.jautrumoKoef, 0.7f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefISonus, 0.3f);

    // Both of a pair on: the second one's strength.
    Move(0.9f, 0.4f, 0.8f, 0.1f, 0.5f, 0.25f, 0.6f, 0.35f);
    EXPECT_FLOAT_EQ(model.jautrumoKoef, 0.4f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefISonus, 0.1f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefKilimo, 0.25f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefSukimo, 0.35f);
}

// Uses the second command of each pair, which shares its strength field with the first: back
// writes the same jautrumoKoef that forward does. The PlayerNot calls take no strength and clear
// the flag.
TEST_F(FlightModelTest, SingleCommandOperationsSwitchOneCommand) {
    model.PlayerMoveBackward(0.5f);
    model.PlayerMoveRight(0.25f);
    model.PlayerLand(0.75f);
    model.PlayerRotateRight(0.125f);
    EXPECT_TRUE(model.applyBackwardForce && model.applyRightForce && model.applyLeidimosiForce &&
                model.applyRotationRight);
    EXPECT_FLOAT_EQ(model.jautrumoKoef, 0.5f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefISonus, 0.25f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefKilimo, 0.75f);
    EXPECT_FLOAT_EQ(model.jautrumoKoefSukimo, 0.125f);
    model.PlayerNotMoveBackward();
    model.PlayerNotMoveRight();
    model.PlayerNotLand();
    model.PlayerNotRotateRight();
    EXPECT_FALSE(model.applyBackwardForce || model.applyRightForce || model.applyLeidimosiForce ||
                 model.applyRotationRight);
}

// --- Ramps ---------------------------------------------------------------------------------------

TEST_F(FlightModelTest, RampGrowsByItsStepOvershootsOnceThenSettlesAndDropsAtOnce) {
    model.movSens = 0.5f;  // step 0.09 × 0.5
    Move(1.0f, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
    float expected = 0.0f;
    int frames = 0;
    // The ramp adds a full step while it is below the strength and is not clamped on the way, so
    // it ends above 1: 22 × 0.045 = 0.99, then 1.035.
    while (expected < 1.0f) {
        expected += 0.045f;
        // FrameStep without LimitForce, because the cap would cut full forward to about 176.7 and
        // hide the plain ramp × 186 checked here.
        model.FrameStep(body);
        ++frames;
        ASSERT_NEAR(model.akseleracijaAktualIPrieki, expected, 1e-4f) << "frame " << frames;
        EXPECT_NEAR(model.judejimoIpriekiVektorius.z, expected * 186.0f, 0.02f);
    }
    EXPECT_EQ(frames, 23);  // 22 steps reach 0.99, the 23rd overshoots
    EXPECT_LT(model.akseleracijaAktualIPrieki - 1.0f, 0.045f);
    // Once above the strength, the ramp is set to it on the next frame, so the overshoot of 0.035
    // lasts a single frame.
    model.FrameStep(body);
    EXPECT_FLOAT_EQ(model.akseleracijaAktualIPrieki, 1.0f);

    // A lower strength is the same case as an overshoot: the ramp is above its target, so it goes
    // from 1 to 0.3 in one frame instead of stepping down, giving 0.3 × 186 = 55.8.
    Move(0.3f, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
    model.FrameStep(body);
    EXPECT_FLOAT_EQ(model.akseleracijaAktualIPrieki, 0.3f);
    EXPECT_FLOAT_EQ(model.judejimoIpriekiVektorius.z, 0.3f * 186.0f);

    // Released: the ramp starts from nothing again.
    Move(kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
    model.FrameStep(body);
    EXPECT_EQ(model.akseleracijaAktualIPrieki, 0.0f);
    EXPECT_EQ(model.judejimoIpriekiVektorius, Vec3{0.0f});
}

// --- Vertical ------------------------------------------------------------------------------------

TEST_F(FlightModelTest, IdleDroneHoldsItsWeightWithNoOtherForce) {
    // A mass other than 1 shows that the hold scales with it: 9.81 × 2.5 = 24.525.
    body.mass = 2.5f;
    Frames(3);
    ExpectVecNear(model.forceKilimoActual, {0.0f, kG * 2.5f, 0.0f}, 1e-4f, "hover");
    ExpectVecNear(model.forceForwardActual, Vec3{0.0f}, 0.0f, "horizontal");
    EXPECT_FLOAT_EQ(model.apsisukimoKiekisActual, 0.0f);
    EXPECT_FLOAT_EQ(model.GetRotorPitch(), 0.84f);
    // The ramps wait so that a climb or descent acts at full strength from its first frame.
    EXPECT_FLOAT_EQ(model.akseleracijaAktualKilimo, 41.0f);
    EXPECT_FLOAT_EQ(model.akseleracijaAktualLeidimosi, 1.0f);
}

TEST_F(FlightModelTest, HoverHoldBrakesAFallButNotAClimb) {
    // The hold adds the falling speed to gravity before multiplying by the mass: (3 + 9.81) × 2 =
    // 25.62. The sideways speed of 4 must not enter the vertical force.
    body.mass = 2.0f;
    body.velocity = {4.0f, -3.0f, 0.0f};
    Frames(1);
    EXPECT_NEAR(model.forceKilimoActual.y, (3.0f + kG) * 2.0f, 1e-4f);
    // A climbing speed is not subtracted, so the lift stays at the weight, 19.62, and never turns
    // into a push down.
    body.velocity = {0.0f, 5.0f, 0.0f};
    Frames(1);
    EXPECT_NEAR(model.forceKilimoActual.y, kG * 2.0f, 1e-4f);
}

TEST_F(FlightModelTest, HoverHoldNeedsAnUprightDroneAndStabilisation) {
    struct Case {
        Vec3 euler;
        bool stabilised;
        bool holds;
    };
    // The hold survives a tilt of 89° and is lost at rolls of -100° and 120°, where the drone is
    // past lying on its side. The yaw of 200° in the first case must not count as a tilt. The last
    // case is level, so its zero comes from the missing stabilisation alone.
    for (const Case c :
         {Case{{30.0f, 200.0f, -30.0f}, true, true}, Case{{0.0f, 0.0f, 120.0f}, true, false},
          Case{{0.0f, 0.0f, -100.0f}, true, false}, Case{{89.0f, 0.0f, 0.0f}, true, true},
          Case{{0.0f, 0.0f, 0.0f}, false, false}}) {
        body.rotation = engine::Euler(c.euler);
        model.stabilizavimasActive = c.stabilised;
        Frames(1);
        EXPECT_NEAR(model.forceKilimoActual.y, c.holds ? kG : 0.0f, 1e-4f)
            << c.euler.x << " " << c.euler.z << " " << c.stabilised;
    }
}

TEST_F(FlightModelTest, NoGravityMeansNothingToHold) {
    // With the body at rest there is no fall to brake either, so the result is exactly zero rather
    // than a small remainder.
    body.gravity = Vec3{0.0f};
    Frames(1);
    EXPECT_EQ(model.forceKilimoActual, Vec3{0.0f});
}

TEST_F(FlightModelTest, ClimbForceFollowsItsStrengthButNeverFallsBelowTheFloor) {
    struct Case {
        float strength;
        float force;
    };
    // Strength × 186 with a floor of 41: 0.2 gives 37.2 and 0.22 gives 40.92, both raised to 41,
    // while 0.5 gives 93 and is left alone.
    for (const Case c : {Case{0.2f, 41.0f}, {0.22f, 41.0f}, {0.5f, 93.0f}, {1.0f, 186.0f}}) {
        // An idle frame between cases parks the climb ramp high again. Without it, each case would
        // grow from the strength of the case before and miss its expected force on the first
        // frame.
        Move(kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
        Frames(1);
        Move(kOff, kOff, kOff, kOff, c.strength, kOff, kOff, kOff);
        Frames(1);  // from the hover hold: full strength at once
        EXPECT_NEAR(model.forceKilimoActual.y, c.force, 1e-3f) << c.strength;
    }
}

TEST_F(FlightModelTest, ClimbingAtOrAboveTheAltitudeLimitGivesNoVerticalForce) {
    Frames(1);  // hovering first: the climb then acts at full strength at once
    Move(kOff, kOff, kOff, kOff, 1.0f, kOff, kOff, kOff);
    // The limit is inclusive: exactly 400 already cuts the force. The hover hold doesn't step in
    // either, so gravity is left to bring the drone back down.
    for (const float height : {400.0f, 450.0f}) {
        body.position.y = height;
        Frames(1);
        EXPECT_EQ(model.forceKilimoActual.y, 0.0f) << height;
    }
    // The ramp is kept while the force is cut, so just below the limit the full 186 is back in one
    // frame.
    body.position.y = 399.9f;
    Frames(1);
    EXPECT_NEAR(model.forceKilimoActual.y, 186.0f, 1e-3f);
}

TEST_F(FlightModelTest, DescentPushesDownByItsRamp) {
    // From a standstill the ramp grows from nothing; after a hover it starts at full strength.
    Move(kOff, kOff, kOff, kOff, kOff, 0.5f, kOff, kOff);
    // The first frame gives one step of the ramp: 0.105 × -74 = -7.77. The strength of 0.5 is only
    // the ramp's target and is not multiplied in as well.
    Frames(1);
    EXPECT_NEAR(model.forceKilimoActual.y, 0.105f * (-186.0f + 112.0f), 1e-3f);
    Move(kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
    // One hovering frame parks the descend ramp at 1, so the next command drops straight to 0.5
    // and gives 0.5 × -74 = -37.
    Frames(1);
    Move(kOff, kOff, kOff, kOff, kOff, 0.5f, kOff, kOff);
    Frames(1);
    EXPECT_NEAR(model.forceKilimoActual.y, 0.5f * (-186.0f + 112.0f), 1e-3f);
}

// --- Pair priorities, yaw and the rotor pitch
// -----------------------------------------------------

TEST_F(FlightModelTest, OfBothCommandsOfAPairTheFirstActs) {
    // Forward over back, with the strength of back (the second of the pair).
    Move(0.9f, 0.4f, kOff, kOff, kOff, kOff, kOff, kOff);
    Frames(20);
    EXPECT_NEAR(model.judejimoIpriekiVektorius.z, 0.4f * 186.0f, 1e-3f);
    // Right over left.
    Move(kOff, kOff, 0.5f, 0.5f, kOff, kOff, kOff, kOff);
    Frames(20);
    EXPECT_NEAR(model.judejimoIDesneVektorius.x, 0.5f * 186.0f, 1e-3f);
    // Climb over descend.
    Move(kOff, kOff, kOff, kOff, 1.0f, 1.0f, kOff, kOff);
    // One frame is enough because the frames before had no vertical command, which left the climb
    // ramp parked above 1.
    Frames(1);
    EXPECT_NEAR(model.forceKilimoActual.y, 186.0f, 1e-3f);

    FlightPhysicsOutput out;
    Move(0.9f, 0.4f, 0.5f, 0.5f, kOff, kOff, kOff, kOff);
    // No frame step is needed first: the tilt follows the command flags that Move has just set,
    // and must pick the same winners as the forces do.
    for (int i = 0; i < 600; ++i)
        model.PhysicsStep(FlightPhysicsInput{}, out);
    EXPECT_NEAR(model.rotationForwardActual, 30.0f, 0.01f);  // forward's lean
    EXPECT_NEAR(model.rotationRightActual, -30.0f, 0.01f);   // right's lean
}

// Yaw torque is force × physics step length × strength × ramp, negative to the left and positive
// to the right. Each side has its own ramp.
TEST_F(FlightModelTest, YawLeftWinsAndReleasingItTurnsRightWithTheRampRightHad) {
    const float dt = body.stepLength;
    auto torque = [&](float ramp) { return 5.24f * dt * 1.0f * ramp; };
    Move(kOff, kOff, kOff, kOff, kOff, kOff, kOff, 1.0f);
    Frames(3);
    EXPECT_NEAR(model.apsisukimoKiekisActual, torque(3 * 0.041f), 1e-6f);

    Move(kOff, kOff, kOff, kOff, kOff, kOff, 1.0f, 1.0f);  // left pressed, right still held
    Frames(2);
    EXPECT_NEAR(model.apsisukimoKiekisActual, -torque(2 * 0.041f), 1e-6f);
    // While left wins, right's ramp is frozen at 0.123, neither growing nor cleared, because the
    // right command is still on.
    EXPECT_NEAR(model.apsisukimoKoefActualIDesne, 3 * 0.041f, 1e-6f);

    Move(kOff, kOff, kOff, kOff, kOff, kOff, kOff, 1.0f);  // left released
    // Right carries on from the frozen value: 0.123 + 0.041 = 0.164. A ramp is cleared when its
    // command is off, as the last part checks.
    Frames(1);
    EXPECT_NEAR(model.apsisukimoKiekisActual, torque(4 * 0.041f), 1e-6f);

    Move(kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
    Frames(1);
    EXPECT_EQ(model.apsisukimoKiekisActual, 0.0f);
    EXPECT_EQ(model.apsisukimoKoefActualIDesne, 0.0f);
    EXPECT_EQ(model.apsisukimoKoefActualIKaire, 0.0f);
}

// Unlike the forward ramp, this one heads for 1 whatever the strength, and it stays where it
// overshot: 0.41, 0.82, 1.23 and no further. The strength of 0.5 is multiplied into the torque
// separately.
TEST_F(FlightModelTest, YawRampStopsGrowingOnceItReachesOne) {
    model.yawSens = 10.0f;  // 0.41 a frame
    Move(kOff, kOff, kOff, kOff, kOff, kOff, 0.5f, kOff);
    Frames(10);
    EXPECT_NEAR(model.apsisukimoKoefActualIKaire, 3 * 0.41f, 1e-5f);
    EXPECT_NEAR(model.apsisukimoKiekisActual, -5.24f * body.stepLength * 0.5f * 1.23f, 1e-6f);
}

// The pitch is 0.84 plus 0.035 for each pair with a command on. A pair counts once even with both
// commands on, so the third row has two groups and gives 0.91; all four give 0.98.
TEST_F(FlightModelTest, RotorPitchRisesByOneStepPerActiveGroup) {
    const float on = 1.0f;
    struct Row {
        float f, b, l, r, up, down, yl, yr;
        float pitch;
    };
    for (const Row c : {Row{kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff, 0.84f},
                        Row{kOff, on, kOff, kOff, kOff, kOff, kOff, kOff, 0.875f},
                        Row{on, on, on, on, kOff, kOff, kOff, kOff, 0.91f},
                        Row{kOff, kOff, on, kOff, kOff, on, kOff, on, 0.945f},
                        Row{on, kOff, kOff, on, on, kOff, on, kOff, 0.98f}}) {
        Move(c.f, c.b, c.l, c.r, c.up, c.down, c.yl, c.yr);
        Frames(1);
        EXPECT_NEAR(model.GetRotorPitch(), c.pitch, 1e-5f);
    }
}

// --- Force limit ---------------------------------------------------------------------------------

TEST_F(FlightModelTest, FullForwardWhileHoveringIsCappedButTheHoverIsNot) {
    Move(1.0f, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
    Frames(30);
    const float total = 186.0f + kG;
    EXPECT_NEAR(model.forceForwardActual.z, 186.0f * 186.0f / total, 1e-2f);  // ≈ 176.7
    // A plain number beside the formula, so a mistake in the formula itself would not go
    // unnoticed.
    EXPECT_NEAR(model.forceForwardActual.z, 176.68f, 0.01f);
    EXPECT_NEAR(model.forceKilimoActual.y, kG, 1e-4f);
    EXPECT_NEAR(model.forceForwardActual.x, 0.0f, 1e-5f);
}

TEST_F(FlightModelTest, CappedSidewaysForceIsGivenBackAFactor) {
    Move(1.0f, kOff, kOff, 1.0f, kOff, kOff, kOff, kOff);
    Frames(30);
    // The sum is 381.81, so both horizontal forces shrink to about 90.61. Only the sideways one is
    // then multiplied by 1.45, to about 131.4, and only in the world force.
    const float share = 186.0f * 186.0f / (186.0f + 186.0f + kG);  // ≈ 90.61
    ExpectVecNear(model.forceForwardActual, {share * 1.45f, 0.0f, share}, 1e-2f, "world force");
    EXPECT_NEAR(model.judejimoIDesneVektorius.x, share, 1e-2f);  // written back without it
    EXPECT_NEAR(model.forceKilimoActual.y, kG, 1e-4f);
}

// While climbing, no hover is added to the sum: 186 + 186 = 372, which halves both to 93. The
// climb then gets the 1.45, 93 × 1.45 = 134.85, and forward does not.
TEST_F(FlightModelTest, CappedClimbIsGivenBackTheFactorToo) {
    Move(1.0f, kOff, kOff, kOff, 1.0f, kOff, kOff, kOff);
    Frames(30);
    EXPECT_NEAR(model.forceForwardActual.z, 93.0f, 1e-3f);
    EXPECT_NEAR(model.forceKilimoActual.y, 134.85f, 1e-3f);
}

TEST_F(FlightModelTest, ForceUnderTheCapIsLeftAloneAndTurnedByTheYaw) {
    // 46.5 + 9.81 = 56.31 is under 186, so nothing is scaled and the 1.45 must not appear either:
    // it belongs to capped forces.
    Move(kOff, kOff, 0.25f, kOff, kOff, kOff, kOff, kOff);
    Frames(10, 90.0f);  // 46.5 sideways + 9.81 hover: under the cap
    // Left in the drone's frame is -x; yawed by 90° (its nose to +x) left is +z.
    ExpectVecNear(model.forceForwardActual, {0.0f, 0.0f, 46.5f}, 1e-3f, "yawed left force");
    Move(0.25f, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
    Frames(10, 90.0f);
    ExpectVecNear(model.forceForwardActual, {46.5f, 0.0f, 0.0f}, 1e-3f, "yawed forward force");
}

// --- Physics step --------------------------------------------------------------------------------

TEST_F(FlightModelTest, TiltLeansTowardsTheMaximumAndBack) {
    const FlightPhysicsInput step{0.0f, 1.0f / 60.0f};
    FlightPhysicsOutput out;
    Move(1.0f, kOff, 1.0f, kOff, kOff, kOff, kOff, kOff);
    ASSERT_TRUE(model.PhysicsStep(step, out));
    // Each step closes 2 × the step length of the remaining gap to 30°, so the first one from
    // level covers 30 × 2/60 = 1°. The lean slows as it nears the maximum and can't overshoot it
    // at this step length.
    EXPECT_NEAR(model.rotationForwardActual, 30.0f * 2.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(model.rotationRightActual, 30.0f * 2.0f / 60.0f, 1e-5f);  // left leans +
    // Ten seconds of steps; the gap shrinks by a thirtieth each time, so what is left is far below
    // the tolerance.
    for (int i = 0; i < 600; ++i)
        model.PhysicsStep(step, out);
    EXPECT_NEAR(model.rotationForwardActual, 30.0f, 1e-3f);
    EXPECT_NEAR(model.rotationRightActual, 30.0f, 1e-3f);

    // Released: back towards level at half the rate.
    Move(kOff, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
    model.PhysicsStep(step, out);
    // Levelling closes 1 × the step length of the gap, so the first step takes off 0.5° and leaves
    // 29.5°.
    EXPECT_NEAR(model.rotationForwardActual, 30.0f - 30.0f / 60.0f, 1e-4f);

    Move(kOff, 1.0f, kOff, 1.0f, kOff, kOff, kOff, kOff);
    for (int i = 0; i < 600; ++i)
        model.PhysicsStep(step, out);
    EXPECT_NEAR(model.rotationForwardActual, -30.0f, 1e-3f);
    EXPECT_NEAR(model.rotationRightActual, -30.0f, 1e-3f);
}

TEST_F(FlightModelTest, FlyingForwardLeansNoseDownAndRightLowersTheRightSide) {
    FlightPhysicsOutput out;
    Move(1.0f, kOff, kOff, 1.0f, kOff, kOff, kOff, kOff);
    for (int i = 0; i < 600; ++i)
        model.PhysicsStep(FlightPhysicsInput{}, out);
    // With both leans at 30°, one axis dips by sin 30° = 0.5 and the other by 0.5 × cos 30° ≈
    // 0.433, so a bound of -0.4 holds for both.
    EXPECT_LT(engine::Rotate(out.rotation, engine::kForward).y, -0.4f);  // nose down
    EXPECT_LT(engine::Rotate(out.rotation, engine::kRight).y, -0.4f);    // right side down
    EXPECT_NEAR(engine::EulerAngles(out.rotation).x, 30.0f, 1e-2f);
}

// The frame's force is applied at every physics step, scaled by the step's length (not by the
// frame time, which would make the hover hold depend on the frame rate).
TEST_F(FlightModelTest, PhysicsStepKeepsTheYawAndAppliesTheFrameForceAsImpulses) {
    Move(1.0f, kOff, kOff, kOff, 1.0f, kOff, 1.0f, kOff);
    Frames(1, 45.0f);
    // The same yaw as the frame, so the force and the rotation agree, and a step of 1/120 s so
    // that scaling by some other time would give a wrong impulse.
    const FlightPhysicsInput step{45.0f, 1.0f / 120.0f};
    FlightPhysicsOutput out;
    ASSERT_TRUE(model.PhysicsStep(step, out));
    EXPECT_NEAR(engine::EulerAngles(out.rotation).y, 45.0f, 1e-3f);
    ExpectVecNear(out.impulse, (model.forceForwardActual + model.forceKilimoActual) / 120.0f, 1e-5f,
                  "impulse");
    EXPECT_LT(model.apsisukimoKiekisActual, 0.0f);
    // Passed on unchanged: FrameStep has already multiplied the torque by the step length, and
    // scaling it here again would all but stop the turn.
    ExpectVecNear(out.torqueImpulse, {0.0f, model.apsisukimoKiekisActual, 0.0f}, 0.0f, "torque");
}

TEST_F(FlightModelTest, WithoutControlNeitherStepActs) {
    Move(1.0f, kOff, kOff, kOff, kOff, kOff, kOff, kOff);
    Frames(5);
    FlightPhysicsOutput out;
    model.PhysicsStep(FlightPhysicsInput{}, out);
    const float tilt = model.rotationForwardActual;
    const Vec3 forward = model.judejimoIpriekiVektorius;

    // Losing control freezes the model rather than clearing it: the last force and tilt stay in
    // its fields, even with the opposite command given.
    model.droneControlActive = false;
    Move(kOff, 1.0f, kOff, kOff, kOff, kOff, kOff, kOff);
    model.FrameStep(body);
    EXPECT_EQ(model.judejimoIpriekiVektorius, forward);
    FlightPhysicsOutput untouched;
    // A marker value: when PhysicsStep returns false it leaves the output as it found it, so a
    // caller has to check the result before applying anything.
    untouched.impulse = Vec3{7.0f};
    EXPECT_FALSE(model.PhysicsStep(FlightPhysicsInput{}, untouched));
    EXPECT_EQ(untouched.impulse, Vec3{7.0f});
    EXPECT_EQ(model.rotationForwardActual, tilt);
}

}  // namespace
}  // namespace flight_test
