// The platform-independent input state: how touches, keys and named axes age from frame to frame
// and how the axis table turns a controller's value into a named axis.

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

// Drives an Input directly, with no device behind it, and checks what it reports from one
// BeginFrame call to the next. Touches and keys share one pattern: TouchDown, SetKey and the like
// change the current frame, and BeginFrame then drops ended touches, settles the rest to
// Stationary and clears the went-down and went-up marks. Axes take another path: a physical value
// from SetControllerAxis is shaped by a table row and read back by name, unless SetAxis has put a
// value in its place. Each test builds its own Input, so nothing carries over between tests.
std::vector<TouchId> Ids(const Input& input) {
    std::vector<TouchId> ids;
    for (const Touch& touch : input.Touches())
        ids.push_back(touch.id);
    return ids;
}

TEST(InputTouches, PhasesFollowTheFinger) {
    Input input;
    input.TouchDown(7, {10, 20});
    // Stops the test here when the list is empty, since the next line indexes its first entry.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);

    input.TouchMove(7, {11, 21});  // a move in the frame it went down still reads as Began
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position, Vec2(11, 21));

    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    // Moved lasts for one frame: with no further move, the BeginFrame below puts the touch back to
    // Stationary.
    input.TouchMove(7, {30, 40});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    input.BeginFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);

    input.TouchUp(7, {31, 41});  // still there, ended, in the frame it lifted
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    // The lift carries a position of its own, which replaces the (30, 40) of the last move.
    EXPECT_EQ(input.Touches()[0].position, Vec2(31, 41));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTouches, MovesAndLiftsOfUnknownTouchesAreIgnored) {
    Input input;
    // A move or a lift never creates a touch; an id enters the list through TouchDown.
    input.TouchMove(3, {1, 1});
    input.TouchUp(3, {1, 1});
    EXPECT_EQ(input.TouchCount(), 0);

    input.TouchDown(3, {1, 1});
    input.TouchDown(3, {5, 5});  // SDL never repeats a down; if it did, the touch just moves
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].position, Vec2(5, 5));
}

TEST(InputTouches, AFingerLiftedAndPutDownInOneFrameIsANewTouchAtTheEnd) {
    Input input;
    input.TouchDown(1, {0, 0});
    input.TouchDown(2, {0, 0});
    input.BeginFrame();
    input.TouchUp(1, {0, 0});
    input.TouchDown(1, {9, 9});  // the platform reused the id at once
    // Id 1 is listed twice in this frame, once ended in its old place and once begun at the end,
    // so an id alone does not pick out one entry.
    EXPECT_EQ(Ids(input), (std::vector<TouchId>{1, 2, 1}));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[2].phase, TouchPhase::Began);
    input.BeginFrame();
    EXPECT_EQ(Ids(input), (std::vector<TouchId>{2, 1}));
}

TEST(InputTouches, FingersBeyondTheLimitAreIgnoredUntilOneLifts) {
    Input input;
    // Three more fingers go down than the list takes, and those last three leave no entry.
    for (int i = 0; i < Input::kMaxTouches + 3; ++i)
        input.TouchDown(i, {0, 0});
    EXPECT_EQ(input.TouchCount(), Input::kMaxTouches);
    input.TouchUp(0, {0, 0});
    // The lifted touch is still listed as Ended until this call, which frees its place for the new
    // finger.
    input.BeginFrame();
    input.TouchDown(100, {0, 0});
    EXPECT_EQ(input.TouchCount(), Input::kMaxTouches);
    // The free place goes to the new finger: the three that were turned away were not kept waiting
    // for it.
    EXPECT_EQ(input.Touches().back().id, 100);
}

TEST(InputKeys, WentDownOnlyInItsFrameAndHeldUntilUp) {
    Input input;
    input.SetKey(Key::W, true);
    EXPECT_TRUE(input.KeyWentDown(Key::W));
    EXPECT_TRUE(input.KeyHeld(Key::W));
    EXPECT_FALSE(input.KeyWentUp(Key::W));
    EXPECT_FALSE(input.KeyHeld(Key::S));

    for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame();
        // SetKey acts on a change of state, so reporting a held key as down again sets no mark.
        input.SetKey(Key::W, true);  // a repeat is not a new press
        EXPECT_FALSE(input.KeyWentDown(Key::W)) << frame;
        EXPECT_TRUE(input.KeyHeld(Key::W)) << frame;
    }

    input.BeginFrame();
    input.SetKey(Key::W, false);
    EXPECT_FALSE(input.KeyHeld(Key::W));
    EXPECT_TRUE(input.KeyWentUp(Key::W));
    EXPECT_FALSE(input.KeyWentDown(Key::W));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyWentUp(Key::W));
}

// The went-down and went-up marks are kept apart from the held state. Code that polls once a frame
// would miss this tap if it looked at KeyHeld alone, which is already false.
TEST(InputKeys, APressShorterThanAFrameIsStillSeen) {
    Input input;
    input.SetKey(Key::Escape, true);
    input.SetKey(Key::Escape, false);
    EXPECT_TRUE(input.KeyWentDown(Key::Escape));
    EXPECT_TRUE(input.KeyWentUp(Key::Escape));
    EXPECT_FALSE(input.KeyHeld(Key::Escape));
}

