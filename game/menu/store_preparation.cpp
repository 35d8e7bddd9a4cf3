/*
 * Runs InitialiseStore on the settings store and sets free flight only when that call returns
 * true; otherwise the stored mode is left alone.
 */
#include "game/menu/store_preparation.h"

#include "engine/scene/services.h"
#include "game/core/shared_types.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"

namespace velkor::menu {

void StorePreparation::SetUp() {
    engine::SettingsStore& store = Platform().Store();
    if (InitialiseStore(store, systemLanguageName, MachineInputDevices(Platform().GetInput())))
        store.SetInt(keys::kGameMode, static_cast<int>(GameMode::FreeFlight));
}

}  // namespace velkor::menu
