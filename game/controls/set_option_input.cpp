/*
 * Carries a picked drop-down option to the controls, then to the settings store, then to the
 * calibrate widgets. The three checks come before the first write, so a refused choice leaves all
 * of them as they were. The scene objects are looked up by name on each call, and nothing is kept
 * between calls.
 */
#include "game/controls/set_option_input.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"
#include "game/controls/controls.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"

namespace velkor::controls {
namespace {

template <typename T>
void Enable(engine::GameObject* object, bool on) {
    // A failed Find may be passed straight in: a missing object, or one without a T, is skipped.
    if (!object) return;
    if (T* c = object->GetComponent<T>()) c->SetEnabled(on);
}

}  // namespace

void SetOptionInput::ValueChange() {
    const engine::Dropdown* dropdown = Object().GetComponent<engine::Dropdown>();
    if (!dropdown) return;
    engine::SettingsStore& store = Platform().Store();
    if (store.GetInt(keys::kQualityTested) != 1) return;
    const int v = dropdown->Value();
    if (!IsInputType(v)) return;

    if (engine::GameObject* manager = GetScene().Find("GameManager"))
        if (auto* sticks = manager->GetComponent<Controls>())
            sticks->SetInputType(v, store.GetInt(keys::kControler));
    // Stored even when no GameManager was found.
    store.SetInt(keys::kInputType, v);

    const bool axes = v == static_cast<int>(InputType::ControllerAxes);
    engine::GameObject* button = GetScene().Find(kCalibrateButton);
    Enable<engine::Image>(button, axes);
    Enable<engine::Button>(button, axes);
    Enable<engine::Text>(GetScene().Find(kCalibrateText), axes);
}

}  // namespace velkor::controls
