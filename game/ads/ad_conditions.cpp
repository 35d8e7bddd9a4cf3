/*
 * Reads the store afresh on each call; the flag must equal 1, while the two answers count whatever
 * they say.
 */
#include "game/ads/ad_conditions.h"

#include "game/core/stored_keys.h"

namespace velkor::ads {

bool AdConditionsHold(const engine::SettingsStore& store) {
    return store.GetInt(keys::kQualityTested) == 1 && store.HasKey(keys::kMaxAdContentRating) &&
           store.HasKey(keys::kNpa);
}

}  // namespace velkor::ads
