// A race on the session's small scene with two tracks of real gates: the set-up of the track,
// the rivals' creation and start, the gates flown through by the player's drone (the physics
// reports the contacts), the place, the finish, the restart, and free flight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting_allocator.h"
#include "engine/ui/image.h"
#include "game/racing/enemy_manager.h"
#include "game/racing/path_arrow_manager.h"
#include "game/racing/race_completion.h"
#include "game/racing/taikinys.h"
#include "session_fixture.h"
#include "vec_expect.h"

namespace session_test {
namespace {

using engine::Vec3;
using velkor::racing::EnemyManager;
namespace keys = velkor::keys;

// Gate c of track t at (40 c, 60 + 40 t, 100), facing along +x.
Vec3 GateAt(int track, int gate) {
    // Gate 1 of track 3 is at (40, 180, 100) and gate 20 at x = 800; many positions below are
    // offsets from gate 1.
    return {40.0f * static_cast<float>(gate), 60.0f + 40.0f * static_cast<float>(track), 100.0f};
}

// Sits on the game manager and records each report of a finished race, so a test can check how
// often the finish was reported and with what arguments.
class CompletionProbe : public engine::Component, public velkor::racing::RaceCompletion {
public:
    void ActivateAnimation(int t, int coins, int precise) override {
        calls.push_back({t, coins, precise});
    }
    struct Call {
        int time, coins, precise;
    };
    std::vector<Call> calls;
};

// Builds the whole scene in the constructor, but the session sets itself up in the first
// stage.Frame(). Store values and extra objects therefore have to be in place before that frame,
// and the rivals can be looked up only after it.
class RaceSession : public ::testing::Test {
protected:
    explicit RaceSession(int mode = 0, int speedLevel = 1) : stage(Options(mode)) {
        for (int d = 1; d <= 10; ++d)
            stage.store->SetInt(keys::DroneSpeed(d), speedLevel);
        // Track 3 is the highest one reached, so finishing it unlocks track 4, which the finish
        // test checks.
        stage.store->SetInt(keys::kMaxLvlType0MapA, 3);
        for (int t : {1, 3}) {
            engine::GameObject& container = stage.scene.CreateObject("Trasa" + std::to_string(t));
            container.SetTag("Trasa");
            for (int c = 1; c <= 20; ++c) {
                engine::GameObject& gate =
                    stage.scene.CreateObject(velkor::GateObjectName(t, c), &container);
                gate.SetTag("Taikinys");
                gate.GetTransform().SetPosition(GateAt(t, c));
                gate.AddComponent<engine::MeshRenderer>();
                // The box is thin along the flight direction x and 16 wide in y and z. FlyInto
                // relies on that width when it moves the drone 30 to the side.
                gate.AddComponent<engine::BoxCollider>(Vec3{6.0f, 16.0f, 16.0f}).isTrigger = true;
                gate.AddComponent<velkor::racing::Taikinys>();
            }
        }
        engine::GameObject& hud = stage.parts.gameplay->Object();
        const auto at = engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 40.0f});
        progress = &engine::CreateText(stage.scene, hud, "Progress", at, "");
        progress->Object().SetTag("CheckPCurrText");
        fill =
            &engine::CreateImage(stage.scene, hud, "Fill", at, "", {}, engine::ImageType::Filled);
        fill->Object().SetTag("CheckPCurrImage");
        placePanel = &engine::CreateImage(stage.scene, hud, "PlayerPlace", at);
        completion = &stage.parts.gameManager->AddComponent<CompletionProbe>();
    }
    // Static because it runs in the initializer of stage, before the fixture's other members are
    // set up.
    static SessionOptions Options(int mode) {
        SessionOptions o;
        o.mode = mode;
        return o;
    }

