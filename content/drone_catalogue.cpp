/*
 * Builds a drone's object names and material paths from the header's tables; drone, skin and
 * colour numbers are clamped to their table, rotor numbers are not.
 */
#include "content/drone_catalogue.h"

#include <algorithm>

namespace velkor::content {

// Drones count from 1 and entries from 0: drone 3 reads entry 2, and 12 is clamped to the last
// entry, 9.
const DroneEntry& Drone(int drone) {
    return kDroneCatalogue[static_cast<std::size_t>(std::clamp(drone, 1, 10) - 1)];
}

std::string RotorObjectName(int drone, int rotor) {
    return "RotorMotion" + std::to_string(rotor) + std::string(Drone(drone).rotorSuffix);
}

std::string SkinPath(int drone, int skin) {
    const std::string folder(Drone(drone).folder);
    return "Drones/" + folder + "/drone" + folder +
           std::string(kSkinNames[static_cast<std::size_t>(std::clamp(skin, 0, 9))]);
}

std::string PropellerPath(int color) {
    return "Propelers/drone_rotor_motion_" +
           std::string(kPropellerColors[static_cast<std::size_t>(std::clamp(color, 0, 7))]);
}

}  // namespace velkor::content
