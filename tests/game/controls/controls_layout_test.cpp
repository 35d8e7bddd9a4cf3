// The controls' layout and looks through a running scene: both layouts at several screens,
// switching layouts, a changed screen, the stick pictures by mode and input type, and the axis
// names from the store.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "controls_fixture.h"
#include "vec_expect.h"

namespace controls_test {
namespace {

using velkor_test::ExpectVecNear;

// These names are looked up in the scene by ExpectLaidOut, so the spelling has to match the
// scene's objects exactly, including the single l in "ControlerLeft2". The three objects of one
// hand are expected at one shared position.
constexpr std::array<const char*, 3> kLeftObjects{"ControlLeft", "ControlBorderLeft",
                                                  "ControlerLeft2"};
constexpr std::array<const char*, 3> kRightObjects{"ControlRight", "ControlBorderRight",
                                                   "ControlerRight2"};

// The whole layout for the screen and layout the stage has now.
void ExpectLaidOut(Stage& stage, bool bottom) {
    const float s = stage.Scale(), w = static_cast<float>(stage.width),
                h = static_cast<float>(stage.height);
    const auto& c = *stage.controls;
    // y is the height of the stick's centre and f the bottom edge of its 300-unit square, so f is
    // y less half the square: 200 - 150 = 50 units in the bottom layout, h / 2 - 150 units in the
    // middle one, each times the scale.
    const float y = bottom ? 200.0f * s : h / 2;
    const float f = bottom ? 50.0f * s : h / 2 - 150.0f * s;  // the frame's bottom edge
    EXPECT_FLOAT_EQ(c.sticks.currentScreenWidth, w);
    EXPECT_FLOAT_EQ(c.sticks.currentScreenHeight, h);
    // The sprite width stays at its unscaled 300, while the controller's width and height carry
    // the scale.
    EXPECT_FLOAT_EQ(c.sticks.controlSpriteWidth, 300.0f);
    EXPECT_FLOAT_EQ(c.sticks.controllerWidth, 300.0f * s);
    EXPECT_FLOAT_EQ(c.sticks.controllerHeight, 300.0f * s);
    // The offset is held both by the sticks and by their touch geometry. If a relayout refreshed
    // just one of them, the pictures and the touch areas would drift apart.
    EXPECT_NEAR(c.sticks.heightOffset, f, 1e-3f);
    EXPECT_NEAR(c.sticks.geometry.heightOffset, f, 1e-3f);
    EXPECT_FLOAT_EQ(c.sticks.geometry.arrowLeftWidthMin_Right, w - 300.0f * s);
    // The centres of the touch squares have to fall on the pictures: in the bottom layout f + 150
    // * s is 50 * s + 150 * s = 200 * s, the same height as y above.
    ExpectVecNear(Vec3{c.sticks.geometry.centreLeft, 0}, Vec3{150 * s, f + 150 * s, 0}, 1e-3f,
                  "CL");
    ExpectVecNear(Vec3{c.sticks.geometry.centreRight, 0}, Vec3{w - 150 * s, f + 150 * s, 0}, 1e-3f,
                  "CR");
    // Anchors sit on the screen edge of their own hand, x 0 for the left and x 1 for the right.
    // Vertically they are at the bottom edge or at half height, depending on the layout.
    const float anchorY = bottom ? 0.0f : 0.5f;
    for (const char* name : kLeftObjects) {
        engine::RectTransform& r = stage.Rect(name);
        ExpectVecNear(r.Position(), Vec3{150 * s, y, 0}, 1e-3f, name);
        EXPECT_EQ(r.AnchorMin(), (Vec2{0, anchorY})) << name;
        EXPECT_EQ(r.AnchorMax(), (Vec2{0, anchorY})) << name;
        EXPECT_EQ(r.Pivot(), Vec2{0.5f}) << name;
    }
    for (const char* name : kRightObjects) {
        engine::RectTransform& r = stage.Rect(name);
        ExpectVecNear(r.Position(), Vec3{w - 150 * s, y, 0}, 1e-3f, name);
        EXPECT_EQ(r.AnchorMin(), (Vec2{1, anchorY})) << name;
    }
    // The knobs rest on their holders.
    ExpectVecNear(c.sticks.joystickPosLeft, Vec3{150 * s, y, 0}, 1e-3f, "left rest");
    ExpectVecNear(c.sticks.joystickPosRight, Vec3{w - 150 * s, y, 0}, 1e-3f, "right rest");
}

struct Screen {
    int width, height;
};
// Three of the screens are 16:9 and the last is wider. 1920 x 1080 and 2400 x 1080 share a height,
// so between them it is the width that moves the right stick.
constexpr Screen kScreens[] = {{1280, 720}, {1920, 1080}, {960, 540}, {2400, 1080}};

TEST(ControlsLayout, BothLayoutsAtSeveralScreens) {
    for (const Screen screen : kScreens) {
        for (const bool bottom : {false, true}) {
            SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height) +
                         (bottom ? ", bottom" : ", middle"));
            // A new stage for each combination keeps one layout's state out of the next. The size
            // and the stored layout are set before Build, so the first frame already starts from
            // them.
            Stage stage;
            stage.width = screen.width;
            stage.height = screen.height;
            stage.store->SetInt(velkor::keys::kControllerBottom, bottom ? 1 : 0);
            stage.Build();
            stage.Frame();
            ExpectLaidOut(stage, bottom);
            // The knobs rest on their holders with nothing touched.
            ExpectVecNear(Stage::PositionOf(*stage.knobL), stage.controls->sticks.joystickPosLeft,
                          1e-3f);
            ExpectVecNear(Stage::PositionOf(*stage.knobR), stage.controls->sticks.joystickPosRight,
                          1e-3f);
        }
    }
}