    // Runs frames until the session clears countTo3. The cap of 400 keeps a countdown that does
    // not end from hanging the test.
    void CountDown() {
        for (int frame = 0; frame < 400 && stage.Session().countTo3; ++frame)
            stage.Frame();
    }
    // The drone flies into gate c of track 3: the physics reports the contact after the step.
    void FlyInto(int c) {
        // One frame inside the box makes the contact, and one frame beside it ends the contact, so
        // that the next call counts as a new entry.
        stage.Body().SetPosition(GateAt(3, c));
        stage.Frame();
        stage.Body().SetPosition(GateAt(3, c) + Vec3{0.0f, 0.0f, 30.0f});  // out again
        stage.Frame();
    }
    engine::GameObject* Gate(int t, int c) const {
        return stage.scene.Find(velkor::GateObjectName(t, c));
    }
    // Dereferences the gate without a check, so it is meant for track 3 after a race set-up, which
    // keeps that track's gates. Counts does the same.
    bool Shown(int c) const { return Gate(3, c)->GetComponent<engine::MeshRenderer>()->Enabled(); }
    bool Counts(int c) const {
        return Gate(3, c)->GetComponent<velkor::racing::Taikinys>()->Enabled();
    }
    EnemyManager* Rival(const engine::ObjectRef& rival) const {
        return rival.Get() ? rival.Get()->GetComponent<EnemyManager>() : nullptr;
    }
    // The rivals out of the way, standing still.
    void ParkRivals() {
        for (const engine::ObjectRef& ref :
             {stage.parts.assembler->enemy1, stage.parts.assembler->enemy2}) {
            Rival(ref)->PauseEnemy();
            ref.Get()->GetTransform().SetPosition({-500.0f, 300.0f, -500.0f});
        }
    }

    SessionStage stage;
    engine::Text* progress = nullptr;
    engine::Image* fill = nullptr;
    engine::Image* placePanel = nullptr;
    CompletionProbe* completion = nullptr;
};

TEST_F(RaceSession, TheSetUpKeepsTheTrackAndPlacesTheDroneAndRivalsBehindGateOne) {
    stage.Frame();
    velkor::flight::PlayerManager& session = stage.Session();
    EXPECT_EQ(session.track.maxCheckpoint, 20);
    EXPECT_EQ(Gate(1, 1), nullptr);  // the other track is gone
    for (int c = 1; c <= 20; ++c) {
        EXPECT_EQ(Shown(c), c == 1) << c;
        EXPECT_EQ(Counts(c), c == 1) << c;
    }
    EXPECT_EQ(progress->GetText(), "0/20");
    // The bar shows the gate being flown to, 1 of 20, while the text counts the gates already
    // passed, 0 of 20.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.05f);
    EXPECT_TRUE(progress->Enabled());
    EXPECT_TRUE(placePanel->Enabled());
    // 17 behind gate 1, facing it; the set-up position stays the restart's.
    velkor_test::ExpectVecNear(stage.Drone().GetTransform().Position(),
                               GateAt(3, 1) - Vec3{17.0f, 0.0f, 0.0f}, 1e-4f, "player");
    velkor_test::ExpectVecNear(stage.Drone().GetTransform().Forward(), {1.0f, 0.0f, 0.0f}, 1e-4f);
    velkor_test::ExpectVecNear(session.initPlayerPos, stage.options.start);
    // The left rival 4 above the track's line, the right-hand one 4 below (the gates' up is y).
    velkor_test::ExpectVecNear(stage.parts.assembler->enemy1.Get()->GetTransform().Position(),
                               GateAt(3, 1) - Vec3{15.0f, -4.0f, 0.0f}, 1e-4f, "rival 1");
    // In numbers, the player stands at (23, 180, 100), rival 1 at (25, 184, 100) and rival 2 at
    // (25, 176, 100).
    velkor_test::ExpectVecNear(stage.parts.assembler->enemy2.Get()->GetTransform().Position(),
                               GateAt(3, 1) - Vec3{15.0f, 4.0f, 0.0f}, 1e-4f, "rival 2");
}

// Tries the values just outside 1 to 10 and a negative one. It builds its own stages instead of
// using the fixture because each value needs a set-up of its own.
TEST(RaceTrackChoice, AStoredTrackOutsideTheTenRacesTrackOne) {
    SessionOptions race;
    race.mode = 0;
    for (int stored : {0, 11, -3}) {
        SessionStage damaged(race);
        damaged.store->SetInt(keys::kCurrentLvlType0MapA, stored);
        engine::GameObject& gate = damaged.scene.CreateObject(velkor::GateObjectName(1, 1));
        gate.SetTag("Taikinys");
        gate.GetTransform().SetPosition(GateAt(1, 1));
        damaged.Frame();
        EXPECT_EQ(damaged.Session().GetCurrentTrasa(), 1) << stored;
        EXPECT_NE(damaged.scene.Find(velkor::GateObjectName(1, 1)), nullptr) << stored;
        velkor_test::ExpectVecNear(damaged.Drone().GetTransform().Position(),
                                   GateAt(1, 1) - Vec3{17.0f, 0.0f, 0.0f}, 1e-4f, "start");
    }
}

