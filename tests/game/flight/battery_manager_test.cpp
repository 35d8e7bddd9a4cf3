// The battery: segment length by level, the five segments and their pictures, pauses that do not
// count, and one empty-battery crash of the player's session.

#include "game/flight/battery_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "flight_fixture.h"
#include "game/core/stored_keys.h"
#include "game/flight/session_interface.h"

namespace flight_test {
namespace {

using velkor::flight::BatteryManager;

// The player's session as the battery sees it: it writes down each crash and the time of it.
class SessionProbe : public engine::Component, public velkor::flight::CrashReceiver {
public:
    void DroneCrash(int crashType, std::string_view tag) override {
        crashes.push_back({crashType, std::string(tag), Platform().GetTime().SinceStart()});
    }
    struct Crash {
        int type;
        std::string tag;
        float at;
    };
    std::vector<Crash> crashes;
};

constexpr float kStep = 0.05f;  // frame time of these runs

class BatteryTest : public StageTest {
protected:
    // The player flies drone 4 at battery level `level`; the battery is set up but not started.
    void SetUpBattery(int level) {
        store->SetInt(velkor::keys::kCurrentDrone, 4);
        store->SetInt(velkor::keys::DroneBattery(4), level);
        store->SetInt(velkor::keys::DroneBattery(5), 9);  // another drone's level is not read
        session = &scene.CreateObject("drone4").AddComponent<SessionProbe>();
        engine::GameObject& status = scene.CreateObject("BatteryImage");
        status.SetTag("BatteryStatus");
        indicator = &status.AddComponent<engine::Image>("battery_full");
        battery = &scene.CreateObject("GameManager").AddComponent<BatteryManager>();
        battery->batteryI = "battery_1";
        battery->batteryII = "battery_2";
        battery->batteryIII = "battery_3";
        battery->batteryIV = "battery_4";
        battery->batteryV = "battery_5";
        Frame(kStep);
    }
    float Now() const { return time.SinceStart(); }
    // Runs until the picture changes or `limit` seconds pass; the time of the change, or -1.
    float UntilSpriteChanges(float limit) {
        const int shown = battery->ShownSprite();
        const float end = Now() + limit;
        while (Now() < end) {
            Frame(kStep);
            if (battery->ShownSprite() != shown) return Now();
        }
        return -1.0f;
    }

