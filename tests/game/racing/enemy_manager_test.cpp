// The rivals' pilot: waypoints beside the gates, the start behind gate 1, speeding up, gates
// counted and crashes, pause and resume; and the player's place among the rivals.

#include "game/racing/enemy_manager.h"

#include <gtest/gtest.h>

#include "game/racing/race_placing.h"
#include "racing_fixture.h"
#include "vec_expect.h"

namespace racing_test {
namespace {

using velkor::racing::EnemyManager;

struct RivalTest : ::testing::Test {
    // A rival on the stage, as the assembler builds it, with its waypoints collected.
    EnemyManager& AddRival(bool rightHand, float speed = 1.24f) {
        engine::GameObject& rival = stage.scene.CreateObject(rightHand ? "right" : "left");
        rival.SetTag("enemy");
        rival.GetTransform().SetPosition({100.0f, 200.0f, 100.0f});
        rival.AddComponent<engine::BoxCollider>(Vec3{1.0f, 0.3f, 1.0f});
        auto& body = rival.AddComponent<engine::RigidBody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& pilot = rival.AddComponent<EnemyManager>();
        pilot.speed = speed;
        pilot.enemyDesne = rightHand;
        pilot.CollectCheckpoints();
        return pilot;
    }
    engine::Collider& GateVolume(int c) {
        return *stage.Gate(2, c)->GetComponent<engine::BoxCollider>();
    }
    RaceStage stage{0, 2};  // the stored track is 2
};

TEST_F(RivalTest, WaypointsLieOneUnitToEachRivalsSideAndTheStartIsBehindGateOne) {
    // The gates face +x, so their right axis is +x and their up axis +y.
    struct Case {
        bool rightHand;
        float waypointZ;
        Vec3 start;
    };
    for (const Case c : {Case{true, 1.0f, GatePosition(2, 1) - Vec3{15.0f, 4.0f, 0.0f}},
                         Case{false, -1.0f, GatePosition(2, 1) - Vec3{15.0f, -4.0f, 0.0f}}}) {
        EnemyManager& rival = AddRival(c.rightHand);
        for (int g = 1; g <= 20; ++g) {
            velkor_test::ExpectVecNear(rival.checkpointsList[static_cast<std::size_t>(g - 1)],
                                       GatePosition(2, g) + Vec3{0.0f, 0.0f, c.waypointZ}, 1e-4f,
                                       "waypoint");
            EXPECT_FALSE(rival.checkpointsHit[static_cast<std::size_t>(g - 1)]);
        }
        velkor_test::ExpectVecNear(rival.GetTransform().Position(), c.start, 1e-4f, "start");
        EXPECT_EQ(rival.firstGate.Get(), stage.Gate(2, 1));
    }
    stage.Frame();  // the set-ups: each turns to face its first waypoint
    for (engine::GameObject* rival : stage.scene.FindAllWithTag("enemy")) {
        const EnemyManager& pilot = *rival->GetComponent<EnemyManager>();
        EXPECT_EQ(pilot.GetCurrentCheckpoint(), 1);
        Vec3 toWaypoint = pilot.checkpointsList[0] - rival->GetTransform().Position();
        toWaypoint.y = 0.0f;
        velkor_test::ExpectVecNear(rival->GetTransform().Forward(), engine::Normalized(toWaypoint),
                                   1e-4f, "facing");
    }
}

TEST_F(RivalTest, ItStandsUntilStartedThenReachesHalfSpeedAfterAHundredFrames) {
    EnemyManager& rival = AddRival(false);
    const Vec3 start = rival.GetTransform().Position();
    stage.Frames(30);
    velkor_test::ExpectVecNear(rival.GetTransform().Position(), start, 1e-5f, "waiting");
    rival.StartFlying();
    float flown = 0.0f;  // along its way, through gate 1 and on towards gate 2
    for (int frame = 0; frame < 100; ++frame) {
        const Vec3 before = rival.GetTransform().Position();
        stage.Frame();
        flown += engine::Distance(before, rival.GetTransform().Position());
    }
    EXPECT_NEAR(rival.speedVar, 0.62f, 1e-4f);  // half of speed level 1's 1.24
    // Each frame it flew its speed then × 75 units a second for 1/60 s.
    const float expected = 1.24f * 0.005f * (100.0f * 101.0f / 2.0f) * 75.0f / 60.0f;
    EXPECT_NEAR(flown, expected, 0.05f);
    EXPECT_EQ(rival.GetCurrentCheckpoint(), 2);
    stage.Frames(150);
    EXPECT_NEAR(rival.speedVar, 1.24f, 0.01f);  // and holds its full speed
}

TEST_F(RivalTest, EachFreshGateMovesItOnAndTheLastCompletesIt) {
    EnemyManager& rival = AddRival(true);
    rival.StartFlying();
    rival.OnTriggerEnter(GateVolume(1));
    EXPECT_EQ(rival.GetCurrentCheckpoint(), 2);
    rival.OnTriggerEnter(GateVolume(1));  // already reached: ignored
    EXPECT_EQ(rival.GetCurrentCheckpoint(), 2);
    rival.OnTriggerEnter(GateVolume(9));  // any fresh gate counts as the one flown to
    EXPECT_EQ(rival.GetCurrentCheckpoint(), 3);
    EXPECT_TRUE(rival.checkpointsHit[1]);
    EXPECT_FALSE(rival.checkpointsHit[8]);
    rival.currentCheckpoint = 19;
    rival.OnTriggerEnter(GateVolume(20));
    EXPECT_TRUE(rival.IsCompleted());
    EXPECT_FALSE(rival.flying);
    EXPECT_EQ(rival.GetCurrentCheckpoint(), 20);
}

TEST_F(RivalTest, AnythingButAGateStopsItAndItFallsUntilResumed) {
    EnemyManager& rival = AddRival(false);
    stage.Frame();
    rival.StartFlying();
    stage.Frames(10);
    rival.OnTriggerEnter(*stage.otherCollider);
    EXPECT_FALSE(rival.flying);
    const auto& body = *rival.Object().GetComponent<engine::RigidBody>();
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
    const Vec3 hit = rival.GetTransform().Position();
    stage.Frames(30);
    EXPECT_LT(rival.GetTransform().Position().y, hit.y - 1.0f);  // falling
    EXPECT_NEAR(rival.GetTransform().Position().x, hit.x, 1e-3f);

    rival.PauseEnemy();
    rival.ResumeEnemy();
    const float x = rival.GetTransform().Position().x;
    stage.Frames(10);
    EXPECT_GT(rival.GetTransform().Position().x, x + 1.0f);  // on towards gate 1 again
}

TEST(RacePlace, APlaceDownForEachRivalAheadAndAtTheFinishForEachThatCompleted) {
    EnemyManager a, b;
    struct Case {
        int playerNext, rival1, rival2, place;
    };
    for (const Case c : {
             Case{2, 1, 1, 1},     // gate 1 passed before either rival
             Case{2, 2, 1, 2},     // one rival entered gate 1 first
             Case{2, 5, 3, 3},     // both ahead
             Case{8, 8, 7, 2},     // flying to the player's next gate: it passed the last one
             Case{21, 20, 20, 1},  // at the last gate a finished rival is not counted here
         }) {
        a.currentCheckpoint = c.rival1 - 1;
        b.currentCheckpoint = c.rival2 - 1;
        EXPECT_EQ(velkor::racing::CurrentPlace(c.playerNext, &a, &b), c.place) << c.playerNext;
    }
    // A missing rival flies to gate 1.
    EXPECT_EQ(velkor::racing::CurrentPlace(1, nullptr, nullptr), 3);
    EXPECT_EQ(velkor::racing::CurrentPlace(2, nullptr, nullptr), 1);

    a.completed = b.completed = false;
    EXPECT_EQ(velkor::racing::FinalPlace(&a, &b), 1);
    a.completed = true;
    EXPECT_EQ(velkor::racing::FinalPlace(&a, &b), 2);
    b.completed = true;
    EXPECT_EQ(velkor::racing::FinalPlace(&a, &b), 3);
    EXPECT_EQ(velkor::racing::FinalPlace(&a, nullptr), 2);
}

}  // namespace
}  // namespace racing_test
