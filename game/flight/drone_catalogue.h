#pragma once
// The ten drones: what each is called, where its skins live, how its body and rotor objects are
// named in a scene, and the property levels a new install gives it. Also the resource paths of
// the skins and the shared propeller colours.

#include <array>
#include <string>
#include <string_view>

#include "game/core/shared_types.h"
#include "game/flight/flight_parameters.h"

namespace velkor::flight {

struct DroneCatalogueEntry {
    std::string_view displayName;  // as the garage shows it
    std::string_view folder;       // F of the skins' paths "Drones/F/droneF…"
    std::string_view bodyObject;   // the body mesh object inside the drone's model
    std::string_view rotorSuffix;  // rotor k is "RotorMotion" k + this
    PropertyLevels firstRun;       // the levels of a new install
};

inline constexpr int kRotorCount = 4;

// Skin names in skin index order 0 … 9, propeller colour names in colour order 0 … 7.
inline constexpr std::array<std::string_view, kSkinCount> kSkinNames = {
    "WhiteOrange", "WhiteGold", "BlackOrange", "BlackGreen", "BlackGold",
    "BlackBlue",   "BlackPink", "BlackRed",    "Gold",       "Black",
};
inline constexpr std::array<std::string_view, kPropellerColorCount> kPropellerColorNames = {
    "white", "orange", "pink", "red", "green", "blue", "gold", "black",
};

// Drone n's entry, or nullptr outside 1 … 10.
const DroneCatalogueEntry* FindDrone(int drone);

// "RotorMotion" k + the drone's suffix, for k = 1 … 4; empty for a drone or k out of range.
std::string RotorObjectName(int drone, int k);
// "Drones/F/droneF" + the skin's name; empty for a drone or skin out of range.
std::string SkinMaterialPath(int drone, int skin);
// "Propelers/drone_rotor_motion_" + the colour's name; empty for a colour out of range.
std::string PropellerMaterialPath(int color);

}  // namespace velkor::flight
