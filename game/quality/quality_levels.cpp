/*
 * Reads detail tiers out of object names and writes quality levels to the settings store. Neither
 * writer calls Save, so that is left to the caller.
 */
#include "game/quality/quality_levels.h"

#include "game/core/stored_keys.h"

namespace velkor::quality {

int TierOf(std::string_view name) {
    constexpr std::string_view kMark = "Detal";
    const std::size_t at = name.find(kMark);
    // A name that ends with the mark has no digit to read. In "Tree_Detal2" the mark is at 5, so
    // name[10] gives 2.
    if (at == std::string_view::npos || at + kMark.size() >= name.size()) return 0;
    const char tier = name[at + kMark.size()];
    return tier >= '1' && tier <= '3' ? tier - '0' : 0;
}

void StoreLevelSettings(engine::SettingsStore& store, const QualityLevel& level) {
    store.SetInt(keys::kDetail, level.detail);
    store.SetInt(keys::kBloom, level.bloom ? 1 : 0);
    store.SetInt(keys::kAo, level.ao ? 1 : 0);
    store.SetInt(keys::kDof, level.dof ? 1 : 0);
    store.SetInt(keys::kMBlur, level.mBlur ? 1 : 0);
    store.SetInt(keys::kGrain, level.grain ? 1 : 0);
}

void StoreQualityChoice(engine::SettingsStore& store, int level) {
    // Tested before any write, which also keeps the table index in range.
    if (!IsQualityLevel(level)) return;
    store.SetInt(keys::kQsLevel, level);
    store.SetInt(keys::kQsLevelMax, level);
    StoreLevelSettings(store, kQualityLevels[static_cast<std::size_t>(level)]);
    store.SetInt(keys::kQualityTested, 1);
}

}  // namespace velkor::quality
