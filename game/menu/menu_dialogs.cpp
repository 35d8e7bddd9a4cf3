// The quit question, the hand-over to the age question, and the closing of the dialogs that are
// not built yet.

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/ads/age_gate.h"
#include "game/core/stored_keys.h"
#include "game/gameplay_ui/widget_visibility.h"
#include "game/menu/menu_controls.h"
#include "game/menu/menu_manager.h"
#include "game/menu/menu_names.h"

namespace velkor::menu {
namespace {

// The objects that make up the quit question. Showing and hiding both walk this list, so a name
// added here appears and disappears with the rest.
constexpr std::string_view kQuitQuestion[] = {names::kDialogQuit, names::kButtonQuitNo,
                                              names::kButtonQuitYes, names::kTextQuit};

}  // namespace

// --- Quit question -------------------------------------------------------------------------------

void MenuControls::ShowQuitDialog() {
    // Without a manager nothing is shown, because the flag could not be set and the back key would
    // then not count the question as open.
    MenuManager* menu = Manager();
    if (!menu) return;
    for (std::string_view name : kQuitQuestion)
        gameplay_ui::ShowWidget(GetScene(), name, true);
    menu->quitDialogActive = true;
}

void MenuControls::HideQuitDialog() {
    // The widgets are hidden even when no manager is found; only the flag needs one.
    for (std::string_view name : kQuitQuestion)
        gameplay_ui::ShowWidget(GetScene(), name, false);
    if (MenuManager* menu = Manager()) menu->quitDialogActive = false;
}

void MenuControls::OnClickQuitYes() {
    engine::SettingsStore& store = Platform().Store();
    // The flag is cleared and saved before the quit is requested, so the write does not depend on
    // anything running afterwards.
    store.SetInt(keys::kInternetChecked, 0);
    store.Save();
    Platform().RequestQuit();
}

// --- Age question --------------------------------------------------------------------------------

void MenuControls::ShowDialogAge() {
    // If the object or its age gate is missing, no question appears and nothing is reported to the
    // caller.
    engine::GameObject* internal = GetScene().Find(names::kInternal);
    if (auto* gate = internal ? internal->GetComponent<ads::AgeGate>() : nullptr)
        gate->ShowDialogAge();
}

// --- Dialogs not built yet -----------------------------------------------------------------------

void MenuControls::HideDialogLogin() {
    // Only the flag changes, no widget is touched. Once it is false, AnyDialogOpen stops counting
    // this dialog. The other one-line closers below work the same way.
    if (MenuManager* menu = Manager()) menu->loginDialogActive = false;
}
void MenuControls::HideDialogRate() {
    if (MenuManager* menu = Manager()) menu->rateDialogActive = false;
}
void MenuControls::HideDialogSaverInfo() {
    if (MenuManager* menu = Manager()) menu->saverDialogActive = false;
}
void MenuControls::HideDialogSettings() {
    if (MenuManager* menu = Manager()) menu->settingsDialogActive = false;
}
void MenuControls::HideDialogShop() {
    if (MenuManager* menu = Manager()) menu->shopDialogActive = false;
}
void MenuControls::HideDialogTranslate() {
    // While this flag is set and the garage is closed, the back key closes this dialog alone.
    if (MenuManager* menu = Manager()) menu->languageDialogActive = false;
}
void MenuControls::HideQuality() {
    if (MenuManager* menu = Manager()) menu->qualityDialogActive = false;
}
void MenuControls::HideWheelDialog() {
    if (MenuManager* menu = Manager()) menu->prizeDialogActive = false;
}

}  // namespace velkor::menu
