/*
 * Walks the achievement table, picks the value each row measures and calls the row's report
 * through its member pointer when the threshold is reached.
 */
#include "game/services/achievements.h"

namespace velkor::services {

void ReportEarnedAchievements(GameServices& services, int lifetimeGold, int highestTrack) {
    for (const Achievement& achievement : kAchievements) {
        const int value =
            achievement.measure == AchievementMeasure::LifetimeGold ? lifetimeGold : highestTrack;
        if (value >= achievement.atLeast) (services.*achievement.report)();
    }
}

}  // namespace velkor::services