TEST_F(ControlsTest, SwitchingLayoutsMovesTheSticksAndTheirTrianglesAtOnce) {
    width = 1920;
    height = 1080;
    Build();
    Frame();
    ExpectLaidOut(*this, false);

    // No frame runs between this call and the check, so the call itself has to move the pictures,
    // the rest positions and the touch geometry.
    controls->SetControllersBottom(true);
    ExpectLaidOut(*this, true);
    // A finger where only the bottom layout has a stick drives it in the next frame.
    const Vec2 finger = At(velkor::controls::StickTriangle::Down, 0.5f);
    // 1080 / 2 - 225 = 315 is the lower edge of the middle layout's square, whose half size here
    // is 150 * 1.5 = 225. A finger under it can't hit a stick in that layout, so the command below
    // proves that the triangles moved too.
    EXPECT_LT(finger.y, 1080 / 2 - 225.0f);  // below the middle layout's square
    input.TouchDown(1, finger);
    Frame();
    EXPECT_FLOAT_EQ(controls->commands.jautrumasAtgal, 0.7f);

    controls->SetControllersBottom(false);
    ExpectLaidOut(*this, false);
    // The finger is still down at the same place. With the squares back at mid-screen it lies
    // outside them, so the next frame must turn the command off without any touch having ended.
    Frame();
    EXPECT_EQ(controls->commands.jautrumasAtgal, velkor::kCommandOff);
}

TEST_F(ControlsTest, AChangedScreenIsLaidOutAgainOnTheNextFrame) {
    store->SetInt(velkor::keys::kControllerBottom, 1);
    Build();
    Frame();
    ExpectLaidOut(*this, true);
    // The frame before has already taken in the first screen size, so nothing is left to report
    // while the size stays the same.
    EXPECT_FALSE(controls->ResolutionChange());

    width = 2400;
    height = 1080;
    Frame();
    ExpectLaidOut(*this, true);
    EXPECT_FALSE(controls->ResolutionChange());  // true only once, and the frame took it

    // The middle layout keeps the sticks on the screen's middle on the new screen too.
    store->SetInt(velkor::keys::kControllerBottom, 0);
    // SetControllersBottom is not called here: the stored key changes together with the size, and
    // the layout after the next frame has to follow both.
    width = 960;
    height = 540;
    Frame();
    ExpectLaidOut(*this, false);
}

TEST_F(ControlsTest, StickPicturesFollowTheInputTypeAndTheChosenPictures) {
    store->SetInt(velkor::keys::kControler, 0);
    Build();
    Frame();
    auto frame = [this](const char* name) {
        return scene.Find(name)->GetComponent<engine::Image>()->Enabled();
    };
    auto shown = [&] {
        return std::array<bool, 6>{knobL->Enabled(),           knobR->Enabled(),
                                   arcadeL->Enabled(),         arcadeR->Enabled(),
                                   frame("ControlBorderLeft"), frame("ControlBorderRight")};
    };
    // sim left, sim right, arcade left, arcade right, the two frames
    using Shown = std::array<bool, 6>;
    EXPECT_EQ(shown(), (Shown{false, false, true, true, true, true})) << "stored: arcade pads";

    struct Case {
        int type, controllerType;
        Shown shown;
    };
    // The rows run in order on the same controls, and the last one depends on the row before it.
    // Type 5 keeps the arcade pads left by {0, 7}, although its controller type 1 would show the
    // sim knobs under input type 0. The {0, 7} row shows that a controller type of 7 gives the
    // arcade pads, as 0 does.
    for (const Case c : {Case{0, 1, {true, true, false, false, true, true}},
                         {1, 1, {false, false, false, false, false, false}},
                         {0, 0, {false, false, true, true, true, true}},
                         {2, 0, {false, false, false, false, false, false}},
                         {0, 7, {false, false, true, true, true, true}},
                         // unknown: the pictures stay
                         {5, 1, {false, false, true, true, true, true}}}) {
        controls->SetInputType(c.type, c.controllerType);
        // The type is stored even when it is unknown and the pictures don't react to it.
        EXPECT_EQ(controls->inputType, c.type);
        EXPECT_EQ(shown(), c.shown) << c.type << ", " << c.controllerType;
    }
}

