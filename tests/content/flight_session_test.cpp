// A gameplay scene as the game loads it, with the flight session wired in: the assembler keeps
// the stored drone as the player's, the controls fly it, the cameras follow and the battery runs.

#include <gtest/gtest.h>

#include <string>

#include "content/hud.h"
#include "content_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/controls/controls.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/battery_manager.h"
#include "game/flight/player_manager.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;
using engine::Key;

constexpr int kFlown = 3;  // not the first drone, so the kept one is the stored one

class FlightSession : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.loaded);
        map.store->SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::FreeFlight));
        map.store->SetInt(keys::kCurrentDrone, kFlown);
        map.store->SetInt(keys::kInputType, static_cast<int>(velkor::InputType::KeyboardKeys));
        map.store->SetInt(keys::kCamera, static_cast<int>(velkor::CameraCode::Chase));
        map.services.SetInput(&input);
        Frames(1);  // the set-ups
        drone = map.scene.FindWithTag("Player");
        ASSERT_NE(drone, nullptr);
        session = drone->GetComponent<velkor::flight::PlayerManager>();
        ASSERT_NE(session, nullptr);
    }
    void Frames(int count, std::initializer_list<Key> held = {}) {
        for (int i = 0; i < count; ++i) {
            input.BeginFrame();
            for (Key key : held)
                input.SetKey(key, true);
            map.Frame();
        }
    }
    template <class T>
    T* OnGameManager() {
        return map.scene.Find("GameManager")->GetComponent<T>();
    }
    Vec3 Position() const { return drone->GetTransform().Position(); }

    LoadedMap map{GetParam()};
    engine::Input input;
    engine::GameObject* drone = nullptr;
    velkor::flight::PlayerManager* session = nullptr;
};

TEST_P(FlightSession, TheAssemblerKeepsTheStoredDroneAndHandsItTheSession) {
    EXPECT_EQ(drone->Name(), velkor::DroneObjectName(kFlown));
    for (int n = velkor::kFirstDrone; n <= velkor::kLastDrone; ++n)
        EXPECT_EQ(map.scene.Find(velkor::DroneObjectName(n)) != nullptr, n == kFlown) << n;
    auto* controls = OnGameManager<velkor::controls::Controls>();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->player.Get(), session);
    EXPECT_EQ(session->typeLvl, static_cast<int>(velkor::GameMode::FreeFlight));
    EXPECT_EQ(map.scene.FindWithTag("Cam2")->Parent(), drone) << "the on-board camera rides along";
    // No calibration runs yet: nothing would lift the cover.
    EXPECT_FALSE(map.scene.Find("LoadingUzsklanda")->GetComponent<engine::Image>()->Enabled());
    EXPECT_NE(map.store->GetInt(keys::kQualityTested), 1) << "the calibration is still to come";
}

TEST_P(FlightSession, ItHoversThenFliesForwardAndClimbsUnderTheKeysWithTheCameraBehind) {
    const Vec3 start = Position();
    Frames(180);
    EXPECT_LT(engine::Distance(Position(), start), 1.0f) << "left alone it stays put";
    EXPECT_GT(drone->GetTransform().Up().y, 0.95f) << "and upright";

    Frames(90, {Key::Up});
    const Vec3 lifted = Position();
    EXPECT_GT(lifted.y - start.y, 2.0f) << "climbing";

    const Vec3 ahead = drone->GetTransform().Forward();
    Frames(120, {Key::W, Key::Up});
    const Vec3 moved = Position() - lifted;
    EXPECT_GT(glm::dot(moved, Vec3{ahead.x, 0.0f, ahead.z}), 5.0f) << "forward";

    // The chase camera follows behind the drone, looking at it.
    Frames(60);
    const engine::Transform& chase = map.scene.FindWithTag("MainCamera")->GetTransform();
    const Vec3 toDrone = Position() - chase.Position();
    EXPECT_LT(glm::length(toDrone), 15.0f);
    EXPECT_GT(glm::dot(engine::Normalized(toDrone), chase.Forward()), 0.95f);
    const Vec3 heading = drone->GetTransform().Forward();
    EXPECT_GT(glm::dot(Vec3{toDrone.x, 0.0f, toDrone.z}, Vec3{heading.x, 0.0f, heading.z}), 3.0f)
        << "behind it";
}

TEST_P(FlightSession, TheBatteryCountsDownAndTheNeedlesTurn) {
    auto* battery = OnGameManager<velkor::flight::BatteryManager>();
    ASSERT_NE(battery, nullptr);
    ASSERT_TRUE(battery->batteryCounterEnabled);
    ASSERT_GT(battery->batteryTime, 2.0f);
    Frames(120, {Key::Up});
    EXPECT_NEAR(battery->SpentInSegment(), 2.0f, 0.1f);
    EXPECT_EQ(battery->batteryPadalu, velkor::flight::BatteryManager::kSegments);

    // The altitude needle shows the height on its dial.
    auto* needle = map.scene.Find("AltitudeArrowCurrent")->GetComponent<engine::RectTransform>();
    ASSERT_NE(needle, nullptr);
    EXPECT_NE(needle->LocalAngle(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Maps, FlightSession,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

TEST(MenuPlaceholder, StartsFreeFlightOnTheStoredMap) {
    for (auto [stored, scene] :
         {std::pair{0, velkor::content::kMapBScene}, std::pair{1, velkor::content::kMapAScene}}) {
        LoadedMap menu(velkor::content::kMenuScene);
        ASSERT_TRUE(menu.loaded);
        menu.store->SetInt(keys::kCurrentMap, stored);
        menu.store->SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::Race));
        menu.Frame();
        EXPECT_EQ(menu.scene.Index(), scene) << "map " << stored;
        EXPECT_EQ(menu.store->GetInt(keys::kGameMode),
                  static_cast<int>(velkor::GameMode::FreeFlight));
    }
}

}  // namespace
}  // namespace content_test
