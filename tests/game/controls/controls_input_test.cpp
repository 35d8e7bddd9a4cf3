// The controls in a running scene: touches, axes and keys become the eight values sent to the
// drone every frame; knobs follow fingers and rest; a press on a button stays the button's;
// pausing silences the input; the back key closes a panel or pauses; losing the focus pauses;
// without a touch screen a key or a stick takes over.

#include <gtest/gtest.h>

#include <array>

#include "controls_fixture.h"
#include "vec_expect.h"

namespace controls_test {
namespace {

using velkor::FlightCommands;
using velkor::kCommandOff;
using velkor::controls::StickTriangle;
using velkor_test::ExpectVecNear;
using T = StickTriangle;
constexpr float o = kCommandOff;

class ControlsInput : public ControlsTest {
protected:
    void SetUp() override {
        Build();
        Frame();
    }
    void ExpectSent(const FlightCommands& expected, const char* what = "") {
        const FlightCommands& sent = controls->commands;
        // What the drone's flight model took: each command on exactly when sent as on.
        const auto& m = player->model;
        const std::array<bool, 8> on{
            m.applyForwardForce, m.applyBackwardForce,  m.applyLeftForce,    m.applyRightForce,
            m.applyKilimoForce,  m.applyLeidimosiForce, m.applyRotationLeft, m.applyRotationRight};
        for (int i = 0; i < velkor::kFlightCommandCount; ++i) {
            const auto c = static_cast<velkor::FlightCommand>(i);
            EXPECT_NEAR(sent[c], expected[c], 1e-5f) << what << ", command " << i;
            EXPECT_EQ(on[static_cast<std::size_t>(i)], expected[c] >= 0.0f)
                << what << ", the model's command " << i;
        }
    }
    void ExpectKnobsAtRest() {
        ExpectVecNear(PositionOf(*knobL), controls->sticks.joystickPosLeft, 1e-3f, "left knob");
        ExpectVecNear(PositionOf(*knobR), controls->sticks.joystickPosRight, 1e-3f, "right knob");
    }
};

TEST_F(ControlsInput, WithNoTouchEverythingIsOffAndTheKnobsRest) {
    ExpectSent({o, o, o, o, o, o, o, o});
    ExpectKnobsAtRest();
}

TEST_F(ControlsInput, AFingerOnAStickDrivesItsCommandAndCarriesTheKnob) {
    // Mode 1: the right stick moves, the left one climbs and yaws.
    input.TouchDown(1, At(T::Up, 0.5f));
    input.TouchDown(2, At(T::LeftRot, 0.6f));
    Frame();
    ExpectSent({0.7f, o, o, o, o, o, 0.4f, o}, "forward and yaw left");
    EXPECT_FLOAT_EQ(player->model.jautrumoKoef, 0.7f);
    ExpectVecNear(PositionOf(*knobR), Vec3{At(T::Up, 0.5f), 0}, 1e-3f, "right knob");
    ExpectVecNear(PositionOf(*knobL), Vec3{60, 360, 0}, 1e-3f, "left knob");

    // Near the square's edge the knob stays 50 pixels inside.
    input.TouchMove(1, At(T::Right, 0.95f) + Vec2{0, 10});
    Frame();
    ExpectSent({o, o, o, 1, o, o, 0.4f, o}, "right and yaw left");
    ExpectVecNear(PositionOf(*knobR), Vec3{1280 - 50, 370, 0}, 1e-3f, "clamped knob");
    EXPECT_FLOAT_EQ(controls->sticks.controlPosXRight, 1230);

    // The finger lifted from the left stick: its knob rests, the other stays with its finger.
    input.TouchUp(2, At(T::LeftRot, 0.6f));
    input.BeginFrame();
    Frame();
    ExpectSent({o, o, o, 1, o, o, o, o});
    ExpectVecNear(PositionOf(*knobL), controls->sticks.joystickPosLeft, 1e-3f, "left knob at rest");

    input.TouchUp(1, Vec2{0});
    input.BeginFrame();
    Frame();
    ExpectSent({o, o, o, o, o, o, o, o});
    ExpectKnobsAtRest();
}

TEST_F(ControlsInput, TheEdgeCasesOfTheCurveAndThePairs) {
    struct Case {
        T first;
        float r1;
        T second;
        float r2;
        FlightCommands expected;
        const char* what;
    };
    const Case cases[] = {
        {T::Up, 0.1f, T::Down, 0.9f, {o, o, o, o, o, o, o, o}, "weak forward blocks back"},
        {T::Up, 0.5f, T::TakeOff, 0.5f, {0.7f, o, o, o, 0.9f, o, o, o}, "forward 0.7, climb 0.9"},
        {T::RightRot, 0.5f, T::Left, 0.8f, {o, o, 1, o, o, o, o, 0.3f}, "yaw 0.3, left 1"},
        {T::Land, 0.8f, T::Down, 0.8f, {o, 1, o, o, o, 1, o, o}, "0.8 is full"},
        {T::Left, 0.1f, T::Right, 1.0f, {o, o, o, o, o, o, o, o}, "weak left blocks right"},
    };
    for (const Case& c : cases) {
        input.TouchDown(1, At(c.first, c.r1));
        input.TouchDown(2, At(c.second, c.r2));
        Frame();
        ExpectSent(c.expected, c.what);
        input.ReleaseAll();
        input.BeginFrame();
    }
}

TEST_F(ControlsInput, TwoFingersInOneTriangleTheEarlierOneCounts) {
    input.TouchDown(7, At(T::Up, 0.9f));
    Frame();
    input.TouchDown(3, At(T::Up, 0.3f));  // a later finger, whatever its id
    Frame();
    ExpectSent({1, o, o, o, o, o, o, o});
    ExpectVecNear(PositionOf(*knobR), Vec3{1130, 460, 0}, 1e-3f);  // 495 kept 50 inside

    input.TouchUp(7, Vec2{0});
    input.BeginFrame();
    Frame();
    ExpectSent({0.5f, o, o, o, o, o, o, o});  // now the only one
    ExpectVecNear(PositionOf(*knobR), Vec3{At(T::Up, 0.3f), 0}, 1e-3f);
}

TEST_F(ControlsInput, ModeTwoSwapsTheSticks) {
    controls->SetMode(2);
    input.TouchDown(1, At(T::TakeOff, 0.5f));  // the top of the left square
    input.TouchDown(2, At(T::Right, 0.5f));
    Frame();
    ExpectSent({0.7f, o, o, o, o, o, o, 0.3f}, "forward and yaw right");
    // In mode 2 the left knob carries the movement.
    ExpectVecNear(PositionOf(*knobL), Vec3{At(T::TakeOff, 0.5f), 0}, 1e-3f);

    controls->SetMode(1);
    Frame();
    ExpectSent({o, o, o, 0.7f, 0.9f, o, o, o}, "climb and right");
}

TEST_F(ControlsInput, APressThatStartsOnAButtonStaysTheButtons) {
    // A button over the top of the right stick.
    engine::GameObject& canvas = *scene.Find("Canvas");
    engine::CreateButton(
        scene, canvas, "ButtonCamera",
        engine::RectDef{Vec2{1, 0.5f}, Vec2{1, 0.5f}, Vec2{0.5f}, Vec2{-150, 100}, Vec2{120, 60}},
        "");
    Frame();
    const Vec2 onButton = At(T::Up, 0.66f);
    ASSERT_NE(ui.Raycast(onButton), nullptr);

    input.TouchDown(1, onButton);
    Frame();
    ExpectSent({o, o, o, o, o, o, o, o}, "pressed on the button");
    ExpectKnobsAtRest();
    input.TouchMove(1, At(T::Up, 0.3f));  // slid off the button onto the stick: still the button's
    Frame();
    ExpectSent({o, o, o, o, o, o, o, o}, "slid onto the stick");

    // Another finger that starts on the stick drives it, and keeps it when it slides under the
    // button.
    input.TouchDown(2, At(T::Up, 0.3f));
    Frame();
    ExpectSent({0.5f, o, o, o, o, o, o, o}, "started on the stick");
    input.TouchMove(2, onButton);
    Frame();
    EXPECT_NEAR(controls->commands.jautrumasIPrieki, 0.86f, 1e-4f);

    // Without the interface every finger is the sticks'.
    input.ReleaseAll();
    input.BeginFrame();
    controls->SetInterface(nullptr);
    input.TouchDown(3, onButton);
    Frame();
    EXPECT_NEAR(controls->commands.jautrumasIPrieki, 0.86f, 1e-4f);
}

TEST_F(ControlsInput, ControllerAxesThroughTheirStoredNames) {
    store->SetString(velkor::keys::kAxisVerticalName, "joystick8thAxis");
    store->SetString(velkor::keys::kAxisHorizontalName, "joystick7thAxis");
    store->SetString(velkor::keys::kMouseXName, "joystick6thAxis");  // right vertical
    store->SetString(velkor::keys::kMouseYName, "joystick4thAxis");  // right horizontal
    controls->UpdateJoystickAxis();
    controls->SetInputType(1, 1);
    controls->jautrumoKoef = 0.25f;

    // The edge case: mode 1, −0.5 on mouseYName's axis climbs at 0.9.
    input.SetAxis(controls->mouseYName, -0.5f);
    Frame();
    ExpectSent({o, o, o, o, 0.9f, o, o, o}, "climb");
    EXPECT_EQ(controls->jautrumoKoef, 1.0f);

    input.SetAxis("joystick6thAxis", 0.0f);
    input.SetAxis("joystick8thAxis", 0.5f);   // left vertical: forward
    input.SetAxis("joystick7thAxis", -1.0f);  // left horizontal: left
    input.SetAxis("joystick4thAxis", 0.3f);   // right horizontal: yaw right
    input.SetAxis("Vertical", -1.0f);         // no longer read
    Frame();
    ExpectSent({0.7f, o, 1, o, o, o, o, 0.1f}, "forward, left, yaw right");

    controls->SetMode(2);
    Frame();
    ExpectSent({o, o, o, 0.5f, 0.9f, o, 1, o}, "mode 2: climb, yaw left, right");
    // Touches mean nothing to the controller type.
    input.TouchDown(1, At(T::Down, 1.0f));
    Frame();
    EXPECT_EQ(controls->commands.jautrumasAtgal, o);
}

TEST_F(ControlsInput, KeysInBothModes) {
    controls->SetInputType(2, 1);
    input.SetKey(engine::Key::W, true);
    input.SetKey(engine::Key::Up, true);
    input.SetKey(engine::Key::Left, true);
    Frame();
    ExpectSent({1, o, o, o, 1, o, 1, o}, "mode 1: forward, climb, yaw left");
    controls->SetMode(2);
    Frame();
    ExpectSent({1, o, 1, o, 1, o, o, o}, "mode 2: climb, forward, left");
    input.SetKey(engine::Key::S, true);     // descend, with climb held: both on
    input.SetKey(engine::Key::Down, true);  // back, with forward held: forward wins
    Frame();
    ExpectSent({1, o, 1, o, 1, 1, o, o}, "mode 2, more keys");
    input.ReleaseAll();
    input.BeginFrame();
    Frame();
    ExpectSent({o, o, o, o, o, o, o, o}, "released");
}

TEST_F(ControlsInput, AnUnknownModeOrInputTypeSelectsNothing) {
    input.TouchDown(1, At(T::Up, 0.9f));
    input.SetKey(engine::Key::W, true);
    controls->controlsMode = 0;
    Frame();
    ExpectSent({o, o, o, o, o, o, o, o}, "mode 0");
    ExpectKnobsAtRest();
    controls->controlsMode = 1;
    controls->SetInputType(3, 1);
    Frame();
    ExpectSent({o, o, o, o, o, o, o, o}, "input type 3");
    controls->SetInputType(0, 1);
    Frame();
    ExpectSent({1, o, o, o, o, o, o, o}, "touch again");
}

TEST_F(ControlsInput, DisabledControlsSendEverythingOffUntilEnabled) {
    input.TouchDown(1, At(T::Up, 0.5f));
    input.TouchDown(2, At(T::TakeOff, 0.5f));
    Frame();
    ExpectSent({0.7f, o, o, o, 0.9f, o, o, o});

    controls->DisableControls();
    Frame();
    ExpectSent({o, o, o, o, o, o, o, o}, "disabled");
    ExpectKnobsAtRest();

    controls->EnableControls();
    Frame();
    ExpectSent({0.7f, o, o, o, 0.9f, o, o, o}, "enabled");
}

TEST_F(ControlsInput, TheBackKeyPausesEvenWhilePaused) {
    input.TouchDown(1, At(T::Up, 0.5f));
    input.SetKey(engine::Key::Escape, true);
    Frame();
    EXPECT_EQ(player->cameras.activeCameraNo, 3);
    EXPECT_EQ(body->freeze, engine::Freeze::All);
    EXPECT_FALSE(controls->controlsActive);  // the session's pause switched the controls off
    ExpectSent({o, o, o, o, o, o, o, o}, "paused this frame");

    // Held, it does not pause again; pressed again while paused, it does.
    body->freeze = engine::Freeze::None;
    player->cameras.activeCameraNo = 0;
    Frame();
    EXPECT_EQ(body->freeze, engine::Freeze::None);
    input.SetKey(engine::Key::Escape, false);
    input.BeginFrame();
    input.SetKey(engine::Key::Escape, true);
    Frame();
    EXPECT_EQ(body->freeze, engine::Freeze::All);
    EXPECT_EQ(player->cameras.activeCameraNo, 3);

    // Resuming gives the finger back its stick.
    player->ResumeGame();
    Frame();
    ExpectSent({0.7f, o, o, o, o, o, o, o}, "resumed");
}

// Back goes back one step at a time: out of the panel on top, out of the pause view as its "no"
// does, and into it again.
TEST_F(ControlsInput, TheBackKeyClosesTheTopPanelThenTogglesThePauseView) {
    auto back = [this] {
        input.SetKey(engine::Key::Escape, true);
        Frame();
        input.SetKey(engine::Key::Escape, false);
        Frame();
    };
    panels->open = 2;
    back();
    back();
    EXPECT_EQ(panels->closed, 2);
    EXPECT_NE(player->cameras.activeCameraNo, 3) << "the panels took both presses";

    back();
    EXPECT_EQ(player->cameras.activeCameraNo, 3);
    EXPECT_EQ(body->freeze, engine::Freeze::All);
    EXPECT_FALSE(controls->controlsActive);
    back();
    EXPECT_EQ(player->cameras.activeCameraNo, player->GetCameraActive());
    EXPECT_EQ(body->freeze, engine::Freeze::None);
    EXPECT_TRUE(controls->controlsActive);
    EXPECT_EQ(panels->closed, 2);
}

TEST_F(ControlsInput, LosingTheFocusPausesAFlyingSession) {
    player->quality.qsChecked = true;  // measured already: nothing hides behind a cover
    input.SetFocused(false);
    Frame();
    EXPECT_EQ(player->cameras.activeCameraNo, 3);
    EXPECT_FALSE(controls->controlsActive);
    input.SetFocused(true);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(player->cameras.activeCameraNo, 3) << "coming back does not resume";
    EXPECT_FALSE(controls->controlsActive);
}

// On a desktop a player may start on the sticks and reach for the keys (or the reverse): what
// they touch flies, at once and from then on.
TEST_F(ControlsInput, WithoutATouchScreenAKeyOrAStickTakesOverAndIsStored) {
    input.SetTouchScreenPresent(false);
    store->SetInt(velkor::keys::kInputType, 0);
    controls->SetInputType(0, 1);
    Frame();
    EXPECT_EQ(controls->inputType, 0) << "nothing pressed, nothing changes";

    input.SetKey(engine::Key::W, true);
    Frame();
    EXPECT_EQ(controls->inputType, 2);
    EXPECT_EQ(store->GetInt(velkor::keys::kInputType), 2);
    ExpectSent({1, o, o, o, o, o, o, o}, "the key flies in the frame it went down");
    EXPECT_FALSE(knobL->Enabled() || knobR->Enabled() || arcadeL->Enabled() || arcadeR->Enabled());

    input.SetKey(engine::Key::W, false);
    input.SetAxis("Vertical", 0.3f);  // a resting stick's drift takes nothing over
    Frame();
    EXPECT_EQ(controls->inputType, 2);
    input.SetAxis("Vertical", 0.9f);
    Frame();
    EXPECT_EQ(controls->inputType, 1);
    EXPECT_EQ(store->GetInt(velkor::keys::kInputType), 1);
    ExpectSent({1, o, o, o, o, o, o, o}, "the stick flies at once");

    input.SetAxis("Vertical", 0.0f);
    input.SetKey(engine::Key::Escape, true);  // not a flight key
    Frame();
    EXPECT_EQ(controls->inputType, 1);
}

TEST_F(ControlsInput, WithATouchScreenTheStoredInputTypeStays) {
    input.SetKey(engine::Key::W, true);
    input.SetAxis("Vertical", 1.0f);
    Frame();
    EXPECT_EQ(controls->inputType, 0);
    EXPECT_EQ(store->GetInt(velkor::keys::kInputType), 0);
}

TEST(ControlsWithoutDrone, NothingHappensWithoutTheFlownDrone) {
    Stage stage;
    stage.store->SetInt(velkor::keys::kCurrentDrone, 4);  // no "drone4" in this scene
    for (const auto& key : {velkor::keys::DroneAcceleration(4), velkor::keys::DroneSpeed(4),
                            velkor::keys::DroneAltitude(4), velkor::keys::DroneBattery(4)})
        stage.store->SetInt(key, 1);
    stage.Build();
    stage.Frame();
    EXPECT_FALSE(stage.controls->player);
    const Vec3 rest = Stage::PositionOf(*stage.knobR);
    stage.input.TouchDown(1, stage.At(T::Up, 0.9f));
    stage.input.SetKey(engine::Key::Escape, true);
    stage.Frame();
    EXPECT_EQ(stage.controls->commands.jautrumasIPrieki, o);
    EXPECT_EQ(stage.body->freeze, engine::Freeze::None);
    velkor_test::ExpectVecNear(Stage::PositionOf(*stage.knobR), rest);
}

}  // namespace
}  // namespace controls_test
