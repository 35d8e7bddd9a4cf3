// The gate behaviour: only the player at the next gate counts; a gate pays, sounds, starts the
// race time at gate 1 and shows the next gate; the last one finishes the race and stores the
// track progress.

#include "game/racing/taikinys.h"

#include <gtest/gtest.h>

#include "racing_fixture.h"

namespace racing_test {
namespace {

using velkor::racing::StoreTrackProgress;

// The default stage is a race on track 1. One frame runs before each test so that the gates know
// their number and their pay.
struct GateTest : ::testing::Test {
    GateTest() {
        stage.body->useGravity = false;
        stage.Frame();  // the set-ups
    }
    RaceStage stage;
};

TEST_F(GateTest, OnlyTheNextGateInOrderPaysAndOnlyThePlayerCounts) {
    // The next gate is set by hand, so gates 1 and 2 need not be flown first. The three entries
    // that follow must leave it at 3, or the entry of gate 3 further down would not pay.
    stage.session->currentCheckpoint = 3;
    stage.Enter(5);                                               // ahead
    stage.Enter(2);                                               // behind
    stage.Behaviour(1, 3)->OnTriggerEnter(*stage.otherCollider);  // not the player
    EXPECT_TRUE(stage.session->golds.empty());
    EXPECT_EQ(stage.session->places, 0);
    EXPECT_FALSE(stage.sounds->checkpoint->IsPlaying());

    stage.Enter(3);
    EXPECT_EQ(stage.session->golds, (std::vector<int>{5}));
    EXPECT_EQ(stage.session->currentCheckpoint, 4);
    EXPECT_EQ(stage.session->places, 1);
    EXPECT_TRUE(stage.sounds->checkpoint->IsPlaying());
    EXPECT_TRUE(stage.session->timerStarts.empty());  // only gate 1 starts the time
}

TEST_F(GateTest, GateOneStartsTheTimeHidesItselfAndShowsGateTwo) {
    // Leaves gate 1 as the only gate shown and enabled. The assertion after it makes sure gate 2
    // starts disabled, so that finding it enabled later proves a change.
    stage.session->raceTrack.DeaktyvuotiVisasTrasasIsskyrusCurrent(1);
    ASSERT_FALSE(stage.Behaviour(1, 2)->Enabled());
    stage.Enter(1);
    EXPECT_EQ(stage.session->golds, (std::vector<int>{5}));
    EXPECT_EQ(stage.session->timerStarts.size(), 1u);
    EXPECT_FALSE(stage.MeshShown(1, 1));
    EXPECT_TRUE(stage.MeshShown(1, 2));
    EXPECT_TRUE(stage.Behaviour(1, 2)->Enabled());
    EXPECT_TRUE(stage.Gate(1, 2)->GetComponent<engine::BoxCollider>()->Enabled());
    // Only one gate ahead is revealed, not the rest of the course.
    EXPECT_FALSE(stage.MeshShown(1, 3));
}

TEST(GateGold, AGatePaysFiveInARaceAndNothingInFreeFlight) {
    // A new stage for each mode, because the mode has to be stored before the gates' set-ups run.
    for (const int mode : {0, 1}) {
        RaceStage stage(mode);
        stage.Frame();
        EXPECT_EQ(stage.Behaviour(1, 7)->goldRewardActual, mode == 0 ? 5 : 0);
        EXPECT_EQ(stage.Behaviour(1, 7)->checkpointNo, 7);
        EXPECT_EQ(stage.Behaviour(2, 13)->checkpointNo, 13);
    }
}

TEST_F(GateTest, TheLastGateFinishesTheRace) {
    // The highest unlocked track equals the one being flown, so finishing it has to raise both
    // stored numbers to 2.
    stage.store->SetInt(keys::kMaxLvlType0MapA, 1);
    stage.session->currentCheckpoint = 20;
    // Nineteen gates at 5 gold make 95. The last gate adds its own 5 before the panel gets the
    // total, hence the 100 coins below.
    stage.session->goldSession = 95;
    // Chosen so that cutting off and rounding differ: 75.9 must arrive as 75, not 76.
    stage.session->time = 75.9f;
    stage.Enter(20);
    EXPECT_FALSE(stage.MeshShown(1, 20));
    EXPECT_EQ(stage.body->freeze, engine::Freeze::All);
    EXPECT_EQ(stage.session->pauses, 1);
    EXPECT_EQ(stage.session->cameras, (std::vector<int>{2}));
    ASSERT_EQ(stage.completion->calls.size(), 1u);
    EXPECT_EQ(stage.completion->calls[0].time, 75);  // whole seconds
    EXPECT_EQ(stage.completion->calls[0].coins, 100);
    EXPECT_EQ(stage.completion->calls[0].precise, -1);
    EXPECT_TRUE(stage.sounds->success->IsPlaying());
    EXPECT_EQ(stage.store->GetInt(keys::kCurrentLvlType0MapA), 2);
    EXPECT_EQ(stage.store->GetInt(keys::kMaxLvlType0MapA), 2);
}

TEST_F(GateTest, TheFinishIsSilentWithTheSoundOffButTheGateSoundIsNot) {
    // Switched off after the set-ups have run, so the test passes only if the setting is read at
    // the finish and not remembered from the start.
    stage.store->SetInt(keys::kSoundEnabled, 0);
    stage.session->currentCheckpoint = 20;
    stage.Enter(20);
    EXPECT_TRUE(stage.sounds->checkpoint->IsPlaying());
    EXPECT_FALSE(stage.sounds->success->IsPlaying());
    EXPECT_EQ(stage.completion->calls.size(), 1u);
}

TEST(TrackProgress, AFinishedTrackUnlocksAndChoosesTheNextUnlessItIsTheLast) {
    struct Case {
        int finished, storedMax;
        bool stores;
        int current, max, unlocked, unlockedNo;
    };
    // Finishing track 4 with 4 as the highest stores 5 as current and as highest, and flags 5 as
    // newly unlocked. Finishing 2 with 6 already open only moves the current track to 3. Track 10
    // is the last, so the function returns false and both numbers stay as they were.
    for (const Case c : {
             Case{4, 4, true, 5, 5, 1, 5},
             Case{2, 6, true, 3, 6, 0, 0},  // an older track: nothing new unlocked
             Case{10, 10, false, 10, 10, 0, 0},
             Case{1, 1, true, 2, 2, 1, 2},
         }) {
        // A new store per case, so that an unlock flag from one row cannot show up in the next.
        auto store = engine::SettingsStore::InMemory();
        store->SetInt(keys::kCurrentLvlType0MapA, c.finished);
        store->SetInt(keys::kMaxLvlType0MapA, c.storedMax);
        EXPECT_EQ(StoreTrackProgress(*store, c.finished, velkor::kLastTrack), c.stores);
        EXPECT_EQ(store->GetInt(keys::kCurrentLvlType0MapA), c.current) << c.finished;
        EXPECT_EQ(store->GetInt(keys::kMaxLvlType0MapA), c.max) << c.finished;
        EXPECT_EQ(store->GetInt(keys::kNewLvlUnlocked), c.unlocked) << c.finished;
        EXPECT_EQ(store->GetInt(keys::kNewLvlUnlockedNo), c.unlockedNo) << c.finished;
        // A missing key also reads as 0, so HasKey is needed to show that the flag was not written
        // at all.
        EXPECT_EQ(store->HasKey(keys::kNewLvlUnlocked), c.unlocked != 0) << c.finished;
    }
}

}  // namespace
}  // namespace racing_test
