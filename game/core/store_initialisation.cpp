/*
 * Fills the settings store with its starting values and keeps the best times, working on the
 * caller's store and holding no state of its own. InitialiseStore puts in the ensured values key
 * by key, then writes two larger groups, each behind a guard key that the group's own writer sets
 * to 1. Only the first of these groups needs the system language and the input devices.
 * UpdateBestTime stands apart from that path and compares times already cut to whole seconds.
 */
#include "game/core/store_initialisation.h"

#include <array>
#include <cmath>
#include <limits>

#include "game/core/drone_catalogue.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"

namespace velkor {
namespace {

struct LanguageName {
    std::string_view systemName;
    std::string_view code;
};

constexpr std::array<LanguageName, 8> kSystemLanguages = {{
    {"Russian", "ru"},
    {"Spanish", "es"},
    {"Portuguese", "pr"},
    {"German", "de"},
    {"French", "fr"},
    {"Italian", "it"},
    {"Japanese", "jp"},
    {"Korean", "kr"},
}};

// Tests for the key rather than its value, because a missing key also reads 0: a 0 the player
// chose stays as it is.
void EnsureInt(engine::SettingsStore& store, std::string_view key, std::int32_t value) {
    if (!store.HasKey(key)) store.SetInt(key, value);
}

void EnsureFloat(engine::SettingsStore& store, std::string_view key, float value) {
    if (!store.HasKey(key)) store.SetFloat(key, value);
}

void WriteEnsuredValues(engine::SettingsStore& store) {
    EnsureInt(store, keys::kMode, 1);
    EnsureInt(store, keys::kRated, 0);
    for (std::string_view key : {keys::kUpSens, keys::kDownSens, keys::kMovSens, keys::kYawSens}) {
        EnsureFloat(store, key, 0.8f);
    }
    EnsureFloat(store, keys::kDrag, 1.4f);
    EnsureFloat(store, keys::kDragAng, 5.0f);
}

// Overwrites without looking, unlike the ensured values, so it must stay behind the guard: on a
// used store it would put drone 1, track 1 and map B back over the player's choices. The unlock
// keys of drones 4 to 10 are not touched.
std::string WriteFirstRunValues(engine::SettingsStore& store, std::string_view systemLanguageName,
                                const InputDevices& devices) {
    store.SetInt(keys::kFirstTime, 1);
    store.SetInt(keys::kCurrentDrone, 1);
    store.SetInt(keys::DroneUnlocked(1), 1);
    store.SetInt(keys::DroneUnlocked(2), 1);
    store.SetInt(keys::DroneUnlocked(3), 1);
    store.SetInt(keys::kSoundEnabled, 1);
    store.SetInt(keys::kCamera, static_cast<std::int32_t>(CameraCode::OnBoardRear));
    store.SetInt(keys::kShowAd, 0);
    store.SetInt(keys::kControler, 0);
    store.SetInt(keys::kInputType, static_cast<std::int32_t>(FirstInputType(devices)));
    store.SetInt(keys::kControllerBottom, 0);
    store.SetInt(keys::kCurrentMap, static_cast<std::int32_t>(Map::B));
    store.SetInt(keys::kCurrentLvlType0MapA, 1);
    store.SetInt(keys::kMaxLvlType0MapA, 1);
    store.SetInt(keys::kCurrentLvlType0, 1);
    store.SetInt(keys::kGameMode, static_cast<std::int32_t>(GameMode::Race));
    store.SetInt(keys::kMaxLvlType0, 1);
    for (int drone = kFirstDrone; drone <= kLastDrone; ++drone) {
        // Index 1 is the second entry of each name table, WhiteGold for the skin and orange for
        // the propellers; both lie in the free ranges.
        store.SetInt(keys::DroneMat(drone), 1);
        store.SetInt(keys::DronePropelerMat(drone), 1);
    }
    store.SetString(keys::kAxisVerticalName, "Vertical");
    store.SetString(keys::kAxisHorizontalName, "Horizontal");
    store.SetString(keys::kMouseXName, "joystick6thAxis");
    store.SetString(keys::kMouseYName, "joystick4thAxis");

    std::string language(LanguageCodeForSystemLanguage(systemLanguageName));
    store.SetString(keys::kLanguage, language);
    return language;
}

// Has a guard separate from the other first-run values, so a store that holds those but lacks this
// flag still gets its levels. It replaces all stored levels, raised ones included.
void WriteFirstRunProperties(engine::SettingsStore& store) {
    store.SetInt(keys::kFirstTimeDroneP, 1);
    for (int drone = kFirstDrone; drone <= kLastDrone; ++drone) {
        // The pointer is used unchecked because the loop stays within 1 to 10, where FindDrone has
        // a row; widening kLastDrone requires a catalogue row for each new number.
        const FirstRunLevels& levels = FindDrone(drone)->firstRun;
        store.SetInt(keys::DroneAcceleration(drone), levels.acceleration);
        store.SetInt(keys::DroneSpeed(drone), levels.speed);
        store.SetInt(keys::DroneAltitude(drone), levels.altitude);
        store.SetInt(keys::DroneColor(drone), levels.color);
        store.SetInt(keys::DroneBattery(drone), levels.battery);
    }
}

}  // namespace

InputDevices MachineInputDevices(const engine::Input* input) {
    if (!input) return {};
    return InputDevices{.touchScreen = input->TouchScreenPresent(),
                        .controller = input->ControllerCount() > 0};
}

InputType FirstInputType(const InputDevices& devices) {
    // Touch is asked first, so a touch device with a controller plugged in still starts on the
    // sticks.
    if (devices.touchScreen) return InputType::TouchSticks;
    return devices.controller ? InputType::ControllerAxes : InputType::KeyboardKeys;
}

std::optional<std::string> InitialiseStore(engine::SettingsStore& store,
                                           std::string_view systemLanguageName,
                                           const InputDevices& devices) {
    WriteEnsuredValues(store);
    std::optional<std::string> firstRunLanguage;
    if (store.GetInt(keys::kFirstTime) != 1) {
        firstRunLanguage = WriteFirstRunValues(store, systemLanguageName, devices);
    }
    if (store.GetInt(keys::kFirstTimeDroneP) != 1) WriteFirstRunProperties(store);
    return firstRunLanguage;
}

std::string_view LanguageCodeForSystemLanguage(std::string_view systemLanguageName) {
    for (const LanguageName& language : kSystemLanguages) {
        // The match is exact, including case: "german" falls through to the default.
        if (language.systemName == systemLanguageName) return language.code;
    }
    return kDefaultLanguage;
}

std::int32_t WholeSeconds(float seconds) {
    if (!(seconds > 0.0f)) return 0;  // also catches NaN
    // 2^31 is the first float past the integer range; converting it or more would be undefined.
    if (seconds >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(seconds);  // truncates towards zero
}

bool UpdateBestTime(engine::SettingsStore& store, int track, int mode, int map,
                    float sessionSeconds) {
    // Must come before the conversion, since WholeSeconds turns both cases into 0, which would
    // pass the test below and replace a stored 75 with 0.
    if (std::isnan(sessionSeconds) || sessionSeconds < 0.0f) return false;
    const std::int32_t t = WholeSeconds(sessionSeconds);
    const std::string key = keys::TimeBest(track, mode, map);
    std::int32_t best = store.GetInt(key);
    // Makes a first finish compare equal to itself: 83.7 s gives t = 83 and best = 83, which is
    // stored. With 1.9 s both become 1, and the lower bound of 2 refuses it.
    if (best == 0) best = t;
    // With 83 stored, 83.2 s ties, so it is written again and returns true; 84.0 s returns false.
    if (best >= t && best >= 2) {
        store.SetInt(key, t);
        return true;
    }
    return false;
}

}  // namespace velkor
