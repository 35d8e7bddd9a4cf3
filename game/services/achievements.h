#pragma once
// Which of the eight achievements the player has earned, as the menu reports them at every start
// while signed in: five for the gold earned over the install's life (velkor_goldAllTime), three
// for the highest unlocked track (velkor_maxLvlType0_MapA).
//
//   kAchievements              each achievement's threshold and its report, in reporting order
//   ReportEarnedAchievements   reports every achievement whose threshold is reached

#include <array>

#include "game/services/game_services.h"

namespace velkor::services {

enum class AchievementMeasure { LifetimeGold, HighestTrack };

struct Achievement {
    AchievementMeasure measure;
    int atLeast;                     // earned from this value on
    void (GameServices::*report)();  // the report of its completion
};

inline constexpr std::array<Achievement, 8> kAchievements{{
    {AchievementMeasure::LifetimeGold, 1000, &GameServices::OnAchievementUnlockedNovice},
    {AchievementMeasure::LifetimeGold, 5000, &GameServices::OnAchievementUnlockedApprentice},
    {AchievementMeasure::LifetimeGold, 10000, &GameServices::OnAchievementUnlockedModerate},
    {AchievementMeasure::LifetimeGold, 50000, &GameServices::OnAchievementUnlockedExpert},
    {AchievementMeasure::LifetimeGold, 100000, &GameServices::OnAchievementUnlockedMaster},
    {AchievementMeasure::HighestTrack, 4, &GameServices::OnAchievementUnlockedRacingApprentice},
    {AchievementMeasure::HighestTrack, 7, &GameServices::OnAchievementUnlockedRacingModerate},
    {AchievementMeasure::HighestTrack, 10, &GameServices::OnAchievementUnlockedRacingMaster},
}};

// Reports, in the table's order, each achievement reached by `lifetimeGold` or `highestTrack`.
// Earned achievements are reported again every time: the service keeps them once.
void ReportEarnedAchievements(GameServices& services, int lifetimeGold, int highestTrack);

}  // namespace velkor::services
