#include "content/menu_placeholder.h"

#include "engine/app/product.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/shared_types.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"

namespace velkor::content {

void MenuStandIn::SetUp() {
    engine::SettingsStore& store = Platform().Store();
    InitialiseStore(store, engine::SystemLanguageName());
    store.SetInt(keys::kGameMode, static_cast<int>(mode));
    GetScene().RequestLoad(GameplaySceneOf(MapFromStored(store.GetInt(keys::kCurrentMap))));
}

}  // namespace velkor::content
