#pragma once
// The four drone properties the garage sells levels of, with the two forms of name the garage
// uses for each: the key stem (a price question's argument, "droneSpeed") and the object-name
// stem of its line ("Speed"), and the stored level of drone n.

#include <array>
#include <string>
#include <string_view>

#include "game/core/stored_keys.h"

namespace velkor::menu {

struct GarageProperty {
    std::string_view keyStem;            // "droneAcceleration" …
    std::string_view objectStem;         // "Acceleration" …
    std::string (*levelKey)(int drone);  // velkor_droneAcceleration + n …
};

// In the garage's order: acceleration, speed, altitude, battery.
inline constexpr std::array<GarageProperty, 4> kGarageProperties{{
    {"droneAcceleration", "Acceleration", &keys::DroneAcceleration},
    {"droneSpeed", "Speed", &keys::DroneSpeed},
    {"droneAltitude", "Altitude", &keys::DroneAltitude},
    {"droneBattery", "Battery", &keys::DroneBattery},
}};

// The property with that key stem, or nullptr.
inline const GarageProperty* FindGarageProperty(std::string_view keyStem) {
    for (const GarageProperty& property : kGarageProperties)
        if (property.keyStem == keyStem) return &property;
    return nullptr;
}

}  // namespace velkor::menu