TEST(RaceRivals, SpeedsFollowThePlayersSpeedLevel) {
    struct Case {
        int level;
        float rival1, rival2;
    };
    // Rival 1 is the faster one at both ends of the range: 1.24 against 0.9625 at level 1, and 2.2
    // against 1.8625 at level 10.
    for (const Case c : {Case{1, 1.24f, 0.9625f}, Case{10, 2.2f, 1.8625f}}) {
        SessionOptions o;
        o.mode = 0;
        SessionStage stage(o);
        stage.store->SetInt(keys::DroneSpeed(1), c.level);
        stage.Frame();
        const auto* a = stage.parts.assembler->enemy1.Get()->GetComponent<EnemyManager>();
        const auto* b = stage.parts.assembler->enemy2.Get()->GetComponent<EnemyManager>();
        ASSERT_TRUE(a && b);
        EXPECT_FLOAT_EQ(a->speed, c.rival1) << c.level;
        EXPECT_FLOAT_EQ(b->speed, c.rival2) << c.level;
        // enemyDesne tells the two apart: false on the rival that starts above the track's line,
        // true on the one below.
        EXPECT_FALSE(a->enemyDesne);
        EXPECT_TRUE(b->enemyDesne);
        EXPECT_FALSE(a->flying);
    }
}

TEST_F(RaceSession, RivalsStartAtGoStopOnPauseAndGoOnResuming) {
    stage.Frame();
    EnemyManager* a = Rival(stage.parts.assembler->enemy1);
    EnemyManager* b = Rival(stage.parts.assembler->enemy2);
    ASSERT_TRUE(a && b);
    stage.Frames(30);
    EXPECT_FALSE(a->flying || b->flying);
    CountDown();
    EXPECT_TRUE(a->flying && b->flying);
    stage.Session().PauseGame();
    EXPECT_FALSE(a->flying || b->flying);
    stage.Session().ResumeGame();
    EXPECT_TRUE(a->flying && b->flying);
}

// Flies the whole race: a gate out of order, gate 1 twice, the rest in order, then the finish.
// State carries over from step to step, so the expected sums depend on the order of these lines.
TEST_F(RaceSession, TheGatesCountInOrderPayAndFinishTheRace) {
    stage.Frame();
    CountDown();
    // Done after the countdown, because its end sets the rivals flying and would undo the pause.
    ParkRivals();
    velkor::flight::PlayerManager& session = stage.Session();

    FlyInto(5);  // out of order: nothing
    EXPECT_EQ(session.track.currentCheckpoint, 1);
    EXPECT_EQ(session.goldSession, 0);

    // A rival that already passed gate 1 puts the player second.
    Rival(stage.parts.assembler->enemy1)->currentCheckpoint = 1;
    FlyInto(1);
    EXPECT_EQ(session.track.currentCheckpoint, 2);
    // Each gate pays 5, which makes 95 after 19 gates and 100 at the finish.
    EXPECT_EQ(session.goldSession, 5);
    EXPECT_TRUE(session.timer.timerActive);
    EXPECT_EQ(progress->GetText(), "1/20");
    // Gate 2 is now the current one, hence 2 / 20, though the text says 1.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.1f);
    EXPECT_EQ(stage.parts.place->GetText(), "2nd");
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2) && Counts(2));
    EXPECT_TRUE(stage.parts.assembler->audioCheckpoint->IsPlaying());

    FlyInto(1);  // passed already: nothing more
    EXPECT_EQ(session.goldSession, 5);
    for (int c = 2; c <= 19; ++c)
        FlyInto(c);
    EXPECT_EQ(session.goldSession, 95);
    EXPECT_EQ(progress->GetText(), "19/20");
    // Rival 1 is parked with its checkpoint still at 1, so the player is ahead again.
    EXPECT_EQ(stage.parts.place->GetText(), "1st");

    // One rival that has already finished makes the player's finishing position 2, whatever the
    // place text showed before.
    Rival(stage.parts.assembler->enemy2)->completed = true;
    stage.RunFor(2.0f);  // two seconds more on the race clock
    FlyInto(20);
    EXPECT_EQ(session.track.currentCheckpoint, 21);
    EXPECT_EQ(progress->GetText(), "20/20");
    EXPECT_FALSE(Shown(20));
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::All);
    EXPECT_EQ(session.GetCameraActive(), 0);  // the success view is not a flight camera
    EXPECT_TRUE(stage.parts.endCamera->GetComponent<engine::Camera>()->Enabled());
    ASSERT_EQ(completion->calls.size(), 1u);
    // The report carries whole seconds; the fraction is cut off.
    EXPECT_EQ(completion->calls[0].time, static_cast<int>(session.GetTime()));
    EXPECT_GE(completion->calls[0].time, 2);
    EXPECT_EQ(completion->calls[0].coins, 100);
    EXPECT_EQ(completion->calls[0].precise, -1);
    EXPECT_EQ(stage.parts.assembler->GetCurrentPositionFinish(), 2);
    EXPECT_TRUE(stage.parts.assembler->audioSuccess->IsPlaying());
    // Finishing track 3 moves both the current and the highest track to 4 and marks 4 as newly
    // unlocked.
    EXPECT_EQ(stage.store->GetInt(keys::kCurrentLvlType0MapA), 4);
    EXPECT_EQ(stage.store->GetInt(keys::kMaxLvlType0MapA), 4);
    EXPECT_EQ(stage.store->GetInt(keys::kNewLvlUnlocked), 1);
    EXPECT_EQ(stage.store->GetInt(keys::kNewLvlUnlockedNo), 4);
    EXPECT_EQ(stage.store->GetInt(keys::kGoldAll), 1000);  // the completion panel stores gold
}

