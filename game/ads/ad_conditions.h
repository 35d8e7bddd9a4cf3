#pragma once
// When ads may be shown or requested at all: the first-run quality calibration has run and the
// player has answered both the age question and the consent question. Every place that shows or
// requests an ad tests this itself.

#include "engine/storage/settings_store.h"

namespace velkor::ads {

// velkor_QualityTested is 1, and both velkor_max_ad_content_rating and velkor_npa are present.
bool AdConditionsHold(const engine::SettingsStore& store);

}  // namespace velkor::ads
