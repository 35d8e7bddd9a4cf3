/*
 * Spells the settings keys that depend on a number or a button name. Numbered families go through
 * Compose, which joins prefix, decimal number and optional suffix; the shop keys go through
 * Purchase, which swaps one prefix for another. Numbers are not range-checked here, so
 * DroneSpeed(0) gives "velkor_droneSpeed0".
 */
#include "game/core/stored_keys.h"

namespace velkor::keys {
namespace {

// std::to_string writes decimal without leading zeros, which is what every composed key uses.
std::string Compose(std::string_view prefix, int number, std::string_view suffix = {}) {
    std::string key(prefix);
    key += std::to_string(number);
    key += suffix;
    return key;
}

std::optional<std::string> Purchase(std::string_view buttonName, std::string_view buttonPrefix,
                                    std::string_view keyPrefix) {
    // The size test refuses a bare prefix, which would otherwise yield the key "velkor_skin". The
    // rest of the name is copied unchanged, so its spelling and case must match the stored key.
    if (!buttonName.starts_with(buttonPrefix) || buttonName.size() == buttonPrefix.size()) {
        return std::nullopt;
    }
    std::string key(keyPrefix);
    key += buttonName.substr(buttonPrefix.size());
    return key;
}

}  // namespace

std::string TimeBest(int track, int mode, int map) {
    std::string key = Compose("velkor_timeBest_trasa", track, "_type");
    // Compose takes a single number, so the mode is added after it.
    key += std::to_string(mode);
    if (map == 1) key += "_MapA";
    return key;
}

std::string DroneUnlocked(int drone) {
    return Compose("velkor_droneUnlocked", drone);
}
std::string DroneAcceleration(int drone) {
    return Compose("velkor_droneAcceleration", drone);
}
std::string DroneSpeed(int drone) {
    return Compose("velkor_droneSpeed", drone);
}
std::string DroneAltitude(int drone) {
    return Compose("velkor_droneAltitude", drone);
}
std::string DroneBattery(int drone) {
    return Compose("velkor_droneBattery", drone);
}
std::string DroneColor(int drone) {
    return Compose("velkor_droneColor", drone);
}
std::string DroneMat(int drone) {
    // The number sits mid-key: drone 10 gives "velkor_drone10Mat".
    return Compose("velkor_drone", drone, "Mat");
}
std::string DronePropelerMat(int drone) {
    return Compose("velkor_drone", drone, "PropelerMat");
}
std::string UnprefixedDroneColor(int drone) {
    return Compose("droneColor", drone);
}

std::optional<std::string> SkinPurchase(std::string_view buttonName) {
    return Purchase(buttonName, "ButtonBuySkin", "velkor_skin");
}

std::optional<std::string> PropellerPurchase(std::string_view buttonName) {
    return Purchase(buttonName, "ButtonBuyPropeller", "velkor_propeller");
}

}  // namespace velkor::keys
