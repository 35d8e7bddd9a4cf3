#pragma once
// The game's graphics quality levels and detail levels, as tables.
//
//   QualityLevel   0 Fastest … 5 Fantastic: the renderer's preset, the detail level and the five
//                  full-screen effects of each; 6 is the player's own mix (custom)
//   DetailLevel    0 very low … 3 high: fog, the flight camera's draw distance, and which trees,
//                  water, corn and extra plants are drawn
//   TierOf         the detail tier of a tree or corn field from its name ("…_Detal2" → 2)
//   StoreLevelSettings   the detail and effect flags of a level into the store

#include <array>
#include <string_view>

#include "engine/storage/settings_store.h"

namespace velkor::quality {

struct QualityLevel {
    std::string_view name;
    int platformLevel = 0;  // the renderer's quality preset
    int detail = 0;         // DetailLevel index
    bool bloom = false;
    bool ao = false;     // ambient occlusion
    bool dof = false;    // depth of field
    bool mBlur = false;  // motion blur
    bool grain = false;
};

inline constexpr int kQualityLevelCount = 6;
inline constexpr int kCustomQuality = 6;
inline constexpr std::array<QualityLevel, kQualityLevelCount> kQualityLevels{{
    {"Fastest", 0, 0, false, false, false, false, false},
    {"Fast", 1, 1, false, false, false, false, false},
    {"Simple", 2, 1, false, false, false, false, false},
    {"Good", 3, 2, true, false, true, false, false},
    {"Beautiful", 4, 3, true, false, true, false, false},
    {"Fantastic", 5, 3, true, true, true, true, true},
}};

struct DetailLevel {
    bool fog = false;
    float maxDistance = 0.0f;  // far clipping distance of the flight camera
    int treeTiers = 0;         // trees of tier 1 … treeTiers are drawn
    bool water = false;        // the detailed water
    bool simpleWater = false;  // the plain stand-in water
    int cornTiers = 0;         // corn fields of tier 1 … cornTiers are drawn
    bool extraPlants = false;  // the extra plants' meshes and colliders
};

inline constexpr int kDetailLevelCount = 4;
inline constexpr std::array<DetailLevel, kDetailLevelCount> kDetailLevels{{
    {false, 300.0f, 0, false, true, 0, false},  // very low
    {false, 500.0f, 1, false, true, 1, false},  // low
    {true, 700.0f, 2, false, true, 1, true},    // medium
    {true, 900.0f, 3, true, false, 3, true},    // high
}};

constexpr bool IsQualityLevel(int level) {
    return level >= 0 && level < kQualityLevelCount;
}
constexpr bool IsDetailLevel(int detail) {
    return detail >= 0 && detail < kDetailLevelCount;
}

// The digit after "Detal" in a name, 1 … 3; 0 for a name without a tier.
int TierOf(std::string_view name);

// velkor_detail and the five effect flags (1 on, 0 off) as the level has them.
void StoreLevelSettings(engine::SettingsStore& store, const QualityLevel& level);

// A level (0 … 5) chosen by hand and stored as the menu's quality dialog stores it, with its
// detail and effects, the first run's measurement taken as done and the dialog offering levels up
// to this one (a level chosen on the command line). Other levels store nothing.
void StoreQualityChoice(engine::SettingsStore& store, int level);

}  // namespace velkor::quality
