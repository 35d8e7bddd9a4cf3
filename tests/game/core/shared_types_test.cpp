/*
 * Checks the small helpers that turn numbers into object names, scene numbers and display texts,
 * and that tell whether a number or code is in range. They keep no state, so the tests can run in
 * any order. Bad input is answered with false, an empty text or map B, not with an error.
 */
#include "game/core/shared_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace velkor {
namespace {

TEST(SharedTypes, SceneObjectNamesWriteNumbersInDecimal) {
    EXPECT_EQ(DroneObjectName(1), "drone1");
    EXPECT_EQ(DroneObjectName(10), "drone10");
    EXPECT_EQ(GateObjectName(1, 1), "Track1Checkpoint1");
    EXPECT_EQ(GateObjectName(3, 20), "Track3Checkpoint20");
    EXPECT_EQ(GateObjectName(10, 7), "Track10Checkpoint7");
}

// Only a stored 1 means map A. Other values, such as 2 or -1, fall back to map B, so a damaged
// setting still leads to a playable scene and not to the menu.
TEST(SharedTypes, MapAIsPlayedInSceneTwoAndEverythingElseIsMapBInSceneOne) {
    EXPECT_EQ(GameplaySceneOf(MapFromStored(1)), 2);
    EXPECT_EQ(GameplaySceneOf(MapFromStored(0)), 1);
    EXPECT_EQ(MapFromStored(2), Map::B);
    EXPECT_EQ(MapFromStored(-1), Map::B);
    EXPECT_NE(GameplaySceneOf(Map::A), kMenuScene);
    EXPECT_NE(GameplaySceneOf(Map::B), kMenuScene);
}

TEST(SharedTypes, RangeGuardsAcceptExactlyTheirRanges) {
    // Each guard is tried at both ends and one step beyond them; for skins that means -1, 0, 9 and
    // 10.
    struct Range {
        bool (*accepts)(int);
        int first;
        int last;
    };
    const Range ranges[] = {
        {IsDroneNumber, 1, 10}, {IsTrackNumber, 1, 10}, {IsGateNumber, 1, 20},
        {IsQualityLevel, 0, 6}, {IsDetailLevel, 0, 3},  {IsStickMode, 1, 2},
        {IsInputType, 0, 2},    {IsSkinIndex, 0, 9},    {IsPropellerColorIndex, 0, 7},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(testing::Message() << r.first << "-" << r.last);
        EXPECT_FALSE(r.accepts(r.first - 1));
        EXPECT_TRUE(r.accepts(r.first));
        EXPECT_TRUE(r.accepts(r.last));
        EXPECT_FALSE(r.accepts(r.last + 1));
    }
}

// Zero has to count as on, because a yaw at the edge of the dead zone maps to exactly 0. NaN
// compares false with everything, so it is off.
TEST(SharedTypes, CommandIsOnFromZeroUpAndOffWhenNegativeOrNotANumber) {
    EXPECT_FALSE(IsCommandOn(kCommandOff));
    EXPECT_FALSE(IsCommandOn(-0.001f));
    EXPECT_FALSE(IsCommandOn(std::nanf("")));
    EXPECT_TRUE(IsCommandOn(0.0f));
    EXPECT_TRUE(IsCommandOn(0.4f));
    EXPECT_EQ(IndexOf(FlightCommand::Forward), 0);
    EXPECT_EQ(IndexOf(FlightCommand::Climb), 4);
    // The last command sits at the count less one, so the numbers can serve as array indexes.
    EXPECT_EQ(IndexOf(FlightCommand::YawRight), kFlightCommandCount - 1);
}

TEST(SharedTypes, QualityLevelNames) {
    const std::string_view expected[] = {"Fastest",   "Fast",      "Simple", "Good",
                                         "Beautiful", "Fantastic", "custom"};
    for (int level = 0; level <= 6; ++level)
        EXPECT_EQ(QualityLevelName(level), expected[level]);
    EXPECT_EQ(QualityLevelName(-1), "");
    EXPECT_EQ(QualityLevelName(7), "");
}

TEST(SharedTypes, RacePlaceTexts) {
    EXPECT_EQ(RacePlaceText(1), "1st");
    EXPECT_EQ(RacePlaceText(2), "2nd");
    EXPECT_EQ(RacePlaceText(3), "3rd");
    EXPECT_EQ(RacePlaceText(0), "");
    EXPECT_EQ(RacePlaceText(4), "");
}

// The codes are the game's own: pr, jp and kr are accepted where the standard codes pt, ja and ko
// are not. Capitals do not match.
TEST(SharedTypes, LanguageCodesAreTheNineTextTables) {
    for (std::string_view code : {"en", "ru", "es", "pr", "de", "fr", "it", "jp", "kr"}) {
        EXPECT_TRUE(IsLanguageCode(code)) << code;
    }
    for (std::string_view code : {"", "pt", "ja", "ko", "EN", "english"}) {
        EXPECT_FALSE(IsLanguageCode(code)) << code;
    }
    EXPECT_TRUE(IsLanguageCode(kDefaultLanguage));
}

}  // namespace
}  // namespace velkor
