// The drone catalogue: names, scene object names, resource paths, and the first-run levels,
// which must match what a new install writes into the store.

#include "game/flight/drone_catalogue.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/storage/settings_store.h"
#include "game/core/store_initialisation.h"
#include "game/core/stored_keys.h"

namespace flight_test {
namespace {

using velkor::flight::FindDrone;

// Covers all ten drones, then the numbers just outside the range, 0 and 11, for which the lookup
// returns null.
TEST(DroneCatalogue, NamesAndObjectsOfEveryDrone) {
    struct Row {
        int drone;
        // These names can't be derived from one another: drone 1 is shown as EXPLORER but its
        // objects use "Djee", and the rotors of drone 7 carry no model suffix at all.
        const char *name, *body, *rotor1, *rotor4;
    };
    for (const Row r :
         {Row{1, "EXPLORER", "Djee", "RotorMotion1Djee", "RotorMotion4Djee"},
          Row{2, "MINI", "Mini", "RotorMotion1Mini", "RotorMotion4Mini"},
          Row{3, "NAVIGATOR", "Navigator", "RotorMotion1Navigator", "RotorMotion4Navigator"},
          Row{4, "SPORT", "Torus", "RotorMotion1Torus", "RotorMotion4Torus"},
          Row{5, "GALACTIC", "Galactic", "RotorMotion1Galactic", "RotorMotion4Galactic"},
          Row{6, "TURBO", "tubeDroneBody", "RotorMotion1Turbo", "RotorMotion4Turbo"},
          Row{7, "RACER", "racerDroneBody", "RotorMotion1", "RotorMotion4"},
          Row{8, "BEE", "SpiderBody", "RotorMotion1Spider", "RotorMotion4Spider"},
          Row{9, "PREDATOR", "PredatorDrone", "RotorMotion1Predator", "RotorMotion4Predator"},
          Row{10, "RACING", "DroneRacing", "RotorMotion1Racing", "RotorMotion4Racing"}}) {
        const auto* entry = FindDrone(r.drone);
        // The fatal form ends the test here, because the lines below read through the pointer.
        ASSERT_NE(entry, nullptr) << r.drone;
        EXPECT_EQ(entry->displayName, r.name);
        EXPECT_EQ(entry->bodyObject, r.body);
        // Rotors count from 1 to 4, so the first and the last are checked for each drone.
        EXPECT_EQ(velkor::flight::RotorObjectName(r.drone, 1), r.rotor1);
        EXPECT_EQ(velkor::flight::RotorObjectName(r.drone, 4), r.rotor4);
    }
    EXPECT_EQ(FindDrone(0), nullptr);
    EXPECT_EQ(FindDrone(11), nullptr);
    // Rotor 0, rotor 5 and drone -1 give an empty name rather than an error, so a caller has to
    // treat "" as no such object.
    EXPECT_EQ(velkor::flight::RotorObjectName(3, 0), "");
    EXPECT_EQ(velkor::flight::RotorObjectName(3, 5), "");
    EXPECT_EQ(velkor::flight::RotorObjectName(-1, 1), "");
}

// A skin path joins the model's folder, the model's name and the skin's name: drone 7 with skin 6
// gives "Drones/Racer/", "droneRacer" and "BlackPink". Skins count from 0 to 9 but drones from 1
// to 10, so drone 0 and skin 10 both give an empty path.
TEST(DroneCatalogue, ResourcePathsOfSkinsAndPropellers) {
    struct Row {
        int drone, skin;
        const char* path;
    };
    for (const Row r :
         {Row{7, 6, "Drones/Racer/droneRacerBlackPink"},
          Row{3, 4, "Drones/Navigator/droneNavigatorBlackGold"},
          Row{1, 0, "Drones/Djee/droneDjeeWhiteOrange"},
          Row{10, 9, "Drones/Racing/droneRacingBlack"}, Row{8, 8, "Drones/Bee/droneBeeGold"},
          Row{6, 1, "Drones/Turbo/droneTurboWhiteGold"}, Row{0, 1, ""}, Row{11, 1, ""},
          Row{3, -1, ""}, Row{3, 10, ""}}) {
        EXPECT_EQ(velkor::flight::SkinMaterialPath(r.drone, r.skin), r.path)
            << r.drone << " " << r.skin;
    }
    // The position in this list is the colour number, so 2 is pink and 6 is gold; reordering it
    // would change what an already stored number means.
    const char* propellers[] = {"white", "orange", "pink", "red", "green", "blue", "gold", "black"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(velkor::flight::PropellerMaterialPath(k),
                  std::string("Propelers/drone_rotor_motion_") + propellers[k]);
    EXPECT_EQ(velkor::flight::PropellerMaterialPath(8), "");
    EXPECT_EQ(velkor::flight::PropellerMaterialPath(-1), "");
}

// Looks up 10 drones with 10 skins each and 8 propeller colours, 108 paths in all, in the engine's
// own library. A spelling that differs between the catalogue and the library comes back as null,
// and the message names the drone and skin or the colour.
TEST(DroneCatalogue, EveryMaterialPathIsOneTheEngineGenerates) {
    engine::MaterialLibrary library;
    library.RegisterDroneMaterials();
    for (int drone = 1; drone <= 10; ++drone)
        for (int skin = 0; skin < 10; ++skin)
            EXPECT_NE(library.Find(velkor::flight::SkinMaterialPath(drone, skin)), nullptr)
                << drone << " " << skin;
    for (int k = 0; k < 8; ++k)
        EXPECT_NE(library.Find(velkor::flight::PropellerMaterialPath(k)), nullptr) << k;
}

TEST(DroneCatalogue, FirstRunLevelsAreTheOnesANewInstallStores) {
    // An in-memory store starts without earlier values, so what is read below comes from the
    // initialisation alone.
    auto store = engine::SettingsStore::InMemory();
    velkor::InitialiseStore(*store, "English", velkor::InputDevices{});
    for (int drone = 1; drone <= 10; ++drone) {
        // The entry is used without a null check, which relies on numbers 1 to 10 all being in the
        // catalogue.
        const auto& levels = FindDrone(drone)->firstRun;
        EXPECT_EQ(levels.acceleration, store->GetInt(velkor::keys::DroneAcceleration(drone)))
            << drone;
        EXPECT_EQ(levels.speed, store->GetInt(velkor::keys::DroneSpeed(drone))) << drone;
        EXPECT_EQ(levels.altitude, store->GetInt(velkor::keys::DroneAltitude(drone))) << drone;
        EXPECT_EQ(levels.battery, store->GetInt(velkor::keys::DroneBattery(drone))) << drone;
    }
    const auto& racer = FindDrone(7)->firstRun;  // 6 / 4 / 6 / 4 as the garage lists it
    // Literal levels for one drone catch a change made to the catalogue and the initialisation
    // together, which the comparison above would let through.
    EXPECT_EQ(racer.acceleration, 6);
    EXPECT_EQ(racer.speed, 4);
    EXPECT_EQ(racer.altitude, 6);
    EXPECT_EQ(racer.battery, 4);
}

}  // namespace
}  // namespace flight_test