TEST_F(ControlsTest, ModeTwoSwapsTheHandsOfEveryPicture) {
    Build();
    Frame();
    auto sprites = [this] {
        return std::array<std::string, 4>{knobL->SpriteName(), knobR->SpriteName(),
                                          arcadeL->SpriteName(), arcadeR->SpriteName()};
    };
    using Sprites = std::array<std::string, 4>;
    // The entries are in the order sim left, sim right, arcade left, arcade right. Mode 2
    // exchanges the sprites within each pair, so the moving picture and the ring change hands
    // while the objects stay where they are.
    const Sprites mode1{"stick_knob", "circle", "stick_pad", "ring"};
    const Sprites mode2{"circle", "stick_knob", "ring", "stick_pad"};
    EXPECT_EQ(sprites(), mode1);
    EXPECT_EQ(Label("ModeText").GetText(), "MODE 1");

    controls->SetMode(2);
    EXPECT_EQ(sprites(), mode2);
    EXPECT_EQ(Label("ModeText").GetText(), "MODE 2");
    EXPECT_EQ(controls->controlsMode, 2);

    // Tried while mode 2 is set, so a fallback to mode 1 would show up as well as a half-applied
    // change: a mode other than 1 or 2 has to leave both the sprites and the number alone.
    for (const int odd : {0, 3, -1}) {
        controls->SetMode(odd);
        EXPECT_EQ(sprites(), mode2) << odd;
        EXPECT_EQ(controls->controlsMode, 2) << odd;
    }
    controls->SetMode(1);
    EXPECT_EQ(sprites(), mode1);
}

TEST_F(ControlsTest, TheSticksOwnPicturesDoNotTakeTouches) {
    Build();
    Frame();
    for (const char* name : {"ControlBorderLeft", "ControlBorderRight", "ImageCtrL", "ImageCtrR",
                             "ImageCtrLArcade", "ImageCtrRArcade"})
        EXPECT_FALSE(scene.Find(name)->GetComponent<engine::Image>()->RaycastTarget()) << name;
    // The centre of the right stick is covered by its pictures. If one of them took raycasts, it
    // would be returned here in place of null.
    EXPECT_EQ(ui.Raycast(controls->sticks.geometry.centreRight), nullptr);
}

TEST_F(ControlsTest, AxisNamesComeFromTheStoreOnlyWhenPresent) {
    Build();
    Frame();
    // With nothing stored, the fields keep these built-in names and the label stays empty, so the
    // label shows a stored name and not the default.
    EXPECT_EQ(controls->axisVerticalName, "Vertical");
    EXPECT_EQ(controls->axisHorizontalName, "Horizontal");
    EXPECT_EQ(controls->mouseXName, "joystick6thAxis");
    EXPECT_EQ(controls->mouseYName, "joystick4thAxis");
    EXPECT_EQ(Label("JoystickLeftVerticalText").GetText(), "");

    // As a calibration leaves them: the right stick's keys are crossed against the fields.
    store->SetString(velkor::keys::kAxisVerticalName, "joystick8thAxis");
    store->SetString(velkor::keys::kAxisHorizontalName, "joystick7thAxis");
    store->SetString(velkor::keys::kMouseXName, "joystick4thAxis");  // right vertical
    store->SetString(velkor::keys::kMouseYName, "joystick3rdAxis");  // right horizontal
    // The crossing happens in this call: the value under kMouseXName goes to mouseYName and the
    // one under kMouseYName to mouseXName. The labels below follow the fields, with mouseXName
    // shown as right horizontal.
    controls->UpdateJoystickAxis();
    EXPECT_EQ(controls->axisVerticalName, "joystick8thAxis");
    EXPECT_EQ(controls->axisHorizontalName, "joystick7thAxis");
    EXPECT_EQ(controls->mouseXName, "joystick3rdAxis");
    EXPECT_EQ(controls->mouseYName, "joystick4thAxis");
    EXPECT_EQ(Label("JoystickLeftVerticalText").GetText(), "joystick8thAxis");
    EXPECT_EQ(Label("JoystickLeftHorizontalText").GetText(), "joystick7thAxis");
    EXPECT_EQ(Label("JoystickRightHorizontalText").GetText(), "joystick3rdAxis");
    EXPECT_EQ(Label("JoystickRightVerticalText").GetText(), "joystick4thAxis");

    // A stored value that is no name (another type, or empty) leaves the name as it was.
    store->SetInt(velkor::keys::kAxisVerticalName, 4);
    store->SetString(velkor::keys::kMouseXName, "");
    controls->UpdateJoystickAxis();
    EXPECT_EQ(controls->axisVerticalName, "joystick8thAxis");
    EXPECT_EQ(controls->mouseYName, "joystick4thAxis");
}

}  // namespace
}  // namespace controls_test
