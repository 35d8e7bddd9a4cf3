// The garage's handlers: entering and leaving, browsing, unlocking the drone in view, its
// messages and its upgrades.

#include <algorithm>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/stored_keys.h"
#include "game/gameplay_ui/widget_visibility.h"
#include "game/i18n/menu_translate.h"
#include "game/menu/garage_properties.h"
#include "game/menu/menu_controls.h"
#include "game/menu/menu_manager.h"
#include "game/menu/menu_names.h"
#include "game/menu/menu_widgets.h"

namespace velkor::menu {
namespace {

using gameplay_ui::ShowWidget;

// Japanese puts the price first in the unlock question.
constexpr std::string_view kJapanese = "jp";

// Exactly 1 means unlocked; every other stored number counts as locked.
bool DroneUnlocked(const engine::SettingsStore& store, int drone) {
    return store.GetInt(keys::DroneUnlocked(drone)) == 1;
}

// The result is dereferenced unchecked, so the stem must be a keyStem of kGarageProperties, as the
// four upgrade handlers' literals are.
const GarageProperty& Property(std::string_view keyStem) {
    return *FindGarageProperty(keyStem);
}

}  // namespace

// Looked up afresh on each call, and null when the object or its component is missing, so a
// handler tests the result before using it.
MenuManager* MenuControls::Manager() const {
    engine::GameObject* internal = GetScene().Find(names::kInternal);
    return internal ? internal->GetComponent<MenuManager>() : nullptr;
}

i18n::MenuTranslate* MenuControls::Texts() const {
    engine::GameObject* internal = GetScene().Find(names::kInternal);
    return internal ? internal->GetComponent<i18n::MenuTranslate>() : nullptr;
}

// --- Garage --------------------------------------------------------------------------------------

void MenuControls::OnClickDrone() {
    MenuManager* menu = Manager();
    if (!menu) return;
    menu->ShowDroneMenu();
    menu->droneDialogActive = true;
    const engine::SettingsStore& store = Platform().Store();
    const int drone = menu->cameraLookingDrone;
    CheckPropellerLock(store.GetInt(keys::DronePropelerMat(drone)));
    CheckSkinLock(store.GetInt(keys::DroneMat(drone)));
}

void MenuControls::OnClickBackDrone() {
    MenuManager* menu = Manager();
    if (!menu) return;
    const engine::SettingsStore& store = Platform().Store();
    const int drone = menu->cameraLookingDrone;
    // Leaving is where a locked drone is caught: BrowseTo has already stored it as the current
    // one, so the garage must stay open until an unlocked drone is in view.
    if (!DroneUnlocked(store, drone) || IsSkinLocked(store.GetInt(keys::DroneMat(drone))) ||
        IsPropellerLocked(store.GetInt(keys::DronePropelerMat(drone)))) {
        ShowDialogChooseNotUnlocked();
        return;
    }
    menu->ShowMainMenu();
    menu->droneDialogActive = false;
}

// A drone number outside 1–10 (an odd stored value) browses back into the row.
void MenuControls::OnClickLeftDrone() {
    MenuManager* menu = Manager();
    // Only the exact end stops here. A stored 14 goes to 13 and is clamped to 10, and a stored 0
    // goes to -1 and is clamped to 1.
    if (!menu || menu->cameraLookingDrone == kFirstDrone) return;
    BrowseTo(std::clamp(menu->cameraLookingDrone - 1, kFirstDrone, kLastDrone));
}

void MenuControls::OnClickRightDrone() {
    MenuManager* menu = Manager();
    if (!menu || menu->cameraLookingDrone == kLastDrone) return;
    BrowseTo(std::clamp(menu->cameraLookingDrone + 1, kFirstDrone, kLastDrone));
}

// Shared by both arrows. It dereferences Manager() unchecked and expects a drone number within the
// row; its two callers see to both.
void MenuControls::BrowseTo(int drone) {
    MenuManager& menu = *Manager();
    menu.UpdateDroneName(drone);
    // The direction comes from comparing with the old drone, so it is taken before the next line
    // overwrites it. The new number must in turn be set before ActivateDroneCamera, whose
    // CheckDroneLock ends in SetDronePropertyCost, and that reads cameraLookingDrone.
    const bool right = drone > menu.cameraLookingDrone;
    menu.cameraLookingDrone = drone;
    menu.ActivateDroneCamera(drone, right);
    engine::SettingsStore& store = Platform().Store();
    store.SetInt(keys::kCurrentDrone, drone);  // a locked drone too: leaving is refused instead
    store.Save();
    const int skin = store.GetInt(keys::DroneMat(drone));
    const int propeller = store.GetInt(keys::DronePropelerMat(drone));
    menu.SetDroneMat(drone, skin);
    menu.SetDronePropelerMat(drone, propeller);
    CheckPropellerLock(propeller);
    CheckSkinLock(skin);
}

// --- Unlocking -----------------------------------------------------------------------------------

void MenuControls::OnClickDroneUnlock() {
    MenuManager* menu = Manager();
    if (!menu || !IsDroneNumber(menu->cameraLookingDrone)) return;
    // Gold equal to the price is enough: the message appears only when it is strictly less.
    if (Platform().Store().GetInt(keys::kGoldAll) < menu->GetDroneCost(menu->cameraLookingDrone))
        ShowDialogNotEnought();
    else
        ShowDialogUnlockDrone();
}

void MenuControls::OnClickDroneUnlockYes() {
    MenuManager* menu = Manager();
    if (!menu) return;
    engine::SettingsStore& store = Platform().Store();
    const int drone = menu->cameraLookingDrone;
    // Tested again at the moment of paying, since the question may have been open for a while.
    // Without the unlocked test, a second Yes would take the price twice.
    if (!IsDroneNumber(drone) || DroneUnlocked(store, drone)) {
        HideDialogUnlockDrone();
        return;
    }
    const int price = menu->GetDroneCost(drone);
    const int gold = store.GetInt(keys::kGoldAll);
    if (gold < price) {
        HideDialogUnlockDrone();
        ShowDialogNotEnought();
        return;
    }
    // With 9000 gold and a price of 8000, 1000 is shown and stored. The new gold and the unlock
    // flag are both set before the one Save, so neither is saved by this handler without the
    // other. CheckDroneLock comes after them because it reads the flag back from the store to
    // redraw the garage.
    ShowGold(GetScene(), gold - price);
    store.SetInt(keys::kGoldAll, gold - price);
    store.SetInt(keys::DroneUnlocked(drone), 1);
    store.Save();
    menu->CheckDroneLock(drone);
    HideDialogUnlockDrone();
}

void MenuControls::ShowDialogUnlockDrone() {
    MenuManager* menu = Manager();
    if (!menu) return;
    const engine::Scene& scene = GetScene();
    for (std::string_view name : {names::kDialogDroneUnlock, names::kButtonDroneUnlockNo,
                                  names::kButtonDroneUnlockYes, names::kTextDroneUnlock2})
        ShowWidget(scene, name, true);
    menu->unlockDialogActive = true;

    // The price is that of the drone in view, as in OnClickDroneUnlockYes, so the question names
    // the sum that will be taken. The Japanese form leaves forText out: with unlockText "Unlock"
    // and a price of 8000 it reads "8000Unlock?".
    const std::string price = std::to_string(menu->GetDroneCost(menu->cameraLookingDrone));
    const i18n::MenuTranslate* texts = Texts();
    const std::string unlock = texts ? texts->unlockText : "";
    const std::string forPrice = texts ? texts->forText : "";
    SetText(scene, names::kTextDroneUnlock2,
            Platform().Store().GetString(keys::kLanguage) == kJapanese
                ? price + unlock + "?"
                : unlock + " " + forPrice + " " + price + "?");
}

// The widgets are hidden even when there is no MenuManager; only the open flag needs one.
void MenuControls::HideDialogUnlockDrone() {
    for (std::string_view name : {names::kDialogDroneUnlock, names::kButtonDroneUnlockNo,
                                  names::kButtonDroneUnlockYes, names::kTextDroneUnlock2})
        ShowWidget(GetScene(), name, false);
    if (MenuManager* menu = Manager()) menu->unlockDialogActive = false;
}

// --- Messages ------------------------------------------------------------------------------------

void MenuControls::ShowDialogNotEnought() {
    const i18n::MenuTranslate* texts = Texts();
    // The two branches differ in type, so the conditional makes a temporary std::string. It lives
    // until ShowMessage returns, and the view passed in must not be kept beyond that.
    ShowMessage(texts ? texts->TextLockedNotEnought : "");
}

void MenuControls::ShowDialogChooseNotUnlocked() {
    const i18n::MenuTranslate* texts = Texts();
    ShowMessage(texts ? texts->droneLockedText : "");
}

// Both messages share this one dialog, so a second message replaces the text of the first and one
// HideDialogNotEnought closes either.
void MenuControls::ShowMessage(std::string_view text) {
    MenuManager* menu = Manager();
    if (!menu) return;
    const engine::Scene& scene = GetScene();
    for (std::string_view name : {names::kDialogDroneNotEnought, names::kButtonDroneNotEnoughtClose,
                                  names::kTextDroneNotEnought})
        ShowWidget(scene, name, true);
    SetText(scene, names::kTextDroneNotEnought, text);
    menu->notEnoughtDialogActive = true;
}

void MenuControls::HideDialogNotEnought() {
    for (std::string_view name : {names::kDialogDroneNotEnought, names::kButtonDroneNotEnoughtClose,
                                  names::kTextDroneNotEnought})
        ShowWidget(GetScene(), name, false);
    if (MenuManager* menu = Manager()) menu->notEnoughtDialogActive = false;
}

// --- Upgrades ------------------------------------------------------------------------------------

void MenuControls::OnAccelerationClick() {
    BuyLevel(Property("droneAcceleration"));
}
void MenuControls::OnSpeedClick() {
    BuyLevel(Property("droneSpeed"));
}
void MenuControls::OnAltitudeClick() {
    BuyLevel(Property("droneAltitude"));
}
void MenuControls::OnBatteryClick() {
    BuyLevel(Property("droneBattery"));
}

// The stored level is also the index of the next level's price: at level 3 the buyer pays
// costImproving[3] and the level becomes 4. The drone's own maximum and its lock are not tested
// here; SetDronePropertyCost applies them by making the button unpressable.
void MenuControls::BuyLevel(const GarageProperty& property) {
    MenuManager* menu = Manager();
    if (!menu || !IsDroneNumber(menu->cameraLookingDrone)) return;
    const int drone = menu->cameraLookingDrone;
    engine::SettingsStore& store = Platform().Store();
    const int level = store.GetInt(property.levelKey(drone));
    // GetDronePropertyCost answers 0 for a level outside the price list, which would make the
    // level free, so such levels are turned away first.
    if (level < 0 || level >= static_cast<int>(menu->costImproving.size())) return;
    const int price = menu->GetDronePropertyCost(property.keyStem, drone);
    const int gold = store.GetInt(keys::kGoldAll);
    if (gold < price) {
        ShowDialogNotEnought();
        return;
    }
    ShowGold(GetScene(), gold - price);
    store.SetInt(keys::kGoldAll, gold - price);
    store.SetInt(property.levelKey(drone), level + 1);
    store.Save();
    // Redraws all four property lines from the store, so it has to follow the writes above.
    menu->CheckDroneLock(drone);
}

// --- Skin and propeller colour locks -------------------------------------------------------------

void MenuControls::CheckSkinLock(int /*skinNo*/) {}
void MenuControls::CheckPropellerLock(int /*propellerNo*/) {}
bool MenuControls::IsSkinLocked(int /*skinNo*/) const {
    return false;
}
bool MenuControls::IsPropellerLocked(int /*propellerNo*/) const {
    return false;
}

}  // namespace velkor::menu
