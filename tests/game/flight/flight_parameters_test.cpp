// Flight parameters by property level, read from the store, and the tuned body and
// sensitivity settings.

#include "game/flight/flight_parameters.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/settings_store.h"
#include "game/core/stored_keys.h"

namespace flight_test {
namespace {

using velkor::flight::FlightParameters;
using velkor::flight::FlightParametersForLevels;
using velkor::flight::PropertyLevels;

// One row per level: what that level of speed, acceleration, altitude and battery gives.
struct LevelRow {
    // The rows below fill these fields by position, so moving or adding one shifts what each
    // number of a row means.
    int level;
    float judejimoJega;
    float apsisukimoJega;
    float apsisukimoKoefZingsnis;
    float akseleracijosZingsnisKilimo;
    // Runs one level behind akseleracijosZingsnisKilimo: its 0.105 at level 2 is the other's value
    // at level 1.
    float akseleracijosZingsnisIPrieki;
    float altitudeLimit;
    float batterySegment;
};

class LevelTable : public ::testing::TestWithParam<LevelRow> {};

// Builds three sets of parameters, each with one property at the row's level, and checks in each
// set the fields which that property drives. The battery has its own function and is checked
// apart.
TEST_P(LevelTable, EachLevelGivesItsParameters) {
    const LevelRow& row = GetParam();
    // The level of one property at a time, the others at a level that differs from it, so a
    // rule that reads the wrong level shows.
    const int other = row.level == 5 ? 6 : 5;
    // The braces take acceleration first, then speed, then altitude. Swapping the first two would
    // still compile.
    const FlightParameters bySpeed =
        FlightParametersForLevels({other, row.level, other, other}, 0, 1);
    const FlightParameters byAcceleration =
        FlightParametersForLevels({row.level, other, other, other}, 0, 1);
    const FlightParameters byAltitude =
        FlightParametersForLevels({other, other, row.level, other}, 0, 1);
    EXPECT_FLOAT_EQ(bySpeed.judejimoJega, row.judejimoJega);
    // kilimoJega has no column of its own because it equals judejimoJega at each level.
    EXPECT_FLOAT_EQ(bySpeed.kilimoJega, row.judejimoJega);
    EXPECT_NEAR(bySpeed.apsisukimoJega, row.apsisukimoJega, 1e-5f);
    EXPECT_NEAR(byAcceleration.apsisukimoKoefZingsnis, row.apsisukimoKoefZingsnis, 1e-6f);
    EXPECT_NEAR(byAcceleration.akseleracijosZingsnisKilimo, row.akseleracijosZingsnisKilimo, 1e-6f);
    EXPECT_NEAR(byAcceleration.akseleracijosZingsnisLeidimosi, row.akseleracijosZingsnisKilimo,
                1e-6f);
    EXPECT_NEAR(byAcceleration.akseleracijosZingsnisIPrieki, row.akseleracijosZingsnisIPrieki,
                1e-6f);
    EXPECT_FLOAT_EQ(byAltitude.aukscioRibojimasAktualus, row.altitudeLimit);
    EXPECT_FLOAT_EQ(velkor::flight::BatterySegmentSeconds(row.level), row.batterySegment);
}

// Each column grows evenly: judejimoJega is 170 + 16 per level, altitudeLimit 300 + 100 per level,
// batterySegment 10 + 30 per level. Level 10 thus gives 330, 1300 and 310.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTable,
    ::testing::Values(LevelRow{1, 186, 5.24f, 0.041f, 0.105f, 0.09f, 400, 40},
                      LevelRow{2, 202, 5.48f, 0.042f, 0.12f, 0.105f, 500, 70},
                      LevelRow{3, 218, 5.72f, 0.043f, 0.135f, 0.12f, 600, 100},
                      LevelRow{4, 234, 5.96f, 0.044f, 0.15f, 0.135f, 700, 130},
                      LevelRow{5, 250, 6.2f, 0.045f, 0.165f, 0.15f, 800, 160},
                      LevelRow{6, 266, 6.44f, 0.046f, 0.18f, 0.165f, 900, 190},
                      LevelRow{7, 282, 6.68f, 0.047f, 0.195f, 0.18f, 1000, 220},
                      LevelRow{8, 298, 6.92f, 0.048f, 0.21f, 0.195f, 1100, 250},
                      LevelRow{9, 314, 7.16f, 0.049f, 0.225f, 0.21f, 1200, 280},
                      LevelRow{10, 330, 7.4f, 0.05f, 0.24f, 0.225f, 1300, 310}));

// The expected values follow leidimosiJega = -judejimoJega + 80 * drag * mass. At speed level 10
// with drag 1.4 and mass 2 that is -330 + 224 = -106.
TEST(FlightParameters, DescentForceIsEasedByTheBodysDragAndMass) {
    struct Case {
        int speed;
        float drag, mass, leidimosiJega;
    };
    // The first element names Case so that the list's type can be deduced. Its drag of 0 shows the
    // bare force with its sign turned.
    for (const Case c : {Case{1, 0.0f, 1.0f, -186.0f},
                         {1, 1.4f, 1.0f, -74.0f},
                         {10, 1.4f, 2.0f, -106.0f},
                         {3, 0.5f, 3.0f, -98.0f}}) {
        const FlightParameters p = FlightParametersForLevels({1, c.speed, 1, 1}, c.drag, c.mass);
        EXPECT_NEAR(p.leidimosiJega, c.leidimosiJega, 1e-3f) << c.speed << " " << c.drag;
    }
}

// Writes levels under the keys of drone 4, reads them back as parameters, then overwrites three of
// them with values outside 1 to 10 and reads again.
TEST(FlightParameters, StoredLevelsOfTheDroneAreReadAndKeptInRange) {
    auto store = engine::SettingsStore::InMemory();
    store->SetInt(velkor::keys::DroneSpeed(4), 10);
    store->SetInt(velkor::keys::DroneAcceleration(4), 3);
    store->SetInt(velkor::keys::DroneAltitude(4), 6);
    store->SetInt(velkor::keys::DroneBattery(4), 2);
    store->SetInt(velkor::keys::DroneSpeed(5), 1);  // another drone's levels are not read
    const FlightParameters p = velkor::flight::ReadFlightParameters(*store, 4, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(p.judejimoJega, 330.0f);
    EXPECT_NEAR(p.apsisukimoKoefZingsnis, 0.043f, 1e-6f);
    EXPECT_FLOAT_EQ(p.aukscioRibojimasAktualus, 900.0f);
    EXPECT_EQ(velkor::flight::ReadPropertyLevels(*store, 4).battery, 2);

    // A damaged save: levels beyond the garage's range act as the nearest level.
    store->SetInt(velkor::keys::DroneSpeed(4), 99);
    store->SetInt(velkor::keys::DroneAltitude(4), -3);
    store->SetInt(velkor::keys::DroneAcceleration(4), 0);
    const FlightParameters odd = velkor::flight::ReadFlightParameters(*store, 4, 0.0f, 1.0f);
    // 99 acts as level 10, while -3 and 0 act as level 1, giving 400 and 0.041 below.
    EXPECT_FLOAT_EQ(odd.judejimoJega, 330.0f);
    EXPECT_FLOAT_EQ(odd.aukscioRibojimasAktualus, 400.0f);
    EXPECT_NEAR(odd.apsisukimoKoefZingsnis, 0.041f, 1e-6f);
    // BatterySegmentSeconds limits its argument itself, so a caller may pass a raw stored level.
    EXPECT_FLOAT_EQ(velkor::flight::BatterySegmentSeconds(0), 40.0f);
    EXPECT_FLOAT_EQ(velkor::flight::BatterySegmentSeconds(1000000), 310.0f);
}

// The four levels differ from each other, so a field taken from the wrong property shows:
// acceleration is 2, speed 3, altitude 4.
TEST(FlightParameters, AppliedParametersReachTheModel) {
    velkor::flight::FlightModel model;
    velkor::flight::ApplyFlightParameters(model,
                                          FlightParametersForLevels({2, 3, 4, 5}, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(model.judejimoJega, 218.0f);
    EXPECT_FLOAT_EQ(model.kilimoJega, 218.0f);
    EXPECT_NEAR(model.apsisukimoJega, 5.72f, 1e-5f);
    // Drag and mass are 1, so the easing is 80 * 1 * 1 and the result is -138.
    EXPECT_FLOAT_EQ(model.leidimosiJega, -218.0f + 80.0f);
    EXPECT_NEAR(model.apsisukimoKoefZingsnis, 0.042f, 1e-6f);
    EXPECT_NEAR(model.akseleracijosZingsnisKilimo, 0.12f, 1e-6f);
    EXPECT_NEAR(model.akseleracijosZingsnisLeidimosi, 0.12f, 1e-6f);
    EXPECT_NEAR(model.akseleracijosZingsnisIPrieki, 0.105f, 1e-6f);
    EXPECT_FLOAT_EQ(model.aukscioRibojimasAktualus, 700.0f);
    EXPECT_FLOAT_EQ(model.pasukimoKampasMax, 30.0f);  // not a level's
}

// Calls SetDroneProperties twice on the same model and body: first with ordinary values, then with
// a NaN and an infinity, where the values of the first call must survive.
TEST(FlightParameters, DronePropertiesComeFromTheStoreAndOddValuesAreIgnored) {
    auto store = engine::SettingsStore::InMemory();
    store->SetFloat(velkor::keys::kDrag, 1.4f);
    store->SetFloat(velkor::keys::kDragAng, 5.0f);
    store->SetFloat(velkor::keys::kUpSens, 0.8f);
    store->SetFloat(velkor::keys::kDownSens, 0.6f);
    store->SetFloat(velkor::keys::kMovSens, 1.2f);
    store->SetFloat(velkor::keys::kYawSens, 0.3f);
    velkor::flight::FlightModel model;
    engine::RigidBody body;
    velkor::flight::SetDroneProperties(model, body, *store);
    // The two drags go to the rigid body, the four sensitivities to the model.
    EXPECT_FLOAT_EQ(body.drag, 1.4f);
    EXPECT_FLOAT_EQ(body.angularDrag, 5.0f);
    EXPECT_FLOAT_EQ(model.upSens, 0.8f);
    EXPECT_FLOAT_EQ(model.downSens, 0.6f);
    EXPECT_FLOAT_EQ(model.movSens, 1.2f);
    EXPECT_FLOAT_EQ(model.yawSens, 0.3f);

    store->SetFloat(velkor::keys::kDrag, std::numeric_limits<float>::quiet_NaN());
    store->SetFloat(velkor::keys::kMovSens, std::numeric_limits<float>::infinity());
    // A finite value stored beside the odd ones. It must still be applied, which shows that one
    // odd setting does not block the others.
    store->SetFloat(velkor::keys::kYawSens, 0.9f);
    velkor::flight::SetDroneProperties(model, body, *store);
    EXPECT_FLOAT_EQ(body.drag, 1.4f);
    EXPECT_FLOAT_EQ(model.movSens, 1.2f);
    EXPECT_FLOAT_EQ(model.yawSens, 0.9f);
}

}  // namespace
}  // namespace flight_test
