/*
 * Prepares the settings store, then picks the gameplay scene to load from what the store holds, so
 * the reads have to follow InitialiseStore.
 */
#include "content/scenes/menu_placeholder.h"

#include "engine/app/system_language.h"
#include "engine/audio/sound_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/shared_types.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"

namespace velkor::content {

void MenuStandIn::SetUp() {
    engine::SettingsStore& store = Platform().Store();
    InitialiseStore(store, engine::SystemLanguageName(),
                    MachineInputDevices(Platform().GetInput()));
    store.SetInt(keys::kGameMode, static_cast<int>(mode));
    // Any stored value but 1 counts as not calibrated. That overrides the stored map for this load
    // only; the stored choice is left as it was.
    const bool calibrated = store.GetInt(keys::kQualityTested) == 1;
    if (engine::SoundSystem* sound = Platform().Sound()) sound->SetVolume(calibrated ? 1.0f : 0.0f);
    const Map map = calibrated ? MapFromStored(store.GetInt(keys::kCurrentMap)) : Map::B;
    GetScene().RequestLoad(GameplaySceneOf(map));
}

}  // namespace velkor::content
