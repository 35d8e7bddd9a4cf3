#pragma once
// The ten drones, in one table: what the garage calls each, the resource folder of its skins, how
// its body and rotor objects are named in a scene, and the property levels a new install gives
// it; with the skin and propeller-colour names and the resource paths built from them.
//
//   FindDrone               drone n's row
//   RotorObjectName         "RotorMotion" k + the drone's rotor suffix
//   SkinMaterialPath        "Drones/F/droneF" + the skin's name
//   PropellerMaterialPath   "Propelers/drone_rotor_motion_" + the colour's name
//
// A drone number outside 1 … 10 (a damaged save) is no drone: FindDrone gives nullptr and every
// name and path built for it is empty, so whoever looks it up finds nothing and changes nothing.
// The same holds for a rotor outside 1 … 4, a skin outside 0 … 9 and a colour outside 0 … 7.

#include <array>
#include <string>
#include <string_view>

#include "game/core/shared_types.h"

namespace velkor {

// The stored property levels of a new install (velkor_droneAcceleration + n and its sisters).
struct FirstRunLevels {
    int acceleration;
    int speed;
    int altitude;
    int color;  // stored, and read by nothing
    int battery;
};

struct DroneDef {
    std::string_view displayName;  // as the garage shows it
    std::string_view folder;       // F of the skins' paths "Drones/F/droneF…"
    std::string_view bodyObject;   // the body mesh object inside the drone's model
    std::string_view rotorSuffix;  // rotor k is "RotorMotion" k + this; empty for the racer
    FirstRunLevels firstRun;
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

const DroneDef* FindDrone(int drone);  // nullptr outside 1 … 10

std::string RotorObjectName(int drone, int k);      // k = 1 … 4
std::string SkinMaterialPath(int drone, int skin);  // skin = 0 … 9
std::string PropellerMaterialPath(int color);       // colour = 0 … 7

}  // namespace velkor
