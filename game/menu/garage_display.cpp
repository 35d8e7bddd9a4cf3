// The garage's display of the drone in view: its name, its unlock price, its four property lines
// and its spinning rotors, and the garage camera's slide to it.

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/services.h"
#include "game/core/drone_catalogue.h"
#include "game/core/stored_keys.h"
#include "game/flight/rotate_rotor.h"
#include "game/gameplay_ui/widget_visibility.h"
#include "game/menu/garage_properties.h"
#include "game/menu/menu_manager.h"
#include "game/menu/menu_names.h"
#include "game/menu/menu_widgets.h"

namespace velkor::menu {
namespace {

using gameplay_ui::ShowWidget;

// A level's sprite name sits at the level minus kMinPropertyLevel, so the entries must stay in
// rising order.
constexpr std::array<std::string MenuManager::*, kMaxPropertyLevel> kPropertyBars = {
    &MenuManager::propertyBar1,  &MenuManager::propertyBar2, &MenuManager::propertyBar3,
    &MenuManager::propertyBar4,  &MenuManager::propertyBar5, &MenuManager::propertyBar6,
    &MenuManager::propertyBar7,  &MenuManager::propertyBar8, &MenuManager::propertyBar9,
    &MenuManager::propertyBar10,
};

// In drone order, since DroneIndex picks the entry: drone 3 gives index 2, which is droneName3.
constexpr std::array<std::string MenuManager::*, kDroneCount> kDroneNames = {
    &MenuManager::droneName1,  &MenuManager::droneName2, &MenuManager::droneName3,
    &MenuManager::droneName4,  &MenuManager::droneName5, &MenuManager::droneName6,
    &MenuManager::droneName7,  &MenuManager::droneName8, &MenuManager::droneName9,
    &MenuManager::droneName10,
};

// Needs a number that has passed IsDroneNumber. One below kFirstDrone would wrap round to a huge
// unsigned index.
std::size_t DroneIndex(int drone) {
    return static_cast<std::size_t>(drone - kFirstDrone);
}

bool DroneUnlocked(const engine::SettingsStore& store, int drone) {
    return store.GetInt(keys::DroneUnlocked(drone)) == 1;
}

}  // namespace

// --- Garage camera
// --------------------------------------------------------------------------------

void MenuManager::ActivateDroneCamera(int droneNo, bool right) {
    // Nothing moves yet: this sets the flag, the direction and the target. The target is the drone
    // number times the spacing, so drone 3 lies at three spacings. The display is switched to the
    // new drone at once, without waiting for the slide.
    droneCameraActive = true;
    droneCameraMoveRight = right;
    droneCameraPosXTarget = static_cast<float>(droneNo) * kDroneSpacing;
    CheckDroneLock(droneNo);
}

// Goes through every drone's rotors, not just the chosen one's, so that those of the drone left
// behind stop. A rotor missing from the scene, or without its component, is skipped.
void MenuManager::EnableRotorsRotation(int droneNo) {
    for (int drone = kFirstDrone; drone <= kLastDrone; ++drone) {
        for (int k = 1; k <= kRotorCount; ++k) {
            engine::GameObject* rotor = GetScene().Find(RotorObjectName(drone, k));
            if (auto* spin = rotor ? rotor->GetComponent<flight::RotateRotor>() : nullptr)
                spin->SetEnabled(drone == droneNo);
        }
    }
}

// --- Garage display
// -------------------------------------------------------------------------------

void MenuManager::CheckDroneLock(int droneNo) {
    // Redraws everything that depends on the lock and the levels; browsing, unlocking and buying
    // all end up here. Levels are read for droneNo, but SetDronePropertyCost takes the lock and
    // maximum from cameraLookingDrone, so the two should be the same drone when this is called.
    if (!IsDroneNumber(droneNo)) return;
    engine::SettingsStore& store = Platform().Store();
    const engine::Scene& scene = GetScene();
    const bool unlocked = DroneUnlocked(store, droneNo);
    ShowWidget(scene, names::kButtonDroneUnlock, !unlocked);
    ShowWidget(scene, names::kTextDroneCost, !unlocked);
    ShowWidget(scene, names::kImageDroneGoldIcon, !unlocked);
    if (unlocked) {
        store.SetInt(keys::DroneUnlocked(droneNo), 1);
        store.Save();
    } else {
        SetText(scene, names::kTextDroneCost,
                costText + ": " + std::to_string(costDrones[DroneIndex(droneNo)]));
    }
    for (const GarageProperty& property : kGarageProperties) {
        const int level = store.GetInt(property.levelKey(droneNo));
        SetDronePropertiesImage(names::PropertyBar(property.objectStem), level);
        SetDronePropertyCost(property.objectStem, level);
    }
    EnableRotorsRotation(droneNo);
}

void MenuManager::UpdateDroneName(int droneNo) {
    if (IsDroneNumber(droneNo)) SetText(GetScene(), names::kTextDroneName, DroneName(droneNo));
}

// Does no range check of its own; UpdateDroneName tests the number first.
std::string& MenuManager::DroneName(int drone) {
    return this->*kDroneNames[DroneIndex(drone)];
}

// The 0 stands for no such drone, not for a free one, which is why the unlock handlers test the
// number before asking for a price.
int MenuManager::GetDroneCost(int droneNo) const {
    return IsDroneNumber(droneNo) ? costDrones[DroneIndex(droneNo)] : 0;
}

void MenuManager::SetDronePropertiesImage(std::string_view property, int lvl) {
    // A level without a bar leaves the sprite as it was.
    if (lvl < kMinPropertyLevel || lvl > kMaxPropertyLevel) return;
    SetImageSprite(GetScene(), property,
                   this->*kPropertyBars[static_cast<std::size_t>(lvl - kMinPropertyLevel)]);
}

void MenuManager::SetDronePropertyCost(std::string_view property, int lvlCurrent) {
    const int drone = cameraLookingDrone;
    if (!IsDroneNumber(drone)) return;
    const engine::Scene& scene = GetScene();
    // With a maximum of 5 and a price list long enough, an unlocked drone at level 4 shows the
    // coin, costImproving[4] and "(4/5)". At level 5 the coin and price go, the button cannot be
    // pressed and the line reads "(5/5)". A locked drone still shows its levels, but nothing for
    // sale.
    const int max = maxLevelDrones[DroneIndex(drone)];
    // A level below 0 is an odd stored value, and has no price.
    const bool forSale = DroneUnlocked(Platform().Store(), drone) && lvlCurrent >= 0 &&
                         lvlCurrent < max && lvlCurrent < static_cast<int>(costImproving.size());
    ShowWidget(scene, names::PropertyCoin(property), forSale);
    SetText(scene, names::PropertyPrice(property),
            forSale ? std::to_string(costImproving[static_cast<std::size_t>(lvlCurrent)]) : "");
    SetPressable(scene, names::PropertyButton(property), forSale);
    SetText(scene, names::PropertyLevel(property),
            "(" + std::to_string(lvlCurrent) + "/" + std::to_string(max) + ")");
}

// Expects the key stem, "droneSpeed", whereas SetDronePropertyCost takes the object stem, "Speed".
// An unknown stem is answered with the first price, not with an error.
int MenuManager::GetDronePropertyCost(std::string_view property, int droneNo) const {
    const GarageProperty* found = FindGarageProperty(property);
    if (!found) return costImproving[0];
    const int level = Platform().Store().GetInt(found->levelKey(droneNo));
    // Keeps the index inside the list; 0 here means there is no next level to price.
    if (level < 0 || level >= static_cast<int>(costImproving.size())) return 0;
    return costImproving[static_cast<std::size_t>(level)];
}

}  // namespace velkor::menu
