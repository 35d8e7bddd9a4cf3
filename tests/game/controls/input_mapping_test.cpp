// What each touch triangle, axis and key selects in stick modes 1 and 2, and the touch order
// rules.

#include "game/controls/input_mapping.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using engine::Key;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using velkor::FlightCommand;
using velkor::controls::AxisCommand;
using velkor::controls::AxisValues;
using velkor::controls::BuildStickGeometry;
using velkor::controls::FlaggedCommands;
using velkor::controls::KeyCommand;
using velkor::controls::KnobPlacement;
using velkor::controls::ReadAxes;
using velkor::controls::ReadKeys;
using velkor::controls::ReadTouches;
using velkor::controls::StickAxis;
using velkor::controls::StickGeometry;
using velkor::controls::StickTriangle;
using velkor::controls::TouchCommand;
using FC = FlightCommand;
using T = StickTriangle;

TEST(StickModes, EachTriangleSelectsItsCommandInBothModes) {
    struct Case {
        T triangle;
        FC mode1, mode2;
    };
    // Mode 2 exchanges the two sticks' roles: TakeOff gets in mode 2 what Up has in mode 1, and
    // the reverse, and the other three pairs do the same. A change to one row therefore needs the
    // matching change in its partner.
    for (const Case c : {Case{T::TakeOff, FC::Climb, FC::Forward},
                         {T::Land, FC::Descend, FC::Back},
                         {T::LeftRot, FC::YawLeft, FC::Left},
                         {T::RightRot, FC::YawRight, FC::Right},
                         {T::Up, FC::Forward, FC::Climb},
                         {T::Down, FC::Back, FC::Descend},
                         {T::Left, FC::Left, FC::YawLeft},
                         {T::Right, FC::Right, FC::YawRight}}) {
        const int t = static_cast<int>(c.triangle);
        EXPECT_EQ(TouchCommand(c.triangle, 1), c.mode1) << t;
        EXPECT_EQ(TouchCommand(c.triangle, 2), c.mode2) << t;
        // A mode other than 1 or 2 gives an empty optional and not a default command, so callers
        // have to check the result before using it.
        for (const int mode : {0, 3, -1})
            EXPECT_FALSE(TouchCommand(c.triangle, mode).has_value()) << t << " in mode " << mode;
    }
}

TEST(StickModes, EachAxisSelectsOneCommandPerSign) {
    struct Case {
        StickAxis axis;
        bool positive;
        FC mode1, mode2;
    };
    // The two vertical axes have opposite signs: a positive Vertical means forward in mode 1,
    // while a positive RightY means descend. Hands also differ from touch: in mode 1 the Vertical
    // and Horizontal axes move the craft, whereas on the screen the left stick climbs and yaws.
    for (const Case c : {Case{StickAxis::Vertical, true, FC::Forward, FC::Climb},
                         {StickAxis::Vertical, false, FC::Back, FC::Descend},
                         {StickAxis::Horizontal, false, FC::Left, FC::YawLeft},
                         {StickAxis::Horizontal, true, FC::Right, FC::YawRight},
                         {StickAxis::RightX, false, FC::YawLeft, FC::Left},
                         {StickAxis::RightX, true, FC::YawRight, FC::Right},
                         {StickAxis::RightY, false, FC::Climb, FC::Forward},
                         {StickAxis::RightY, true, FC::Descend, FC::Back}}) {
        const int a = static_cast<int>(c.axis);
        EXPECT_EQ(AxisCommand(c.axis, c.positive, 1), c.mode1) << a << c.positive;
        EXPECT_EQ(AxisCommand(c.axis, c.positive, 2), c.mode2) << a << c.positive;
        EXPECT_FALSE(AxisCommand(c.axis, c.positive, 0).has_value());
    }
}