    SessionProbe* session = nullptr;
    BatteryManager* battery = nullptr;
    engine::Image* indicator = nullptr;  // of the object tagged "BatteryStatus"
};

TEST_F(BatteryTest, SegmentLengthFollowsTheBatteryLevel) {
    for (const auto& [level, seconds] :
         {std::pair{1, 40.0f}, {2, 70.0f}, {5, 160.0f}, {10, 310.0f}, {0, 40.0f}, {14, 310.0f}}) {
        scene.SetBuilders({{0, [](engine::Scene&) {}}});
        scene.LoadNow(0);  // empties the scene
        store->SetInt(velkor::keys::kCurrentDrone, 4);
        store->SetInt(velkor::keys::DroneBattery(4), level);
        auto& b = scene.CreateObject("GameManager").AddComponent<BatteryManager>();
        Frame(kStep);
        EXPECT_EQ(b.currentDrone, 4);
        EXPECT_FLOAT_EQ(b.batteryTime, seconds) << level;
        EXPECT_FALSE(b.batteryCounterEnabled);
        EXPECT_EQ(b.batteryPadalu, 5);
    }
}

TEST_F(BatteryTest, FiveSegmentsStepThePictureDownThenTheDroneFailsOnce) {
    SetUpBattery(1);
    const float start = Now();
    battery->StartTimer();
    // Each segment ends in the first frame past its 40 s; the next one counts from that frame.
    for (int sprite = 4; sprite >= 1; --sprite) {
        const float changed = UntilSpriteChanges(41.0f);
        ASSERT_GT(changed, 0.0f) << sprite;
        EXPECT_NEAR(changed - start, 40.0f * (5 - sprite), 0.06f * (5 - sprite)) << sprite;
        EXPECT_EQ(battery->ShownSprite(), sprite);
        EXPECT_EQ(indicator->SpriteName(), "battery_" + std::to_string(sprite));
        EXPECT_EQ(battery->batteryPadalu, sprite);
        EXPECT_TRUE(session->crashes.empty());
    }
    RunFor(39.0f, kStep);
    EXPECT_TRUE(session->crashes.empty());
    RunFor(2.0f, kStep);
    ASSERT_EQ(session->crashes.size(), 1u);
    EXPECT_EQ(session->crashes[0].type, 1);
    EXPECT_EQ(session->crashes[0].tag, "");
    EXPECT_NEAR(session->crashes[0].at - start, 200.0f, 0.3f);
    EXPECT_EQ(battery->batteryPadalu, 0);
    EXPECT_FALSE(battery->batteryCounterEnabled);
    EXPECT_EQ(battery->ShownSprite(), 1);  // no picture for an empty battery
    EXPECT_EQ(indicator->SpriteName(), "battery_1");

    // Resumed after the failure (a panel closed): nothing left to spend, no second crash.
    battery->ResumeTime();
    RunFor(100.0f, kStep);
    EXPECT_EQ(session->crashes.size(), 1u);
    EXPECT_EQ(battery->batteryPadalu, 0);
}

TEST_F(BatteryTest, PausedTimeDoesNotCount) {
    SetUpBattery(1);
    const float start = Now();
    battery->StartTimer();
    RunFor(20.0f, kStep);
    battery->PauseTime();
    const float spent = battery->SpentInSegment();
    EXPECT_NEAR(spent, 20.0f, 0.06f);
    RunFor(60.0f, kStep);
    EXPECT_FLOAT_EQ(battery->SpentInSegment(), spent);
    battery->PauseTime();  // a second pause adds nothing
    EXPECT_FLOAT_EQ(battery->timeOffset, spent);
    battery->ResumeTime();
    battery->ResumeTime();  // resuming a running count keeps what it has spent
    const float firstSegment = UntilSpriteChanges(30.0f);
    EXPECT_NEAR(firstSegment - start, 100.0f, 0.1f);
    RunFor(170.0f, kStep);
    ASSERT_EQ(session->crashes.size(), 1u);
    EXPECT_NEAR(session->crashes[0].at - start, 260.0f, 0.4f);  // 200 s of flight + the pause
}

TEST_F(BatteryTest, NothingCountsBeforeTheStart) {
    SetUpBattery(1);
    RunFor(250.0f, kStep);  // a race's countdown, however long
    EXPECT_EQ(battery->batteryPadalu, 5);
    EXPECT_EQ(battery->ShownSprite(), 0);
    EXPECT_EQ(indicator->SpriteName(), "battery_full");  // the scene's own picture
    EXPECT_TRUE(session->crashes.empty());
    battery->StartTimer();
    EXPECT_GT(UntilSpriteChanges(41.0f), 0.0f);
}

TEST_F(BatteryTest, StartTimerBeginsTheCurrentSegmentAfresh) {
    SetUpBattery(1);
    battery->StartTimer();
    RunFor(30.0f, kStep);
    battery->StartTimer();  // once per rival at the end of the countdown: each a fresh count
    EXPECT_NEAR(battery->SpentInSegment(), 0.0f, 1e-4f);
    RunFor(35.0f, kStep);
    EXPECT_EQ(battery->batteryPadalu, 5);
}

TEST_F(BatteryTest, ResetGivesAFullBatteryAndOnlyFivePicturesExist) {
    SetUpBattery(1);
    battery->StartTimer();
    RunFor(85.0f, kStep);
    EXPECT_EQ(battery->batteryPadalu, 3);
    battery->ResetTimer();
    EXPECT_EQ(battery->batteryPadalu, 5);
    EXPECT_EQ(battery->ShownSprite(), 5);
    EXPECT_EQ(indicator->SpriteName(), "battery_5");
    EXPECT_TRUE(battery->batteryCounterEnabled);
    EXPECT_NEAR(battery->SpentInSegment(), 0.0f, 1e-4f);
    for (const int odd : {0, 6, -1}) {
        battery->UpdateBatteryImage(odd);
        EXPECT_EQ(battery->ShownSprite(), 5) << odd;
        EXPECT_EQ(indicator->SpriteName(), "battery_5") << odd;
    }
    battery->UpdateBatteryImage(2);
    EXPECT_EQ(battery->ShownSprite(), 2);
}

TEST_F(BatteryTest, WithoutASessionTheEmptyBatteryStillStopsQuietly) {
    store->SetInt(velkor::keys::kCurrentDrone, 4);
    store->SetInt(velkor::keys::DroneBattery(4), 1);
    scene.CreateObject("drone4");  // no session on it
    battery = &scene.CreateObject("GameManager").AddComponent<BatteryManager>();
    Frame(kStep);
    battery->StartTimer();
    RunFor(205.0f, kStep);
    EXPECT_EQ(battery->batteryPadalu, 0);
    EXPECT_FALSE(battery->batteryCounterEnabled);
}

}  // namespace
}  // namespace flight_test
