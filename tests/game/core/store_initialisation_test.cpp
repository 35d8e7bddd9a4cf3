/*
 * Checks how the settings store is filled at start-up and how best times are kept in it.
 * InitialiseStore works in three parts: some values are written wherever their key is missing, the
 * first-run values are guarded by velkor_firstTime, and the drone properties by
 * velkor_firstTime_droneP. It returns the language code when the first-run part ran and nothing
 * otherwise. The best-time tests go through UpdateBestTime, which compares whole seconds under a
 * key for each track, mode and map. The stores are in memory, so no test sees another's values.
 */
#include "game/core/store_initialisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/settings_store.h"

namespace velkor {
namespace {

// Keys are spelled out here rather than taken from stored_keys.h, so a misspelt constant shows.
std::string Drone(std::string_view family, int n) {
    // The number goes at the end, as in velkor_droneSpeed3.
    return std::string(family) + std::to_string(n);
}
// In the material keys the number stands in the middle, as in velkor_drone2Mat, so Drone cannot
// build them.
std::string DroneMat(int n) {
    return "velkor_drone" + std::to_string(n) + "Mat";
}
std::string DronePropelerMat(int n) {
    return "velkor_drone" + std::to_string(n) + "PropelerMat";
}

// The keys in these rows are views of string literals, which live as long as the program, so the
// tables can be constants without owning any text.
struct IntValue {
    std::string_view key;
    std::int32_t value;
};
struct FloatValue {
    std::string_view key;
    float value;
};
// Also used further down for pairs of system language and language code.
struct StringValue {
    std::string_view key;
    std::string_view value;
};

// The machine the game is made for: a phone's touch screen, so the first input is the sticks.
constexpr InputDevices kPhone{.touchScreen = true};

// These and the floats below are filled in on every set-up where their key is missing, even when
// the first run is long done.
constexpr IntValue kEnsuredInts[] = {{"velkor_mode", 1}, {"velkor_rated", 0}};
constexpr FloatValue kEnsuredFloats[] = {
    {"velkor_upSens", 0.8f},  {"velkor_downSens", 0.8f}, {"velkor_movSens", 0.8f},
    {"velkor_yawSens", 0.8f}, {"velkor_drag", 1.4f},     {"velkor_dragAng", 5.0f},
};

// The first-run values that are not per drone, except the language.
constexpr IntValue kFirstRunInts[] = {
    {"velkor_firstTime", 1},
    {"velkor_currentDrone", 1},
    {"velkor_droneUnlocked1", 1},
    {"velkor_droneUnlocked2", 1},
    {"velkor_droneUnlocked3", 1},
    {"velkor_SoundEnabled", 1},
    {"velkor_camera", 6},
    {"velkor_ShowAd", 0},
    {"velkor_Controler", 0},
    {"velkor_inputType", 0},
    {"velkor_controllerBottom", 0},
    {"velkor_currentMap", 0},
    {"velkor_currentLvlType0_MapA", 1},
    {"velkor_maxLvlType0_MapA", 1},
    {"velkor_currentLvlType0", 1},
    {"velkor_gameMode", 0},
    {"velkor_maxLvlType0", 1},
};
constexpr StringValue kFirstRunStrings[] = {
    {"velkor_axisVerticalName", "Vertical"},
    {"velkor_axisHorizontalName", "Horizontal"},
    {"velkor_mouseXName", "joystick6thAxis"},
    {"velkor_mouseYName", "joystick4thAxis"},
};

// Drone n's row at index n − 1: acceleration, speed, altitude, color, battery.
constexpr std::int32_t kPropertyTable[10][5] = {
    {1, 2, 2, 1, 1}, {2, 1, 1, 2, 2}, {1, 1, 2, 1, 2}, {4, 2, 3, 3, 2}, {3, 3, 4, 2, 2},
    {5, 3, 4, 5, 3}, {6, 4, 6, 4, 4}, {4, 5, 5, 4, 5}, {5, 6, 6, 5, 5}, {6, 6, 6, 6, 6},
};
// The order must match the columns of kPropertyTable, since one index p reads both. For drone 4
// and p = 1, row 3 holds 2, the value expected under velkor_droneSpeed4.
constexpr std::string_view kPropertyFamilies[5] = {
    "velkor_droneAcceleration", "velkor_droneSpeed",   "velkor_droneAltitude",
    "velkor_droneColor",        "velkor_droneBattery",
};

class StoreInitialisation : public testing::Test {
protected:
    void ExpectEnsuredValues() const {
        for (const IntValue& v : kEnsuredInts)
            EXPECT_EQ(store->GetInt(v.key), v.value) << v.key;
        for (const FloatValue& v : kEnsuredFloats) {
            EXPECT_FLOAT_EQ(store->GetFloat(v.key), v.value) << v.key;
        }
    }

