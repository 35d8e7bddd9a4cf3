/*
 * Prepares the settings store and then requests a gameplay scene. The store must be initialised
 * before SetUp reads the calibration mark and the map from it. StoreQualityChoice sets that mark.
 */
#include "content/menu_placeholder.h"

#include "content/store_preparation.h"

#include "engine/app/system_language.h"
#include "engine/audio/sound_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/shared_types.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"
#include "game/quality/quality_levels.h"

namespace velkor::content {

// The level later indexes kQualityLevels, so an unknown one returns before anything is written.
void StoreQualityChoice(engine::SettingsStore& store, int level) {
    if (!quality::IsQualityLevel(level)) return;
    store.SetInt(keys::kQsLevel, level);
    store.SetInt(keys::kQsLevelMax, level);
    quality::StoreLevelSettings(store, quality::kQualityLevels[static_cast<std::size_t>(level)]);
    store.SetInt(keys::kQualityTested, 1);
}

void MenuStandIn::SetUp() {
    engine::SettingsStore& store = Platform().Store();
    InitialiseStore(store, engine::SystemLanguageName(),
                    MachineInputDevices(Platform().GetInput()));
    store.SetInt(keys::kGameMode, static_cast<int>(mode));
    // Without calibration the sound is muted and map B is loaded, whatever map is stored.
    const bool calibrated = store.GetInt(keys::kQualityTested) == 1;
    if (engine::SoundSystem* sound = Platform().Sound()) sound->SetVolume(calibrated ? 1.0f : 0.0f);
    const Map map = calibrated ? MapFromStored(store.GetInt(keys::kCurrentMap)) : Map::B;
    GetScene().RequestLoad(GameplaySceneOf(map));
}

}  // namespace velkor::content