TEST(StickModes, EachKeySelectsItsCommand) {
    struct Case {
        Key key;
        FC mode1, mode2;
    };
    // W, A, S and D select the same commands as the Vertical and Horizontal axes, and the arrow
    // keys take the other four. Mode 2 exchanges the two groups.
    for (const Case c : {Case{Key::W, FC::Forward, FC::Climb},
                         {Key::S, FC::Back, FC::Descend},
                         {Key::A, FC::Left, FC::YawLeft},
                         {Key::D, FC::Right, FC::YawRight},
                         {Key::Up, FC::Climb, FC::Forward},
                         {Key::Down, FC::Descend, FC::Back},
                         {Key::Left, FC::YawLeft, FC::Left},
                         {Key::Right, FC::YawRight, FC::Right}}) {
        EXPECT_EQ(KeyCommand(c.key, 1), c.mode1) << engine::KeyName(c.key);
        EXPECT_EQ(KeyCommand(c.key, 2), c.mode2) << engine::KeyName(c.key);
        EXPECT_FALSE(KeyCommand(c.key, 5).has_value());

        // Held through the input, the key flags its command at strength 1, and nothing else.
        engine::Input input;
        input.SetKey(c.key, true);
        for (const int mode : {1, 2}) {
            // New flags for each mode, because ReadKeys adds to what it is given and the command
            // of mode 1 would still be set when mode 2 is checked.
            FlaggedCommands f;
            ReadKeys(input, mode, true, f);
            const FC expected = mode == 1 ? c.mode1 : c.mode2;
            // The flags are indexed by the numeric value of FlightCommand, so this loop relies on
            // the eight commands having the values 0 to 7.
            for (int i = 0; i < 8; ++i) {
                const bool want = i == static_cast<int>(expected);
                EXPECT_EQ(f.flagged[static_cast<std::size_t>(i)], want)
                    << engine::KeyName(c.key) << " mode " << mode << " command " << i;
            }
            EXPECT_EQ(f.Strength(expected), 1.0f);
        }
    }
    // Keys without a command give an empty result even in a valid mode.
    EXPECT_FALSE(KeyCommand(Key::Q, 1).has_value());
    EXPECT_FALSE(KeyCommand(Key::Escape, 2).has_value());
}

TEST(ControllerAxes, StrengthIsTheDeflectionAndZeroSelectsNothing) {
    FlaggedCommands f;
    // The values are vertical, horizontal, right x and right y. The sign picks the command and the
    // magnitude is its strength: -0.3 horizontal becomes Left at 0.3, and -0.5 on right y becomes
    // Climb at 0.5. A zero has neither sign, so it flags neither Forward nor Back.
    ReadAxes(AxisValues{0.0f, -0.3f, 1.0f, -0.5f}, 1, true, f);
    EXPECT_FALSE(f.IsFlagged(FC::Forward));
    EXPECT_FALSE(f.IsFlagged(FC::Back));
    EXPECT_FLOAT_EQ(f.Strength(FC::Left), 0.3f);
    EXPECT_FALSE(f.IsFlagged(FC::Right));
    EXPECT_FLOAT_EQ(f.Strength(FC::YawRight), 1.0f);
    EXPECT_FLOAT_EQ(f.Strength(FC::Climb), 0.5f);
    EXPECT_FALSE(f.IsFlagged(FC::Descend));

    FlaggedCommands none;
    ReadAxes(AxisValues{1, 1, 1, 1}, 1, false, none);  // controls off
    ReadAxes(AxisValues{1, 1, 1, 1}, 4, true, none);   // no such mode
    EXPECT_FALSE(none.AnyMovement() || none.AnyClimbOrYaw());
}

// A 1280 x 720 screen with 300-pixel squares from y 210 to 510: centres (150, 360) and
// (1130, 360), half size 150.
class TouchReading : public ::testing::Test {
protected:
    StickGeometry g = BuildStickGeometry(1280, 300, 300, 210);
    std::vector<Touch> touches;
    // Reads add to these flags and do not reset them, so a test that reads twice has to clear them
    // in between if it wants the second result alone.
    FlaggedCommands flags;
    KnobPlacement knobs;

    // The finger's id is its index in the list, and the order of the calls is the order in which
    // ReadTouches meets the fingers, which the tests on touch order depend on.
    void Touching(Vec2 p) { touches.push_back(Touch{static_cast<int>(touches.size()), p, {}}); }
    void Read(int mode = 1, bool active = true) {
        ReadTouches(touches, g, mode, active, flags, knobs);
    }
};

