// The achievements a signed-in menu start reports, from the lifetime gold and the highest
// unlocked track.

#include "game/services/achievements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velkor::services::GameServices;

// Records each report by the achievement's name.
class Recorder final : public GameServices {
public:
    // Signed in at all times, so a missing report cannot be blamed on the sign-in state.
    bool IsAuthenticated() const override { return true; }
    void LogIn() override {}
    void OnAchievementUnlockedNovice() override { reports.push_back("Novice"); }
    void OnAchievementUnlockedApprentice() override { reports.push_back("Apprentice"); }
    void OnAchievementUnlockedModerate() override { reports.push_back("Moderate"); }
    void OnAchievementUnlockedExpert() override { reports.push_back("Expert"); }
    void OnAchievementUnlockedMaster() override { reports.push_back("Master"); }
    void OnAchievementUnlockedRacingApprentice() override { reports.push_back("RacingApprentice"); }
    void OnAchievementUnlockedRacingModerate() override { reports.push_back("RacingModerate"); }
    void OnAchievementUnlockedRacingMaster() override { reports.push_back("RacingMaster"); }
    // Keeps call order and repeats, so a report made twice or out of turn fails the comparison.
    std::vector<std::string> reports;
};

// Several rows sit on either side of a threshold: 999 and 1000 gold, 9999 and 10000, 49999 and
// 50000, and tracks 3 and 4, 6 and 7, 9 and 10.
TEST(Achievements, EachIsReportedFromItsThresholdOnInTheTablesOrder) {
    using List = std::vector<std::string>;
    struct Case {
        int gold;
        int track;
        List reported;
    };
    // Gold and track count separately. 100000 gold with track 0 earns the five gold achievements
    // and no racing one, and negative values earn nothing.
    const Case cases[] = {
        {0, 1, {}},
        {999, 3, {}},
        {1000, 4, {"Novice", "RacingApprentice"}},
        {5000, 5, {"Novice", "Apprentice", "RacingApprentice"}},
        {9999, 6, {"Novice", "Apprentice", "RacingApprentice"}},
        {10000, 7, {"Novice", "Apprentice", "Moderate", "RacingApprentice", "RacingModerate"}},
        {49999, 9, {"Novice", "Apprentice", "Moderate", "RacingApprentice", "RacingModerate"}},
        {50000,
         10,
         {"Novice", "Apprentice", "Moderate", "Expert", "RacingApprentice", "RacingModerate",
          "RacingMaster"}},
        {100000, 0, {"Novice", "Apprentice", "Moderate", "Expert", "Master"}},
        {-5, -1, {}},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each row, as reports would otherwise pile up.
        Recorder services;
        velkor::services::ReportEarnedAchievements(services, c.gold, c.track);
        // Comparing whole lists also checks the order: gold achievements first, then racing ones,
        // each from the lowest up.
        EXPECT_EQ(services.reports, c.reported) << c.gold << " gold, track " << c.track;
    }
}

}  // namespace
