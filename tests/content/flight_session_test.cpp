// A gameplay scene as the game loads it, with the flight session wired in: the assembler keeps
// the stored drone as the player's, the controls fly it, the cameras follow and the battery runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/art/game_sprites.h"
#include "content/interface/hud.h"
#include "content_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_library.h"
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

// The texels of one sprite, cut out of the library's atlas.
std::vector<std::uint8_t> Texels(const engine::SpriteLibrary& sprites, engine::SpriteId id) {
    const engine::AtlasBlock& block = sprites.Get(id).block;
    const engine::Bitmap& atlas = sprites.Image();
    std::vector<std::uint8_t> out;
    for (int y = block.y; y < block.y + block.height; ++y)
        for (int x = block.x; x < block.x + block.width; ++x)
            for (int c = 0; c < 4; ++c)
                out.push_back(atlas.Texel(x, y)[c]);
    return out;
}

class FlightSession : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.loaded);
        map.store->SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::FreeFlight));
        map.store->SetInt(keys::kCurrentDrone, kFlown);
        map.store->SetInt(keys::kInputType, static_cast<int>(velkor::InputType::KeyboardKeys));
        map.store->SetInt(keys::kCamera, static_cast<int>(velkor::CameraCode::Chase));
        map.UseInput(input);
        Frames(1);  // the set-ups
        drone = map.scene.FindWithTag("Player");
        ASSERT_NE(drone, nullptr);
        session = drone->GetComponent<velkor::flight::PlayerManager>();
        ASSERT_NE(session, nullptr);
    }
    void Frames(int count, std::initializer_list<Key> held = {}) {
        for (int i = 0; i < count; ++i) {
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
    // The save is calibrated: the cover is down and no calibration measures.
    EXPECT_FALSE(map.scene.Find("LoadingUzsklanda")->GetComponent<engine::Image>()->Enabled());
    EXPECT_TRUE(session->quality.qsChecked);
    EXPECT_FALSE(session->quality.calculationActive);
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

// The controls read the keys before the session turns the commands into forces, in the same
// frame: a key pressed for frame N moves the force of frame N (which the next physics steps
// push the drone with), not one frame later.
TEST_P(FlightSession, AKeyHeldForAFrameChangesTheForceInThatFrame) {
    Frames(180);  // past the countdown, hovering
    const auto& model = session->model;
    ASSERT_TRUE(model.droneControlActive);
    const Vec3 hoverLift = model.forceKilimoActual;
    EXPECT_LT(glm::length(model.forceForwardActual), 1e-4f) << "no forward force left alone";

    Frames(1, {Key::W});
    EXPECT_GT(glm::length(model.forceForwardActual), 1e-4f) << "forward: in the key's frame";

    input.SetKey(Key::W, false);
    Frames(1, {Key::Up});
    EXPECT_GT(model.forceKilimoActual.y, hoverLift.y + 1.0f) << "climb: in the key's frame";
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

// The indicator has a picture of its own for each number of segments left, starts on the full
// one, and shows the one the battery asks for.
TEST_P(FlightSession, TheBatteryIndicatorHasItsOwnPictureForEachChargeLevel) {
    auto* battery = OnGameManager<velkor::flight::BatteryManager>();
    ASSERT_NE(battery, nullptr);
    auto* indicator = map.scene.FindWithTag("BatteryStatus")->GetComponent<engine::Image>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->SpriteName(), battery->batteryV) << "full at first";

    engine::SpriteLibrary sprites;
    velkor::content::RegisterGameSprites(sprites);
    const std::string* names[] = {&battery->batteryI, &battery->batteryII, &battery->batteryIII,
                                  &battery->batteryIV, &battery->batteryV};
    std::vector<std::vector<std::uint8_t>> pictures;
    for (int left = 1; left <= velkor::flight::BatteryManager::kSegments; ++left) {
        const std::string& name = *names[left - 1];
        const engine::SpriteId id = sprites.Find(name);
        ASSERT_NE(id, engine::kNoSprite) << name;
        pictures.push_back(Texels(sprites, id));
        battery->UpdateBatteryImage(left);
        EXPECT_EQ(indicator->SpriteName(), name) << left;
    }
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a], pictures[b]) << "levels " << a + 1 << " and " << b + 1;
    // The last segment is drawn red: the reddest picture of the five.
    const auto redness = [](const std::vector<std::uint8_t>& rgba) {
        long sum = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            sum += (rgba[i] - rgba[i + 1]) * rgba[i + 3] / 255;
        return sum;
    };
    for (std::size_t level = 1; level < pictures.size(); ++level)
        EXPECT_GT(redness(pictures[0]), 2 * redness(pictures[level])) << level + 1;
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
