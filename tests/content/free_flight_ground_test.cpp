// Free flight on the real maps: a drone standing on the apron with descend held for five
// seconds, at the strongest push a drone can have (speed level 10), stays on the ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "content_fixture.h"
#include "engine/input/input.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;

// Drone 1 has the tallest box, hung a little below its origin; drone 2 the thinnest; drone 10
// the widest and the strongest push at its first-run levels.
class ApronPress : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ApronPress, HoldingDescendOnTheApronLeavesTheDroneOnTheGround) {
    const auto [mapIndex, drone] = GetParam();
    LoadedMap map(mapIndex);
    ASSERT_TRUE(map.loaded);
    engine::Input input;
    map.store->SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::FreeFlight));
    map.store->SetInt(keys::kCurrentDrone, drone);
    map.store->SetInt(keys::DroneSpeed(drone), 10);
    map.store->SetInt(keys::kInputType, static_cast<int>(velkor::InputType::KeyboardKeys));
    map.services.SetInput(&input);
    input.BeginFrame();
    map.Frame();  // the set-ups
    engine::GameObject* player = map.scene.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* body = player->GetComponent<engine::RigidBody>();
    auto* box = player->GetComponent<engine::BoxCollider>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(box, nullptr);
    const Ground ground(map.scene);
    ASSERT_TRUE(ground.Valid());
    auto clearance = [&] {
        const Vec3 p = body->Position();
        return p.y + box->center.y - 0.5f * box->size.y - ground.Height(p.x, p.z);
    };
    const Vec3 start = body->Position();

    float lowest = clearance();
    for (int frame = 0; frame < 300; ++frame) {
        input.BeginFrame();
        input.SetKey(engine::Key::Down, true);
        map.Frame();
        lowest = std::min(lowest, clearance());
    }
    EXPECT_GT(lowest, -0.1f) << "the box went into the ground";
    EXPECT_NEAR(clearance(), 0.0f, 0.05f) << "resting on it";
    EXPECT_LT(engine::Distance(body->Position(), start), 0.2f) << "where it stood";
    EXPECT_GT(player->GetTransform().Up().y, 0.999f) << "level";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return std::string{MapName(std::get<0>(info.param))} + "Drone" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Maps, ApronPress,
                         ::testing::Combine(::testing::Values(velkor::content::kMapBScene,
                                                              velkor::content::kMapAScene),
                                            ::testing::Values(1, 2, 10)),
                         CaseName);

}  // namespace
}  // namespace content_test
