// The response mapping: dead zone, curve and the pair rules.

#include "game/controls/response_mapping.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using velkor::FlightCommand;
using velkor::FlightCommands;
using velkor::kCommandOff;
using velkor::controls::FlaggedCommands;
using velkor::controls::MapResponse;
using velkor::controls::ShapeStrength;
using FC = FlightCommand;

TEST(ResponseMapping, EachCommandFollowsItsCurve) {
    // Columns: forward, back, left, right, climb, descend, yaw left, yaw right.
    struct Case {
        float raw;
        std::array<float, 8> value;
    };
    constexpr float off = kCommandOff;
    const Case cases[] = {
        {0.0f, {off, off, off, off, off, off, off, off}},
        {0.1f, {off, off, off, off, off, off, off, off}},
        {0.1999f, {off, off, off, off, off, off, off, off}},
        {0.2f, {0.4f, 0.4f, 0.4f, 0.4f, 0.6f, 0.4f, 0.0f, 0.0f}},
        {0.5f, {0.7f, 0.7f, 0.7f, 0.7f, 0.9f, 0.7f, 0.3f, 0.3f}},
        {0.7999f, {0.9999f, 0.9999f, 0.9999f, 0.9999f, 1.1999f, 0.9999f, 0.5999f, 0.5999f}},
        {0.8f, {1, 1, 1, 1, 1, 1, 1, 1}},  // climb drops from just under 1.2 to 1 here
        {1.0f, {1, 1, 1, 1, 1, 1, 1, 1}},
        {1.7f, {1, 1, 1, 1, 1, 1, 1, 1}},
        {-0.5f, {off, off, off, off, off, off, off, off}},
        {std::numeric_limits<float>::quiet_NaN(), {off, off, off, off, off, off, off, off}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(ShapeStrength(static_cast<FC>(i), c.raw), c.value[i], 1e-5f)
                << "raw " << c.raw << ", command " << i;
}

// Commands are flagged in list order, so if one is listed twice the first strength stays.
FlaggedCommands Flagged(std::initializer_list<std::pair<FC, float>> commands) {
    FlaggedCommands f;
    for (const auto& [command, raw] : commands)
        f.Flag(command, raw);
    return f;
}

// The pair rule looks at whether a command is flagged, not at how strong it is. Forward at 0.1 is
// itself off after the curve, yet it keeps back at 0.9 off, so the drone gets neither. Climb with
// descend and the two yaws have no such rule, and both sides pass through.
TEST(ResponseMapping, ForwardAndLeftWinTheirPairsEvenInTheDeadZone) {
    struct Case {
        FlaggedCommands input;
        FlightCommands expected;
        const char* what;
    };
    constexpr float o = kCommandOff;
    const Case cases[] = {
        {Flagged({}), {o, o, o, o, o, o, o, o}, "nothing flagged"},
        {Flagged({{FC::Back, 0.5f}}), {o, 0.7f, o, o, o, o, o, o}, "back alone"},
        {Flagged({{FC::Forward, 0.1f}, {FC::Back, 0.9f}}),
         {o, o, o, o, o, o, o, o},
         "a weak forward still blocks back"},
        {Flagged({{FC::Forward, 0.5f}, {FC::Back, 0.5f}}), {0.7f, o, o, o, o, o, o, o}, "both"},
        {Flagged({{FC::Right, 0.9f}}), {o, o, o, 1, o, o, o, o}, "right alone"},
        {Flagged({{FC::Left, 0.0f}, {FC::Right, 0.9f}}),
         {o, o, o, o, o, o, o, o},
         "a left at the centre blocks right"},
        {Flagged({{FC::Climb, 0.5f}, {FC::Descend, 0.5f}}),
         {o, o, o, o, 0.9f, 0.7f, o, o},
         "climb and descend are both on"},
        {Flagged({{FC::YawLeft, 0.5f}, {FC::YawRight, 1.0f}}),
         {o, o, o, o, o, o, 0.3f, 1},
         "both yaws are on"},
    };
    for (const Case& c : cases) {
        // The second argument says that the controls are active; with false the flags would not
        // matter.
        const FlightCommands out = MapResponse(c.input, true);
        for (int i = 0; i < velkor::kFlightCommandCount; ++i)
            EXPECT_NEAR(out[static_cast<FC>(i)], c.expected[static_cast<FC>(i)], 1e-6f)
                << c.what << ", command " << i;
    }
}

TEST(ResponseMapping, InactiveControlsSendEveryCommandOff) {
    // At raw strength 1 each of these would come out as 1 with active controls. Back and right are
    // left out because forward and left would block them anyway.
    const FlaggedCommands all = Flagged({{FC::Forward, 1},
                                         {FC::Left, 1},
                                         {FC::Climb, 1},
                                         {FC::Descend, 1},
                                         {FC::YawLeft, 1},
                                         {FC::YawRight, 1}});
    const FlightCommands off = MapResponse(all, false);
    for (int i = 0; i < velkor::kFlightCommandCount; ++i)
        EXPECT_EQ(off[static_cast<FC>(i)], kCommandOff) << "command " << i;
}

TEST(FlaggedCommands, OnlyTheFirstFlagOfACommandCounts) {
    FlaggedCommands f;
    EXPECT_TRUE(f.Flag(FC::Climb, 0.3f));
    // The second flag is refused and reported as such, and the larger 0.9 does not replace 0.3.
    EXPECT_FALSE(f.Flag(FC::Climb, 0.9f));
    EXPECT_FLOAT_EQ(f.Strength(FC::Climb), 0.3f);
    // Climb counts for the climb-or-yaw group alone and back for the movement group, so one flag
    // never answers both questions.
    EXPECT_TRUE(f.AnyClimbOrYaw());
    EXPECT_FALSE(f.AnyMovement());
    f.Flag(FC::Back, 0.5f);
    EXPECT_TRUE(f.AnyMovement());
    f.Clear();
    EXPECT_FALSE(f.AnyMovement() || f.AnyClimbOrYaw());
}

}  // namespace
