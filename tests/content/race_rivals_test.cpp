// Both rivals fly track 1 of each map on their own, headless at 60 frames a second, from the
// countdown's end through all twenty gates, meeting nothing on the way.

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/drone_manager.h"
#include "game/flight/player_manager.h"
#include "game/racing/enemy_manager.h"
#include "vec_expect.h"

namespace content_test {
namespace {

namespace keys = velkor::keys;
using velkor::racing::EnemyManager;

class RaceRivals : public ::testing::TestWithParam<int> {};

TEST_P(RaceRivals, BothFinishTrackOneOnTheirOwn) {
    LoadedMap map(GetParam());
    ASSERT_TRUE(map.loaded);
    map.store->SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::Race));
    map.store->SetInt(keys::kCurrentLvlType0MapA, 1);
    map.store->SetInt(keys::kQualityTested, 1);  // the countdown opens the race
    map.Frame();

    auto* assembler = map.scene.Find("GameManager")->GetComponent<velkor::flight::DroneManager>();
    ASSERT_NE(assembler, nullptr);
    EnemyManager* rivals[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const engine::GameObject* rival = (i == 0 ? assembler->enemy1 : assembler->enemy2).Get();
        ASSERT_NE(rival, nullptr);
        rivals[i] = rival->GetComponent<EnemyManager>();
        ASSERT_NE(rivals[i], nullptr);
    }
    engine::GameObject* player = map.scene.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* session = player->GetComponent<velkor::flight::PlayerManager>();
    for (int frame = 0; frame < 600 && session->countTo3; ++frame)
        map.Frame();
    ASSERT_FALSE(session->countTo3);
    // The player stays on the start line, so that nothing of its own pauses the race.
    player->GetComponent<engine::RigidBody>()->freeze = engine::Freeze::All;

    const int kMostFrames = 60 * 90;
    int frame = 0;
    for (; frame < kMostFrames && !(rivals[0]->IsCompleted() && rivals[1]->IsCompleted());
         ++frame) {
        map.Frame();
        for (const EnemyManager* rival : rivals)
            ASSERT_TRUE(rival->flying || rival->IsCompleted())
                << rival->Object().Name() << " stopped before gate "
                << rival->GetCurrentCheckpoint() << " at "
                << velkor_test::ToString(rival->GetTransform().Position());
    }
    for (const EnemyManager* rival : rivals) {
        EXPECT_TRUE(rival->IsCompleted()) << rival->Object().Name();
        EXPECT_EQ(rival->GetCurrentCheckpoint(), velkor::kLastGate);
    }
    EXPECT_EQ(assembler->GetCurrentPositionFinish(), 3);
    RecordProperty("frames", frame);
}

INSTANTIATE_TEST_SUITE_P(Maps, RaceRivals,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

}  // namespace
}  // namespace content_test