// The cast relies on the Key values running from 0 to kKeyCount - 1 without gaps. The round trip
// also proves the names distinct: if two keys shared one, the lookup could return just one of them
// and the other would fail.
TEST(InputKeys, NamesRoundTripAndAreDistinct) {
    for (int k = 0; k < kKeyCount; ++k) {
        const Key key = static_cast<Key>(k);
        const std::optional<Key> back = KeyFromName(KeyName(key));
        ASSERT_TRUE(back.has_value()) << KeyName(key);
        EXPECT_EQ(*back, key) << KeyName(key);
    }
    EXPECT_EQ(KeyFromName("W"), Key::W);
    EXPECT_EQ(KeyFromName("Digit0"), Key::Digit0);
    EXPECT_EQ(KeyFromName("Escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("w"), std::nullopt);
    EXPECT_EQ(KeyFromName(""), std::nullopt);
}

// One row of the table below: the physical value goes in, expected is what the named axis must
// read, and what labels a failure. The definition is filled in the order name, source, sign, dead
// zone.
struct AxisCase {
    const char* what;
    AxisDefinition definition;
    float physical;
    float expected;
};

TEST(InputAxes, SignAndDeadZoneShapeTheValue) {
    // Past a dead zone d the value is (|v| - d) / (1 - d) with the sign put back, so it starts
    // from 0 at the edge without a jump and still reaches 1. With d = 0.2, a push of 0.6 gives 0.4
    // / 0.8 = 0.5.
    const AxisCase cases[] = {
        {"inside the dead zone", {"a", ControllerAxis::LeftStickX, 1, 0.2f}, 0.15f, 0.0f},
        {"at the edge of the dead zone", {"a", ControllerAxis::LeftStickX, 1, 0.2f}, 0.2f, 0.0f},
        {"inside, negative side", {"a", ControllerAxis::LeftStickX, 1, 0.2f}, -0.19f, 0.0f},
        {"beyond: the rest is stretched", {"a", ControllerAxis::LeftStickX, 1, 0.2f}, 0.6f, 0.5f},
        {"beyond, negative", {"a", ControllerAxis::LeftStickX, 1, 0.2f}, -0.6f, -0.5f},
        {"full deflection", {"a", ControllerAxis::LeftStickX, 1, 0.2f}, 1.0f, 1.0f},
        {"full deflection, negative", {"a", ControllerAxis::LeftStickX, 1, 0.2f}, -1.0f, -1.0f},
        {"turned round", {"a", ControllerAxis::LeftStickY, -1, 0.2f}, 0.6f, -0.5f},
        {"turned round, full", {"a", ControllerAxis::LeftStickY, -1, 0.2f}, -1.0f, 1.0f},
        {"no dead zone", {"a", ControllerAxis::DpadX, 1, 0.0f}, 0.3f, 0.3f},
        {"no source", {"a", ControllerAxis::None, 1, 0.0f}, 1.0f, 0.0f},
    };
    for (const AxisCase& c : cases) {
        EXPECT_NEAR(ApplyAxisDefinition(c.definition, c.physical), c.expected, 1e-6f) << c.what;

        // The same through Input: the physical axis set, the named axis read.
        const AxisDefinition table[] = {c.definition};
        Input input(table);
        // The last case passes ControllerAxis::None here, so the call must accept it and the named
        // axis must still read 0.
        input.SetControllerAxis(c.definition.source, c.physical);
        EXPECT_NEAR(input.Axis("a"), c.expected, 1e-6f) << c.what;
    }
}

// Full deflection reads as 1 or -1 whatever the dead zone, so these checks depend on just the
// source and sign of each row.
TEST(InputAxes, TheShippedTableReadsTheSticksAsTheGameExpects) {
    Input input;
    // Left stick pushed up: the controller says y = −1; "Vertical" is up-positive.
    input.SetControllerAxis(ControllerAxis::LeftStickY, -1.0f);
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 1.0f);
    input.SetControllerAxis(ControllerAxis::LeftStickX, -1.0f);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), -1.0f);
    // Right stick pushed down reads positive on its vertical axis (the game descends on it).
    input.SetControllerAxis(ControllerAxis::RightStickY, 1.0f);
    EXPECT_FLOAT_EQ(input.Axis("joystick6thAxis"), 1.0f);
    input.SetControllerAxis(ControllerAxis::RightStickX, 1.0f);
    EXPECT_FLOAT_EQ(input.Axis("joystick4thAxis"), 1.0f);
    input.SetControllerAxis(ControllerAxis::DpadY, -1.0f);  // D-pad up
    EXPECT_FLOAT_EQ(input.Axis("joystick8thAxis"), 1.0f);

    // Every one of the ten names exists, and no physical axis has two names.
    const char* names[] = {"Vertical",        "Horizontal",      "joystick3rdAxis",
                           "joystick4thAxis", "joystick5thAxis", "joystick6thAxis",
                           "joystick7thAxis", "joystick8thAxis", "joystick9thAxis",
                           "joystick10thAxis"};
    for (const char* name : names)
        EXPECT_TRUE(input.HasAxis(name)) << name;
    for (std::size_t i = 0; i < kDefaultAxisDefinitions.size(); ++i) {
        const AxisDefinition& a = kDefaultAxisDefinitions[i];
        // Names with no source read nothing, so several of them may share None.
        if (a.source == ControllerAxis::None) continue;
        for (std::size_t j = i + 1; j < kDefaultAxisDefinitions.size(); ++j)
            EXPECT_NE(a.source, kDefaultAxisDefinitions[j].source)
                << a.name << " and " << kDefaultAxisDefinitions[j].name;
    }
}