// Gates 1 to 6 were passed and gate 7 was current, so the restart has to bring gate 1 back and
// hide gate 7.
TEST_F(RaceSession, ARestartedRaceIsPlayableFromGateOneAgain) {
    stage.Frame();
    CountDown();
    ParkRivals();
    velkor::flight::PlayerManager& session = stage.Session();
    for (int c = 1; c <= 6; ++c)
        FlyInto(c);
    ASSERT_EQ(session.track.currentCheckpoint, 7);
    session.RestartGame();
    EXPECT_EQ(session.track.currentCheckpoint, 1);
    EXPECT_EQ(progress->GetText(), "0/20");
    for (int c = 1; c <= 20; ++c) {
        EXPECT_EQ(Shown(c), c == 1) << c;
        EXPECT_EQ(Counts(c), c == 1) << c;
    }
    // Read after the restart, so the test holds whether or not a restart clears the gold.
    const int gold = session.goldSession;
    FlyInto(1);
    EXPECT_EQ(session.track.currentCheckpoint, 2);
    EXPECT_EQ(session.goldSession, gold + 5);
    EXPECT_TRUE(Shown(2));
}

TEST_F(RaceSession, ASteadyRaceFrameWithTheRivalsFlyingTheGatesAllocatesNothing) {
    engine::GameObject& arrow = stage.scene.CreateObject("PathArrow");
    arrow.SetTag("Arrow");
    arrow.AddComponent<velkor::racing::PathArrowManager>();
    stage.Frame();
    CountDown();
    // The freeze keeps the player short of gate 1, so the arrow's target stays the same until the
    // last check.
    stage.Body().freeze = engine::Freeze::All;  // the player waits at the start
    EnemyManager* a = Rival(stage.parts.assembler->enemy1);
    stage.Frames(120);  // warm-up
    const int before = a->GetCurrentCheckpoint();
    const std::size_t allocations = velkor_test::AllocationCount();
    stage.Frames(300);
    EXPECT_EQ(velkor_test::AllocationCount() - allocations, 0u);
    EXPECT_GT(a->GetCurrentCheckpoint(), before + 3);  // it flew through gates meanwhile
    // A dot product over 0.999 means the arrow points within about 2.6 degrees of gate 1.
    EXPECT_GT(glm::dot(arrow.GetTransform().Forward(),
                       engine::Normalized(GateAt(3, 1) - arrow.GetTransform().Position())),
              0.999f);
}

// The same scene with its two tracks and race displays, but in mode 1, free flight. What the test
// finds missing or hidden was therefore taken away by the set-up.
class FreeFlightGates : public RaceSession {
protected:
    FreeFlightGates() : RaceSession(1) {}
};

TEST_F(FreeFlightGates, NoGateIsActiveAndTheRaceDisplaysAreHidden) {
    stage.Frame();
    EXPECT_TRUE(stage.scene.FindAllWithTag("Taikinys").empty());
    EXPECT_FALSE(progress->Enabled());
    EXPECT_FALSE(placePanel->Enabled());
    EXPECT_FALSE(stage.parts.timer->Enabled());
    EXPECT_TRUE(stage.scene.FindAllWithTag("enemy").empty());
    const int gold = stage.Session().goldSession;
    // The spot comes from GateAt, since the gate itself is no longer active. Two frames let the
    // physics report a contact if there were one.
    stage.Body().SetPosition(GateAt(3, 1));
    stage.Frames(2);
    EXPECT_EQ(stage.Session().goldSession, gold);
    EXPECT_EQ(stage.Session().track.currentCheckpoint, 1);
}

}  // namespace
}  // namespace session_test