    // Presence is checked apart from the value because a missing key reads as 0. Without HasKey,
    // an unwritten velkor_gameMode would pass for a stored 0.
    void ExpectFirstRunValues(bool written) const {
        for (const IntValue& v : kFirstRunInts) {
            EXPECT_EQ(store->HasKey(v.key), written) << v.key;
            if (written) {
                EXPECT_EQ(store->GetInt(v.key), v.value) << v.key;
            }
        }
        for (const StringValue& v : kFirstRunStrings) {
            EXPECT_EQ(store->HasKey(v.key), written) << v.key;
            if (written) {
                EXPECT_EQ(store->GetString(v.key), v.value) << v.key;
            }
        }
        for (int n = 1; n <= 10; ++n) {
            EXPECT_EQ(store->HasKey(DroneMat(n)), written) << n;
            EXPECT_EQ(store->HasKey(DronePropelerMat(n)), written) << n;
            if (written) {
                EXPECT_EQ(store->GetInt(DroneMat(n)), 1) << n;
                EXPECT_EQ(store->GetInt(DronePropelerMat(n)), 1) << n;
            }
        }
        // The language is checked only for presence, as its value depends on the system language
        // each test passes in.
        EXPECT_EQ(store->HasKey("velkor_language"), written);
    }

    // The guard key belongs to the block: it must read 1 once the table is written, or the next
    // set-up would write the table again.
    void ExpectPropertyTable(bool written) const {
        EXPECT_EQ(store->HasKey("velkor_firstTime_droneP"), written);
        if (written) {
            EXPECT_EQ(store->GetInt("velkor_firstTime_droneP"), 1);
        }
        for (int n = 1; n <= 10; ++n) {
            for (int p = 0; p < 5; ++p) {
                const std::string key = Drone(kPropertyFamilies[p], n);
                EXPECT_EQ(store->HasKey(key), written) << key;
                if (written) {
                    EXPECT_EQ(store->GetInt(key), kPropertyTable[n - 1][p]) << key;
                }
            }
        }
    }