TEST(InputAxes, UnknownNamesReadZeroAndCannotBeSet) {
    Input input;
    // The stick is pushed over so that a loose match would show: "horizontal" would read 1 instead
    // of 0 if case were ignored.
    input.SetControllerAxis(ControllerAxis::LeftStickX, 1.0f);
    EXPECT_EQ(input.Axis("Mouse X"), 0.0f);
    EXPECT_EQ(input.Axis(""), 0.0f);
    EXPECT_EQ(input.Axis("horizontal"), 0.0f);  // names are exact
    EXPECT_FALSE(input.SetAxis("Mouse X", 1.0f));
    EXPECT_FALSE(input.HasAxis("Mouse X"));
}

TEST(InputAxes, AnInjectedValueHoldsUntilHandedBack) {
    Input input;
    input.SetControllerAxis(ControllerAxis::LeftStickX, 1.0f);
    ASSERT_TRUE(input.SetAxis("Horizontal", -0.3f));
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), -0.3f);  // no dead zone on an injected value
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), -0.3f);
    input.SetAxis("Horizontal", 7.0f);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1.0f);
    // Zero is the signal that hands the axis back, so an injected value cannot hold an axis at
    // rest while its stick is pushed.
    input.SetAxis("Horizontal", 0.0f);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1.0f);  // the controller again
}

// Sticks are held to -1 … 1 and triggers to 0 … 1. NaN becomes 0, because it fails every ordered
// comparison and would spread through later arithmetic.
TEST(InputAxes, PhysicalValuesStayInTheirRange) {
    Input input;
    input.SetControllerAxis(ControllerAxis::LeftStickX, 3.0f);
    EXPECT_EQ(input.ControllerAxisValue(ControllerAxis::LeftStickX), 1.0f);
    input.SetControllerAxis(ControllerAxis::LeftTrigger, -0.5f);  // a trigger never goes below rest
    EXPECT_EQ(input.ControllerAxisValue(ControllerAxis::LeftTrigger), 0.0f);
    input.SetControllerAxis(ControllerAxis::RightStickX, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(input.ControllerAxisValue(ControllerAxis::RightStickX), 0.0f);
}

TEST(InputAxes, BadDefinitionsAreDroppedOrMended) {
    const AxisDefinition table[] = {
        {"", ControllerAxis::LeftStickX, 1, 0},
        {"x", ControllerAxis::LeftStickX, 1, 0},
        {"x", ControllerAxis::RightStickX, 1, 0},       // a second "x": the first counts
        {"wide", ControllerAxis::LeftStickY, 1, 5.0f},  // a dead zone past the travel
    };
    Input input(table);
    input.SetControllerAxis(ControllerAxis::LeftStickX, 0.5f);
    input.SetControllerAxis(ControllerAxis::RightStickX, -0.5f);
    // Reading -0.5 here would mean that the second "x" had replaced the first.
    EXPECT_FLOAT_EQ(input.Axis("x"), 0.5f);
    input.SetControllerAxis(ControllerAxis::LeftStickY, 1.0f);
    // A dead zone of 5 taken as given would keep the axis at 0 for good. The mended one lies
    // between 0.9 and 1: a push of 0.9 is still inside it and a full push is beyond.
    EXPECT_FLOAT_EQ(input.Axis("wide"), 1.0f);  // still reaches full deflection
    input.SetControllerAxis(ControllerAxis::LeftStickY, 0.9f);
    EXPECT_FLOAT_EQ(input.Axis("wide"), 0.0f);
}

TEST(InputRelease, ReleaseAllLeavesNothingStuck) {
    Input input;
    input.TouchDown(1, {5, 5});
    input.SetKey(Key::W, true);
    input.SetControllerAxis(ControllerAxis::LeftStickY, -1.0f);
    // Ages the touch and the key first, so what is checked below is a release in a later frame
    // than the press.
    input.BeginFrame();
    input.ReleaseAll();
    // ReleaseAll does not erase the touch: it stays for one frame as Ended, so the game sees the
    // lift as it would see a real one.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_FALSE(input.KeyHeld(Key::W));
    EXPECT_TRUE(input.KeyWentUp(Key::W));
    EXPECT_EQ(input.Axis("Vertical"), 0.0f);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace engine
