// The drone catalogue: names, scene object names and resource paths, and nothing for a number
// outside its ranges. (Its first-run levels are checked where a new install stores them.)

#include "game/core/drone_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace core_test {
namespace {

using velkor::FindDrone;

// Display name, folder and body object are separate columns, because one does not follow from
// another: drone 8 is shown as BEE, loads from Bee and has the body SpiderBody. The rotor names
// vary too, as drone 7 has no suffix and drone 8 ends in Spider. Rotors 1 and 4 stand for the ends
// of the range.
TEST(DroneCatalogue, NamesFoldersAndObjectsOfEveryDrone) {
    struct Row {
        int drone;
        const char *name, *folder, *body, *rotor1, *rotor4;
    };
    for (const Row r : {
             Row{1, "EXPLORER", "Djee", "Djee", "RotorMotion1Djee", "RotorMotion4Djee"},
             Row{2, "MINI", "Mini", "Mini", "RotorMotion1Mini", "RotorMotion4Mini"},
             Row{3, "NAVIGATOR", "Navigator", "Navigator", "RotorMotion1Navigator",
                 "RotorMotion4Navigator"},
             Row{4, "SPORT", "Torus", "Torus", "RotorMotion1Torus", "RotorMotion4Torus"},
             Row{5, "GALACTIC", "Galactic", "Galactic", "RotorMotion1Galactic",
                 "RotorMotion4Galactic"},
             Row{6, "TURBO", "Turbo", "tubeDroneBody", "RotorMotion1Turbo", "RotorMotion4Turbo"},
             Row{7, "RACER", "Racer", "racerDroneBody", "RotorMotion1", "RotorMotion4"},
             Row{8, "BEE", "Bee", "SpiderBody", "RotorMotion1Spider", "RotorMotion4Spider"},
             Row{9, "PREDATOR", "Predator", "PredatorDrone", "RotorMotion1Predator",
                 "RotorMotion4Predator"},
             Row{10, "RACING", "Racing", "DroneRacing", "RotorMotion1Racing", "RotorMotion4Racing"},
         }) {
        const auto* entry = FindDrone(r.drone);
        // This must stop the test on a null entry, since the lines below read through the pointer.
        ASSERT_NE(entry, nullptr) << r.drone;
        EXPECT_EQ(entry->displayName, r.name);
        EXPECT_EQ(entry->folder, r.folder);
        EXPECT_EQ(entry->bodyObject, r.body);
        EXPECT_EQ(velkor::RotorObjectName(r.drone, 1), r.rotor1);
        EXPECT_EQ(velkor::RotorObjectName(r.drone, 4), r.rotor4);
    }
    // Drones run from 1 to 10 and rotors from 1 to 4. A number outside gives a null entry or an
    // empty name.
    EXPECT_EQ(FindDrone(0), nullptr);
    EXPECT_EQ(FindDrone(11), nullptr);
    EXPECT_EQ(velkor::RotorObjectName(3, 0), "");
    EXPECT_EQ(velkor::RotorObjectName(3, 5), "");
    EXPECT_EQ(velkor::RotorObjectName(-1, 1), "");
}

TEST(DroneCatalogue, ResourcePathsOfSkinsAndPropellers) {
    struct Row {
        int drone, skin;
        const char* path;
    };
    // The path repeats the folder name, not the display name: drone 8 with skin 8 gives Drones,
    // then Bee, then droneBee followed by Gold. Skins count from 0 to 9, and a bad drone or skin
    // number gives an empty path.
    for (const Row r :
         {Row{7, 6, "Drones/Racer/droneRacerBlackPink"},
          Row{3, 4, "Drones/Navigator/droneNavigatorBlackGold"},
          Row{1, 0, "Drones/Djee/droneDjeeWhiteOrange"},
          Row{10, 9, "Drones/Racing/droneRacingBlack"}, Row{8, 8, "Drones/Bee/droneBeeGold"},
          Row{6, 1, "Drones/Turbo/droneTurboWhiteGold"}, Row{0, 1, ""}, Row{11, 1, ""},
          Row{3, -1, ""}, Row{3, 10, ""}}) {
        EXPECT_EQ(velkor::SkinMaterialPath(r.drone, r.skin), r.path) << r.drone << " " << r.skin;
    }
    // The position in this list is the propeller's colour index, so the order matters: index 2
    // must give the path that ends in pink.
    const char* propellers[] = {"white", "orange", "pink", "red", "green", "blue", "gold", "black"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(velkor::PropellerMaterialPath(k),
                  std::string("Propelers/drone_rotor_motion_") + propellers[k]);
    // One past each end of the colours gives an empty path, never a neighbouring colour.
    EXPECT_EQ(velkor::PropellerMaterialPath(8), "");
    EXPECT_EQ(velkor::PropellerMaterialPath(-1), "");
}

}  // namespace
}  // namespace core_test
