// The numbers the game reads from the names of gates, courses and landing pads.

#include "game/racing/track_names.h"

#include <gtest/gtest.h>

#include <string_view>

namespace racing_test {
namespace {

using namespace velkor::racing;

TEST(TrackNames, GateNamesGiveTheirTrackAndGate) {
    struct Case {
        std::string_view name;
        int track, gate;
    };
    for (const Case c : {
             Case{"Track3Checkpoint12", 3, 12},
             Case{"Track10Checkpoint20", 10, 20},
             Case{"Track1Checkpoint1", 1, 1},
             Case{"Track7Checkpoint7(Clone)", 7, 0},  // a copy's name is no gate number
             Case{"Track4", 0, 0},                    // no "Checkpoint": nothing to read
             Case{"TrackXCheckpoint3", 0, 3},
             Case{"Checkpoint5", 0, 5},
             Case{"Track-2Checkpoint-4", 0, 0},
             Case{"", 0, 0},
         }) {
        EXPECT_EQ(GateTrackNumber(c.name), c.track) << c.name;
        EXPECT_EQ(GateNumber(c.name), c.gate) << c.name;
    }
}

TEST(TrackNames, CoursesGiveANumberAndPadsTheirText) {
    EXPECT_EQ(LineTrackNumber("TrackLine6"), 6);
    EXPECT_EQ(LineTrackNumber("TrackLine10"), 10);
    EXPECT_EQ(LineTrackNumber("TrackLine"), 0);
    EXPECT_EQ(LineTrackNumber("TrackLine2b"), 0);
    EXPECT_EQ(PadTrackText("Nusileidimas4"), "4");
    EXPECT_EQ(PadTrackText("Nusileidimas10"), "10");
    EXPECT_EQ(PadTrackText("Pad4"), "Pad4");
}

}  // namespace
}  // namespace racing_test