    // Made anew for each test.
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
};

// The first run flies with what the machine has; later runs keep the stored choice.
TEST_F(StoreInitialisation, TheFirstInputTypeIsWhatTheMachineHas) {
    struct Case {
        InputDevices devices;
        std::int32_t inputType;
    };
    // A touch screen comes first, even with a controller present, then a controller. With neither
    // of them the type is 2.
    const Case cases[] = {
        {{.touchScreen = true, .controller = true}, 0},
        {{.touchScreen = true, .controller = false}, 0},
        {{.touchScreen = false, .controller = true}, 1},
        {{.touchScreen = false, .controller = false}, 2},
    };
    for (const Case& c : cases) {
        // Each row needs its own store, because a store that has had its first run would not pick
        // an input type again.
        const auto fresh = engine::SettingsStore::InMemory();
        InitialiseStore(*fresh, "English", c.devices);
        EXPECT_EQ(fresh->GetInt("velkor_inputType"), c.inputType)
            << c.devices.touchScreen << c.devices.controller;
        // The first call has set velkor_firstTime to 1, so the second one skips the block that
        // picks the type, and the value set here stands.
        fresh->SetInt("velkor_inputType", 1);
        InitialiseStore(*fresh, "English", InputDevices{});
        EXPECT_EQ(fresh->GetInt("velkor_inputType"), 1) << "a later run keeps the choice";
    }
}

TEST_F(StoreInitialisation, FreshInstallGetsEverything) {
    EXPECT_EQ(InitialiseStore(*store, "German", kPhone), "de");

    ExpectEnsuredValues();
    ExpectFirstRunValues(true);
    ExpectPropertyTable(true);
    EXPECT_EQ(store->GetString("velkor_language"), "de");
    // Drones 4 to 10 get no key at all, rather than a stored 0; only the first three are unlocked.
    for (int n = 4; n <= 10; ++n)
        EXPECT_FALSE(store->HasKey(Drone("velkor_droneUnlocked", n)));
    // The first run does not write this key, and reading it still gives 0.
    EXPECT_FALSE(store->HasKey("velkor_goldAll"));
    EXPECT_EQ(store->GetInt("velkor_goldAll"), 0);
    EXPECT_EQ(store->GetInt("velkor_goldAllTime"), 0);
    EXPECT_FALSE(store->HasKey("velkor_QualityTested"));
}

TEST_F(StoreInitialisation, FirstRunDoneButNoPropertiesGetsOnlyTheProperties) {
    // With the guard at 1 the first-run block is skipped as a whole. Its missing keys are not
    // filled in one by one, so the camera and even the language stay absent, and the call returns
    // nothing.
    store->SetInt("velkor_firstTime", 1);
    store->SetInt("velkor_currentDrone", 5);

    EXPECT_EQ(InitialiseStore(*store, "Russian", kPhone), std::nullopt);

    ExpectEnsuredValues();
    ExpectPropertyTable(true);
    EXPECT_EQ(store->GetInt("velkor_currentDrone"), 5);
    EXPECT_FALSE(store->HasKey("velkor_camera"));
    EXPECT_FALSE(store->HasKey("velkor_droneUnlocked1"));
    EXPECT_FALSE(store->HasKey("velkor_drone1Mat"));
    EXPECT_FALSE(store->HasKey("velkor_axisVerticalName"));
    EXPECT_FALSE(store->HasKey("velkor_language"));
}

TEST_F(StoreInitialisation, PropertiesDoneButNoFirstRunGetsOnlyTheFirstRunValues) {
    store->SetInt("velkor_firstTime_droneP", 1);
    // The table holds no 9, so a 9 that is still there afterwards shows that the property block
    // did not run.
    store->SetInt("velkor_droneSpeed1", 9);

    EXPECT_EQ(InitialiseStore(*store, "Korean", kPhone), "kr");

    ExpectFirstRunValues(true);
    EXPECT_EQ(store->GetInt("velkor_droneSpeed1"), 9);
    // The block is not completed key by key: with its guard set, drones without a speed stay
    // without one.
    EXPECT_FALSE(store->HasKey("velkor_droneSpeed2"));
    EXPECT_FALSE(store->HasKey("velkor_droneColor1"));
}

// Only a guard of exactly 1 counts as done. With 2 and 0 both blocks run again and overwrite what
// was stored: the current drone goes from 5 back to 1 and the speed of drone 1 from 9 back to 2.
TEST_F(StoreInitialisation, GuardsOtherThanOneRunTheirBlocksAgain) {
    store->SetInt("velkor_firstTime", 2);
    store->SetInt("velkor_firstTime_droneP", 0);
    store->SetInt("velkor_currentDrone", 5);
    store->SetInt("velkor_droneSpeed1", 9);

    EXPECT_EQ(InitialiseStore(*store, "Unknown", kPhone), "en");

    ExpectFirstRunValues(true);
    ExpectPropertyTable(true);
}

TEST_F(StoreInitialisation, EnsuredValuesAreNeverOverwritten) {
    // Odd but stored values, on a fresh install (where the first run writes everything else) and
    // on a store that has seen its first run.
    for (bool firstRunDone : {false, true}) {
        SCOPED_TRACE(firstRunDone ? "after first run" : "fresh install");
        // A new store for each pass, so the second does not start with the values of the first.
        store = engine::SettingsStore::InMemory();
        // In the second pass the defaults are already stored and then changed. In the first pass
        // the odd values are there before any set-up, and the first run has to write around them.
        if (firstRunDone) InitialiseStore(*store, "English", kPhone);
        store->SetInt("velkor_mode", 2);
        store->SetInt("velkor_rated", 1);
        store->SetFloat("velkor_upSens", 0.3f);
        // A stored 0 is a value like any other. What counts is whether the key exists, so a check
        // for zero would wrongly restore 0.8 here.
        store->SetFloat("velkor_downSens", 0.0f);
        store->SetFloat("velkor_movSens", 1.5f);
        store->SetFloat("velkor_yawSens", 0.1f);
        store->SetFloat("velkor_drag", 0.0f);
        store->SetFloat("velkor_dragAng", 7.5f);

        InitialiseStore(*store, "English", kPhone);

        EXPECT_EQ(store->GetInt("velkor_mode"), 2);
        EXPECT_EQ(store->GetInt("velkor_rated"), 1);
        EXPECT_FLOAT_EQ(store->GetFloat("velkor_upSens"), 0.3f);
        EXPECT_FLOAT_EQ(store->GetFloat("velkor_downSens"), 0.0f);
        EXPECT_FLOAT_EQ(store->GetFloat("velkor_movSens"), 1.5f);
        EXPECT_FLOAT_EQ(store->GetFloat("velkor_yawSens"), 0.1f);
        EXPECT_FLOAT_EQ(store->GetFloat("velkor_drag"), 0.0f);
        EXPECT_FLOAT_EQ(store->GetFloat("velkor_dragAng"), 7.5f);
    }
}

// The changed values come from all three parts: first-run values, the property table and, with the
// yaw sensitivity, the values filled in when missing. The first two are kept by their guards and
// the last by its key being present.
TEST_F(StoreInitialisation, LaterMenuSetUpsKeepThePlayersChoices) {
    InitialiseStore(*store, "French", kPhone);
    // What a player changes after the first run.
    store->SetInt("velkor_currentDrone", 4);
    store->SetInt("velkor_droneUnlocked4", 1);
    store->SetInt("velkor_droneSpeed3", 7);
    store->SetInt("velkor_drone2Mat", 8);
    store->SetInt("velkor_camera", 0);
    store->SetInt("velkor_currentMap", 1);
    // Differs from both system languages used here, so neither the first call nor the second can
    // be the source of the it read back below.
    store->SetString("velkor_language", "it");
    store->SetString("velkor_mouseXName", "joystick3rdAxis");
    store->SetFloat("velkor_yawSens", 0.5f);

    EXPECT_EQ(InitialiseStore(*store, "Japanese", kPhone), std::nullopt);

    EXPECT_EQ(store->GetInt("velkor_currentDrone"), 4);
    EXPECT_EQ(store->GetInt("velkor_droneUnlocked4"), 1);
    EXPECT_EQ(store->GetInt("velkor_droneSpeed3"), 7);
    EXPECT_EQ(store->GetInt("velkor_drone2Mat"), 8);
    EXPECT_EQ(store->GetInt("velkor_camera"), 0);
    EXPECT_EQ(store->GetInt("velkor_currentMap"), 1);
    EXPECT_EQ(store->GetString("velkor_language"), "it");
    EXPECT_EQ(store->GetString("velkor_mouseXName"), "joystick3rdAxis");
    EXPECT_FLOAT_EQ(store->GetFloat("velkor_yawSens"), 0.5f);
}

TEST_F(StoreInitialisation, SecondSetUpOfAnUntouchedStoreChangesNothing) {
    InitialiseStore(*store, "Spanish", kPhone);
    // Another system language on the second call shows that the stored es is from the first one
    // and is not worked out again.
    EXPECT_EQ(InitialiseStore(*store, "Italian", kPhone), std::nullopt);

    ExpectEnsuredValues();
    ExpectFirstRunValues(true);
    ExpectPropertyTable(true);
    EXPECT_EQ(store->GetString("velkor_language"), "es");
}

// The name must match exactly, including capitals: russian in lower case and German with a
// trailing space both fall back to en, as do an empty name and languages without a text table.
TEST(FirstRunLanguage, SystemLanguageNamesMapToCodes) {
    const StringValue cases[] = {
        {"Russian", "ru"}, {"Spanish", "es"}, {"Portuguese", "pr"}, {"German", "de"},
        {"French", "fr"},  {"Italian", "it"}, {"Japanese", "jp"},   {"Korean", "kr"},
        {"English", "en"}, {"Unknown", "en"}, {"", "en"},           {"Lithuanian", "en"},
        {"russian", "en"}, {"Chinese", "en"}, {"German ", "en"},
    };
    for (const StringValue& c : cases) {
        EXPECT_EQ(LanguageCodeForSystemLanguage(c.key), c.value) << '"' << c.key << '"';
    }
}

TEST(FirstRunLanguage, FreshInstallStoresAndReturnsTheMappedCode) {
    // One name with its own code, one that falls back and an empty one. In each case the code
    // returned and the code stored must be the same.
    for (std::string_view name : {"Portuguese", "Unknown", ""}) {
        auto store = engine::SettingsStore::InMemory();
        const std::string_view code = LanguageCodeForSystemLanguage(name);
        EXPECT_EQ(InitialiseStore(*store, name, kPhone), code) << name;
        EXPECT_EQ(store->GetString("velkor_language"), code) << name;
    }
}

// The fraction is cut off, not rounded, so 59.9 gives 59. Negative times and NaN give 0. Values
// too large for 32 bits give the largest integer, since converting them directly is undefined in
// C++.
TEST(WholeSeconds, DropsTheFractionAndStaysInRange) {
    struct Case {
        float seconds;
        std::int32_t whole;
    };
    const Case cases[] = {
        {0.0f, 0},
        {0.999f, 0},
        {1.0f, 1},
        {59.9f, 59},
        {125.5f, 125},
        {-3.5f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {3.0e9f, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeSeconds(c.seconds), c.whole) << c.seconds;
}

TEST(BestTime, UpdateFollowsTheRule) {
    // The key for track 4, mode 0 and map 1, matching the arguments of the call below. Map 1 is
    // what adds the MapA ending.
    constexpr std::string_view kKey = "velkor_timeBest_trasa4_type0_MapA";
    struct Case {
        std::optional<std::int32_t> stored;
        float time;
        bool stores;
        std::optional<std::int32_t> after;
    };
    const Case cases[] = {
        {std::nullopt, 1.5f, false, std::nullopt},  // under 2 s never fills an empty key
        {std::nullopt, 1.99f, false, std::nullopt},
        {std::nullopt, 2.0f, true, 2},
        {std::nullopt, 2.7f, true, 2},
        {std::nullopt, 45.9f, true, 45},
        {0, 38.2f, true, 38},  // a stored 0 is empty too
        {50, 40.2f, true, 40},
        {50, 50.8f, true, 50},  // equal whole seconds replace
        {50, 51.0f, false, 50},
        {50, 300.0f, false, 50},
        {1, 1.0f, false, 1},  // a best under 2 s is never replaced
        {50, -4.0f, false, 50},
        {50, std::numeric_limits<float>::quiet_NaN(), false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored.value_or(-1) << ", t " << c.time);
        auto store = engine::SettingsStore::InMemory();
        // A row without a stored value leaves the key out altogether, which is a different case
        // from a stored 0.
        if (c.stored) store->SetInt(kKey, *c.stored);

        EXPECT_EQ(UpdateBestTime(*store, 4, 0, 1, c.time), c.stores);

        // A refused time must not create the key either.
        EXPECT_EQ(store->HasKey(kKey), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(store->GetInt(kKey), *c.after);
        }
    }
}

TEST(BestTime, EachTrackModeAndMapHasItsOwnBest) {
    // Each neighbour differs from the key under test in track, mode or map. Track 10 is there
    // because its number begins like that of track 1.
    const std::string_view others[] = {
        "velkor_timeBest_trasa2_type0",      "velkor_timeBest_trasa2_type1_MapA",
        "velkor_timeBest_trasa2_type1",      "velkor_timeBest_trasa1_type0_MapA",
        "velkor_timeBest_trasa3_type0_MapA", "velkor_timeBest_trasa10_type0_MapA",
    };
    auto store = engine::SettingsStore::InMemory();
    // 100 is slower than the 30 s finish, so a write to a wrong key would go through and show up
    // as a changed value.
    for (std::string_view key : others)
        store->SetInt(key, 100);

    EXPECT_TRUE(UpdateBestTime(*store, 2, 0, 1, 30.0f));

    EXPECT_EQ(store->GetInt("velkor_timeBest_trasa2_type0_MapA"), 30);
    for (std::string_view key : others)
        EXPECT_EQ(store->GetInt(key), 100) << key;

    // The same finish on map B fills the key without the suffix.
    EXPECT_TRUE(UpdateBestTime(*store, 2, 0, 0, 31.0f));
    EXPECT_EQ(store->GetInt("velkor_timeBest_trasa2_type0"), 31);
    // The slower finish on map B leaves the best of map A alone.
    EXPECT_EQ(store->GetInt("velkor_timeBest_trasa2_type0_MapA"), 30);
}

}  // namespace
}  // namespace velkor
