// Ads may show only once the calibration has run and both the age and the consent answers are
// stored.

#include "game/ads/ad_conditions.h"

#include <gtest/gtest.h>

#include "game/core/stored_keys.h"

namespace {

namespace keys = velkor::keys;

TEST(AdConditions, HoldOnlyWithTheCalibrationAndBothAnswers) {
    struct Case {
        int qualityTested;  // -1: missing
        bool rating;
        bool npa;
        bool hold;
    };
    const Case cases[] = {
        {1, true, true, true},     {1, true, false, false}, {1, false, true, false},
        {0, true, true, false},    {-1, true, true, false}, {2, true, true, false},
        {-1, false, false, false},
    };
    for (const Case& c : cases) {
        auto store = engine::SettingsStore::InMemory();
        if (c.qualityTested >= 0) store->SetInt(keys::kQualityTested, c.qualityTested);
        if (c.rating) store->SetString(keys::kMaxAdContentRating, "T");
        if (c.npa) store->SetInt(keys::kNpa, 0);  // present counts, whatever the answer
        EXPECT_EQ(velkor::ads::AdConditionsHold(*store), c.hold)
            << c.qualityTested << " " << c.rating << " " << c.npa;
    }
}

}  // namespace
