/*
 * Holds the fixed table of drones and builds object names and material paths from numbers. Each
 * function checks its numbers before indexing, and answers a bad one with null or an empty string,
 * which callers must expect.
 */
#include "game/core/drone_catalogue.h"

namespace velkor {
namespace {

// First-run levels are acceleration, speed, altitude, colour, battery.
constexpr std::array<DroneDef, kDroneCount> kDrones = {{
    {"EXPLORER", "Djee", "Djee", "Djee", {1, 2, 2, 1, 1}},
    {"MINI", "Mini", "Mini", "Mini", {2, 1, 1, 2, 2}},
    {"NAVIGATOR", "Navigator", "Navigator", "Navigator", {1, 1, 2, 1, 2}},
    {"SPORT", "Torus", "Torus", "Torus", {4, 2, 3, 3, 2}},
    {"GALACTIC", "Galactic", "Galactic", "Galactic", {3, 3, 4, 2, 2}},
    {"TURBO", "Turbo", "tubeDroneBody", "Turbo", {5, 3, 4, 5, 3}},
    {"RACER", "Racer", "racerDroneBody", "", {6, 4, 6, 4, 4}},
    {"BEE", "Bee", "SpiderBody", "Spider", {4, 5, 5, 4, 5}},
    {"PREDATOR", "Predator", "PredatorDrone", "Predator", {5, 6, 6, 5, 5}},
    {"RACING", "Racing", "DroneRacing", "Racing", {6, 6, 6, 6, 6}},
}};

}  // namespace

// The pointer leads into a constant table, so it stays valid for the whole run and is not to be
// freed.
const DroneDef* FindDrone(int drone) {
    if (!IsDroneNumber(drone)) return nullptr;
    // Rows are found by position: kFirstDrone is row 0, so reordering rows would renumber the
    // drones.
    return &kDrones[static_cast<std::size_t>(drone - kFirstDrone)];
}

std::string RotorObjectName(int drone, int k) {
    const DroneDef* def = FindDrone(drone);
    // Rotors count from 1, so k = 0 is refused.
    if (!def || k < 1 || k > kRotorCount) return {};
    return "RotorMotion" + std::to_string(k) + std::string(def->rotorSuffix);
}

std::string SkinMaterialPath(int drone, int skin) {
    const DroneDef* def = FindDrone(drone);
    if (!def || !IsSkinIndex(skin)) return {};
    std::string path = "Drones/";
    // The folder is used twice: a folder F gives Drones/F/droneF, followed by the skin's name.
    path.append(def->folder).append("/drone").append(def->folder);
    path.append(kSkinNames[static_cast<std::size_t>(skin)]);
    return path;
}

std::string PropellerMaterialPath(int color) {
    if (!IsPropellerColorIndex(color)) return {};
    return "Propelers/drone_rotor_motion_" +
           std::string(kPropellerColorNames[static_cast<std::size_t>(color)]);
}

}  // namespace velkor