TEST_F(TouchReading, TheFirstTouchInATriangleSetsItsValueAndKnob) {
    Touching({1130, 360 + 0.5f * 150});  // forward at 0.5
    // This finger is in the same triangle as the first, so it changes neither the strength nor the
    // knob. The knob stays at 360 + 0.5 * 150 = 435 and does not go to 495.
    Touching({1130, 360 + 0.9f * 150});  // forward again, further out
    Read();
    EXPECT_FLOAT_EQ(flags.Strength(FC::Forward), 0.5f);
    // An assertion that stops the test, since the next line dereferences the optional.
    ASSERT_TRUE(knobs.right.has_value());
    EXPECT_EQ(*knobs.right, (Vec2{1130, 435}));
    EXPECT_FALSE(knobs.left.has_value());
}

TEST_F(TouchReading, FingersOnBothSticksFlagBothSticksCommands) {
    // A finger 0.6 of the half size to the left of the centre is at x = 150 - 90 = 60, and that
    // distance over 150 gives the strength 0.6. The knob goes to the finger itself.
    Touching({150 - 0.6f * 150, 360});   // left stick, left: yaw left in mode 1
    Touching({1130, 360 - 0.4f * 150});  // right stick, bottom: back
    Read();
    EXPECT_NEAR(flags.Strength(FC::YawLeft), 0.6f, 1e-6f);
    EXPECT_NEAR(flags.Strength(FC::Back), 0.4f, 1e-6f);
    EXPECT_EQ(*knobs.left, (Vec2{60, 360}));
    EXPECT_EQ(*knobs.right, (Vec2{1130, 300}));
    for (const FC other : {FC::Forward, FC::Left, FC::Right, FC::Climb, FC::Descend, FC::YawRight})
        EXPECT_FALSE(flags.IsFlagged(other)) << static_cast<int>(other);
}

TEST_F(TouchReading, AWeakForwardStillBlocksBackOnAnotherFinger) {
    // Forward and back are different triangles of one stick, so both fingers count and each places
    // the knob: first at 375, then at 225. Had they shared a triangle, the second would have been
    // ignored.
    Touching({1130, 360 + 0.1f * 150});  // forward at 0.1: flagged but in the dead zone
    Touching({1130, 360 - 0.9f * 150});  // back at 0.9
    Read();
    EXPECT_TRUE(flags.IsFlagged(FC::Forward));
    EXPECT_TRUE(flags.IsFlagged(FC::Back));  // flagged; the response mapping drops it
    // Both commands come out off: forward because 0.1 is too weak, and back because a flagged
    // forward shuts it out whatever its strength.
    const auto out = velkor::controls::MapResponse(flags, true);
    EXPECT_EQ(out.jautrumasIPrieki, velkor::kCommandOff);
    EXPECT_EQ(out.jautrumasAtgal, velkor::kCommandOff);
    EXPECT_EQ(*knobs.right, (Vec2{1130, 225}));  // the later finger placed the knob last
}

TEST_F(TouchReading, TheSameFingerSelectsByMode) {
    Touching({150, 360 + 0.5f * 150});  // the top of the left square
    Read(1);
    EXPECT_TRUE(flags.IsFlagged(FC::Climb));
    EXPECT_FALSE(flags.IsFlagged(FC::Forward));
    // Without this, Climb from the first read would still be flagged and the last check would
    // fail.
    flags.Clear();
    Read(2);
    EXPECT_TRUE(flags.IsFlagged(FC::Forward));
    EXPECT_FALSE(flags.IsFlagged(FC::Climb));
}

TEST_F(TouchReading, NothingIsSelectedWhileInactiveOrInAnUnknownMode) {
    // Both fingers are inside the squares, 90 pixels above the centres, and would select commands
    // in an active mode 1. The three reads share one set of flags and knobs, so a single check at
    // the end covers them all.
    Touching({150, 450});
    Touching({1130, 450});
    Read(1, false);
    Read(0, true);
    Read(3, true);
    EXPECT_FALSE(flags.AnyMovement() || flags.AnyClimbOrYaw());
    EXPECT_FALSE(knobs.left || knobs.right);
}

TEST_F(TouchReading, TouchesOutsideTheSquaresSelectNothing) {
    // One finger is between the squares, which end at x 300 and start again at 980. The next is
    // above their top edge at 510 and the last below their bottom edge at 210.
    Touching({640, 360});
    Touching({150, 600});
    Touching({1130, 100});
    Read();
    EXPECT_FALSE(flags.AnyMovement() || flags.AnyClimbOrYaw());
    EXPECT_FALSE(knobs.left || knobs.right);
}

}  // namespace
