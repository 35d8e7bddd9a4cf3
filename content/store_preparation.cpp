/*
 * Reports the machine's input devices and prepares the settings store with them when a gameplay
 * scene sets up.
 */
#include "content/store_preparation.h"

#include "engine/app/system_language.h"
#include "engine/scene/services.h"
#include "game/core/shared_types.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"

namespace velkor::content {

InputDevices MachineInputDevices(const engine::Input* input) {
    if (!input) return {};
    return InputDevices{.touchScreen = input->TouchScreenPresent(),
                        .controller = input->ControllerCount() > 0};
}

void StorePreparation::SetUp() {
    engine::SettingsStore& store = Platform().Store();
    // The mode is written only when InitialiseStore returns true; otherwise the stored one stands,
    // whereas MenuStandIn writes its mode at each set-up.
    if (InitialiseStore(store, engine::SystemLanguageName(),
                        MachineInputDevices(Platform().GetInput())))
        store.SetInt(keys::kGameMode, static_cast<int>(GameMode::FreeFlight));
}

}  // namespace velkor::content
