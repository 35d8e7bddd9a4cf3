// The gameplay session on a small scene: set-up by mode, the start countdown, crashes and the
// fail counter, the race timer, gold, pause and restart, the gauges.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "counting_allocator.h"
#include "session_fixture.h"
#include "vec_expect.h"

namespace session_test {
namespace {

using engine::Vec3;
using velkor::flight::PlayerManager;
namespace keys = velkor::keys;

// Mode 0 is a race. Options left at their defaults give free flight, which is why the other tests
// build a SessionStage without any.
SessionOptions Race() {
    SessionOptions o;
    o.mode = 0;
    return o;
}

// The angle of a rotation about the world z axis, degrees in (-180, 180].
float AngleAboutZ(const engine::Quat& q) {
    // Brings angles above 180 to their negative equal, so that a needle turned clockwise compares
    // simply: 321.429 becomes -38.571, while exactly 180 stays.
    const float z = engine::EulerAngles(q).z;
    return z > 180.0f ? z - 360.0f : z;
}

// How many of the drone's direct children show their mesh, of how many that have one.
std::pair<int, int> ShownMeshes(const engine::GameObject& drone) {
    // Children without a mesh are not counted. Returning the total as well keeps a check honest:
    // (0, 2) means two meshes are hidden, which a drone without meshes could not give.
    int shown = 0;
    int meshes = 0;
    for (const engine::GameObject* child : drone.Children()) {
        if (const auto* mesh = child->GetComponent<engine::MeshRenderer>()) {
            ++meshes;
            shown += mesh->Enabled() ? 1 : 0;
        }
    }
    return {shown, meshes};
}

// --- Set-up --------------------------------------------------------------------------------------

TEST(SessionSetUp, FreeFlightFliesAtOnceWithTheBatteryCountingAndTheStoredGoldShown) {
    SessionStage stage;
    stage.Frame();
    PlayerManager& session = stage.Session();
    EXPECT_EQ(stage.Drone().Tag(), "Player");
    EXPECT_EQ(session.typeLvl, 1);
    EXPECT_TRUE(session.model.droneControlActive);
    EXPECT_TRUE(session.model.stabilizavimasActive);
    EXPECT_FALSE(session.countTo3);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);
    EXPECT_TRUE(stage.parts.battery->batteryCounterEnabled);
    EXPECT_EQ(session.GetCurrentTrasa(), 3);
    EXPECT_EQ(session.goldAll, 1000);
    EXPECT_EQ(stage.parts.gold->GetText(), "1000");
    EXPECT_EQ(stage.parts.goldSuccess->GetText(), "1000");
    velkor_test::ExpectVecNear(session.initPlayerPos, stage.options.start);
    // The flight parameters of speed level 1 and the stored drag.
    EXPECT_FLOAT_EQ(session.model.judejimoJega, 186.0f);
    EXPECT_FLOAT_EQ(stage.Body().drag, 1.0f);
    EXPECT_FLOAT_EQ(session.model.movSens, 1.0f);
    // The stored flight camera is on.
    EXPECT_EQ(session.GetCameraActive(), 0);
    EXPECT_TRUE(stage.parts.mainCamera->GetComponent<engine::Camera>()->Enabled());
    EXPECT_TRUE(session.cameras.floatingActive);
}

// Compares addresses, so each reference has to lead to the very component of this scene and not
// just to one of the same type.
TEST(SessionSetUp, TheAssemblerHandsTheSessionItsCamerasPanelsSoundsAndPlaceText) {
    SessionStage stage;
    stage.Frame();
    const SessionScene& p = stage.parts;
    const velkor::flight::SessionViews& views = stage.Session().cameras.views;
    EXPECT_EQ(views.cam0.Get(), p.mainCamera->GetComponent<engine::Camera>());
    EXPECT_EQ(views.camFPV.Get(), p.onBoard->GetComponent<engine::Camera>());
    EXPECT_EQ(views.cam2.Get(), p.endCamera->GetComponent<engine::Camera>());
    EXPECT_EQ(views.gameplayCanvas.Get(), p.gameplay);
    EXPECT_EQ(views.endCanvas.Get(), p.success);
    EXPECT_EQ(views.pauseCanvas.Get(), p.pause);
    EXPECT_EQ(views.failCanvas.Get(), p.fail);
    EXPECT_EQ(views.volumeMainCamera.Get(),
              p.mainCamera->GetComponent<engine::PostProcessVolume>());
    // The names cross here: volumeCam2 belongs to the on-board camera, while cam2 above is the end
    // camera.
    EXPECT_EQ(views.volumeCam2.Get(), p.onBoard->GetComponent<engine::PostProcessVolume>());
    EXPECT_EQ(stage.Session().rotorsAudio.Get(), p.rotors);
    EXPECT_EQ(stage.Session().display.playerPositionText.Get(), p.place);
    EXPECT_EQ(p.mainCamera->GetComponent<velkor::flight::CameraFollow>()->dronePos.Get(),
              &stage.Body());
}

// The drone is frozen, its controls off and its battery stopped until "GO!", which releases the
// three together and clears countTo3.
TEST(SessionSetUp, ARaceCountsDown4321GoThenReleasesTheDroneAndStartsTheBattery) {
    SessionStage stage(Race());
    stage.Frame();
    PlayerManager& session = stage.Session();
    EXPECT_TRUE(session.countTo3);
    EXPECT_EQ(session.track.currentCheckpoint, 1);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::All);
    EXPECT_FALSE(stage.parts.controls->enabled);
    const Vec3 held = stage.Body().Position();

    MessageProbe& message = *stage.parts.message;
    ASSERT_EQ(message.shown, std::vector<std::string>{"4"});  // in the set-up's frame
    // "4" is already shown when the first frame returns, so its time is taken here and the loop
    // only has to record the four messages that follow.
    std::vector<float> shownAt{stage.Now()};
    // Four seconds are about 240 frames. The limit of 400 stops a countdown that hangs from
    // running the test for ever.
    for (int frame = 0; frame < 400 && session.countTo3; ++frame) {
        const std::size_t before = message.shown.size();
        stage.Frame();
        if (message.shown.size() != before) shownAt.push_back(stage.Now());
        // Asked again after the frame, because the frame that shows "GO!" also releases the drone,
        // and the held state no longer applies to it.
        if (session.countTo3) {
            EXPECT_FALSE(stage.parts.battery->batteryCounterEnabled);
            velkor_test::ExpectVecNear(stage.Body().Position(), held, 1e-4f, "frozen");
        }
    }
    EXPECT_EQ(message.shown, (std::vector<std::string>{"4", "3", "2", "1", "GO!"}));
    // An assertion and not an expectation, so that a missing message ends the test before the gaps
    // between the five times are compared.
    ASSERT_EQ(shownAt.size(), 5u);
    // A message can only change on a frame, so each gap may miss the full second by up to two
    // frames, about 0.033 s.
    for (std::size_t i = 1; i < shownAt.size(); ++i)  // each after the last one's second
        EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 1.0f, 2.0f / 60.0f) << i;
    EXPECT_FALSE(session.countTo3);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);
    EXPECT_TRUE(stage.parts.controls->enabled);
    EXPECT_TRUE(stage.parts.battery->batteryCounterEnabled);
    EXPECT_EQ(stage.parts.timer->GetText(), "--:--");  // the race time waits for gate 1
    EXPECT_FALSE(session.timer.timerActive);
}

// Before the calibration a race flies at once, with no countdown, behind the loading cover that
// stays up while the calibration measures.
TEST(SessionSetUp, BeforeTheCalibrationARaceFliesAtOnceBehindTheCover) {
    SessionOptions o = Race();
    o.calibrated = false;
    SessionStage stage(o);
    auto& cover = engine::CreateImage(stage.scene, stage.parts.gameplay->Object(),
                                      "LoadingUzsklanda", engine::RectDef::Fill());
    // The cover starts hidden, so finding it enabled after the frame proves that set-up put it up.
    cover.SetEnabled(false);
    stage.Frame();
    EXPECT_FALSE(stage.Session().countTo3);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);
    EXPECT_TRUE(cover.Enabled());
    EXPECT_FALSE(stage.Session().quality.qsChecked);
}

// Once calibrated the cover comes down at set-up.
TEST(SessionSetUp, OnceCalibratedTheCoverComesDown) {
    SessionStage stage(Race());
    auto& cover = engine::CreateImage(stage.scene, stage.parts.gameplay->Object(),
                                      "LoadingUzsklanda", engine::RectDef::Fill());
    stage.Frame();
    EXPECT_FALSE(cover.Enabled());
    EXPECT_TRUE(stage.Session().quality.qsChecked);
}

TEST(SessionSetUp, TheStoredFlightCameraIsUsedAndAnOddOneGivesTheChaseCamera) {
    // Only 0, 5 and 6 are kept. 3 and 4 are the numbers of the pause and fail views, so taking
    // them from the store would open the session on a panel; they fall back to 0, as do 1 and -9.
    const std::pair<int, int> cases[] = {{0, 0}, {5, 5}, {6, 6}, {3, 0}, {4, 0}, {1, 0}, {-9, 0}};
    for (const auto& [stored, used] : cases) {
        SessionOptions o;
        o.camera = stored;
        SessionStage stage(o);
        stage.Frame();
        EXPECT_EQ(stage.Session().GetCameraActive(), used) << stored;
        EXPECT_EQ(stage.Session().cameras.activeCameraNo, used) << stored;
        EXPECT_TRUE(stage.parts.gameplay->Enabled()) << stored;
    }
}

// --- Crashes -------------------------------------------------------------------------------------

struct ContactCase {
    // One contact: the tag of what was hit, the drone's velocity at that moment, and whether it
    // has to end the flight.
    const char* tag;
    Vec3 velocity;
    bool crashes;
};

// The limit applies to each axis by itself and in either direction, not to the total speed. {20,
// -20, 20} is about 34.6 units long and does not crash, while 20.01 on a single axis does. The
// gate and landing pad tags are let off at 90, and water crashes at rest.
TEST(SessionCrash, ContactsCrashOnlyWhenFastOrInWater) {
    const ContactCase cases[] = {
        {"Taikinys", {0.0f, 0.0f, 90.0f}, false},       // a gate never
        {"Nusileidimas", {-90.0f, 0.0f, 0.0f}, false},  // nor a landing pad
        {"Untagged", {20.0f, -20.0f, 20.0f}, false},    // exactly 20 on every axis
        {"Untagged", {0.0f, 0.0f, 20.01f}, true},
        {"Untagged", {0.0f, -20.01f, 0.0f}, true},
        {"Tree", {-20.01f, 0.0f, 0.0f}, true},
        {"Water", {0.0f, 0.0f, 0.0f}, true},  // water always
    };
    for (const ContactCase& c : cases) {
        // A crash ends the session, so each row needs a fresh one.
        SessionStage stage;
        stage.Frame();
        PlayerManager& session = stage.Session();
        // No frame runs between setting the velocity and the call, so neither drag nor gravity can
        // shift a value that sits right at the limit.
        stage.Body().SetVelocity(c.velocity);
        session.DroneCrash(0, c.tag);
        const std::string what = std::string(c.tag) + " " + velkor_test::ToString(c.velocity);
        EXPECT_EQ(!session.model.droneControlActive, c.crashes) << what;
        // View 4 is the fail view; a contact that does no harm leaves the flight camera 0 in use.
        EXPECT_EQ(session.cameras.activeCameraNo, c.crashes ? 4 : 0) << what;
        EXPECT_EQ(stage.parts.particles->particlesActive, c.crashes) << what;
    }
}

TEST(SessionCrash, AContactCrashShowsTheFailViewWithEffectsAndNoBatteryMessage) {
    SessionStage stage;
    stage.Frame();
    PlayerManager& session = stage.Session();
    // Makes sure that the rotors sound before the crash, since otherwise finding them silent
    // afterwards would prove nothing.
    ASSERT_TRUE(stage.parts.rotors->IsPlaying());
    session.DroneCrash(0, "Water");
    EXPECT_FALSE(session.model.droneControlActive);
    EXPECT_FALSE(session.model.stabilizavimasActive);
    EXPECT_FALSE(stage.parts.controls->enabled);
    EXPECT_FALSE(stage.parts.battery->batteryCounterEnabled);
    EXPECT_TRUE(stage.parts.endCamera->GetComponent<engine::Camera>()->Enabled());
    EXPECT_TRUE(stage.parts.fail->Enabled());
    EXPECT_EQ(stage.parts.crash->GetText(), "");
    EXPECT_TRUE(stage.parts.particles->particlesActive);
    EXPECT_FALSE(stage.parts.rotors->IsPlaying());
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);  // it falls
    // The body stays unfrozen while control and stabilisation are off, so nothing holds the height
    // any more and it has to lose over 2 units within the second.
    const float height = stage.Body().Position().y;
    stage.RunFor(1.0f);
    EXPECT_LT(stage.Body().Position().y, height - 2.0f);
}

TEST(SessionCrash, AnEmptyBatteryFailsWithItsMessageAndWithoutEffects) {
    SessionStage stage;
    stage.Frame();
    // Type 1 is the empty battery and needs no contact, so the tag is empty. It ends in the same
    // fail view as a contact, but with a text and without the particles.
    stage.Session().DroneCrash(1, "");
    EXPECT_FALSE(stage.Session().model.droneControlActive);
    EXPECT_EQ(stage.Session().cameras.activeCameraNo, 4);
    EXPECT_EQ(stage.parts.crash->GetText(), "Battery empty");
    EXPECT_FALSE(stage.parts.particles->particlesActive);
    EXPECT_FALSE(stage.parts.rotors->IsPlaying());
}

TEST(SessionCrash, TheBatteryRunningOutFailsTheSessionThroughItsCrashCall) {
    SessionStage stage;
    stage.Frame();
    velkor::flight::BatteryManager& battery = *stage.parts.battery;
    battery.batteryPadalu = 1;  // the last segment, nearly spent
    // The segment is left 0.05 s short of its full time. The 0.1 s run below passes that point,
    // the count goes from 1 to 0, and the battery itself reports the crash to the session.
    battery.timeOffset = battery.batteryTime - 0.05f;
    stage.RunFor(0.1f);
    EXPECT_EQ(battery.batteryPadalu, 0);
    EXPECT_FALSE(stage.Session().model.droneControlActive);
    EXPECT_EQ(stage.Session().cameras.activeCameraNo, 4);
    EXPECT_EQ(stage.parts.crash->GetText(), "Battery empty");
    EXPECT_FALSE(battery.batteryCounterEnabled);
}

TEST(SessionCrash, OtherCrashTypesDoNothing) {
    SessionStage stage;
    stage.Frame();
    // The tag is one that would crash with type 0, so it is the type alone that makes the call do
    // nothing.
    for (int type : {-1, 2, 7})
        stage.Session().DroneCrash(type, "Water");
    EXPECT_TRUE(stage.Session().model.droneControlActive);
    EXPECT_EQ(stage.Session().cameras.activeCameraNo, 0);
}

// One combination of sound setting and crash type, with whether the game-over sound has to start.
struct SoundCase {
    bool soundOn;
    int crashType;
    bool plays;
};

TEST(SessionCrash, TheGameOverSoundPlaysOncePerSessionAndAContactCrashIsSilentWithSoundOff) {
    const SoundCase cases[] = {
        {true, 0, true}, {false, 0, false}, {true, 1, true}, {false, 1, true}};
    for (const SoundCase& c : cases) {
        SessionOptions o;
        o.sound = c.soundOn;
        SessionStage stage(o);
        stage.Frame();
        engine::AudioSource& gameOver = *stage.parts.assembler->audioLoose.Get();
        stage.Session().DroneCrash(c.crashType, "Water");
        EXPECT_EQ(gameOver.IsPlaying(), c.plays) << c.soundOn << " " << c.crashType;
        // Stopped by hand, so that a sound found playing after the second crash could only have
        // been started by it. RestartGame clears the audioFailPlayed flag, which allows the sound
        // again.
        gameOver.Stop();
        stage.Session().DroneCrash(c.crashType, "Water");  // crashed again: silent
        EXPECT_FALSE(gameOver.IsPlaying()) << c.soundOn << " " << c.crashType;
    }
}

TEST(SessionCrash, TheTriggerHandlerCrashesOnVolumesOnly) {
    SessionStage stage;
    engine::GameObject& water = stage.scene.CreateObject("Lake");
    water.SetTag("Water");
    // The water lies 10 units below the start, clear of the hovering drone. The half second flown
    // first shows that the volume does nothing from a distance.
    water.GetTransform().SetPosition(stage.options.start + Vec3{0.0f, -10.0f, 0.0f});
    water.AddComponent<engine::BoxCollider>(Vec3{20.0f, 2.0f, 20.0f}).isTrigger = true;
    stage.Frame();
    stage.RunFor(0.5f);
    EXPECT_TRUE(stage.Session().model.droneControlActive);  // hovering above it
    // Moves the drone into the middle of the volume. It was hovering, so the crash comes from the
    // water tag and not from the speed limit.
    stage.Drone().GetTransform().SetPosition(stage.options.start + Vec3{0.0f, -10.0f, 0.0f});
    stage.Frames(2);
    EXPECT_FALSE(stage.Session().model.droneControlActive);
    EXPECT_EQ(stage.Session().cameras.activeCameraNo, 4);
}

// --- Fail counter --------------------------------------------------------------------------------

struct StoredFails {
    int type, track, times;
};

// Opens the file a second time, next to the store the session is using. It therefore sees only
// what was saved, and values changed in the running session's store but not saved stay invisible
// to it.
StoredFails ReadFails(const std::filesystem::path& file) {
    auto reopened = engine::SettingsStore::Open(file);
    return {reopened->GetInt(keys::kFailLvlType), reopened->GetInt(keys::kFailCurrentLvl),
            reopened->GetInt(keys::kFailLvlTimes)};
}

// The count belongs to one pair of mode and track. A failure on the same pair adds one in the
// store without saving, while a change of either starts again at 0 and saves at once. Here it goes
// 6, 0, 1, 2 and back to 0.
TEST(SessionFailCounter, CountsFailuresOnOneTrackAndSavesAFreshCountOnAnother) {
    // The name takes in the address of dir inside its own initialiser, which is allowed because
    // only the address is used and not the value.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("velkor_fails_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
         std::to_string(reinterpret_cast<std::uintptr_t>(&dir)));
    // Clears what an earlier run may have left under the same name, so that the store starts from
    // an empty directory.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "settings.db";
    {
        // The inner block destroys the stage, and with it the store that holds the file, before
        // the directory is removed at the end.
        SessionOptions o = Race();
        o.track = 3;
        auto store = engine::SettingsStore::Open(file);
        // The track is the same 3 that the race uses, so it is only the mode, 1 against 0, that
        // makes the old count of 6 invalid.
        store->SetInt(keys::kFailLvlType, 1);  // last failed in free flight
        store->SetInt(keys::kFailCurrentLvl, 3);
        store->SetInt(keys::kFailLvlTimes, 6);
        store->Save();
        // The store moves into the stage here; from now on it is reached through stage.store.
        SessionStage stage(o, std::move(store));
        stage.Frame();
        PlayerManager& session = stage.Session();

        session.CheckFailTimes();  // another mode: a fresh count, saved
        EXPECT_EQ(stage.store->GetInt(keys::kFailLvlTimes), 0);
        const StoredFails first = ReadFails(file);
        EXPECT_EQ(first.type, 0);
        EXPECT_EQ(first.track, 3);
        EXPECT_EQ(first.times, 0);

        session.DroneCrash(0, "Water");  // two failures in a row on track 3
        // The session has already crashed, yet the second call is still counted, which gives 2.
        session.DroneCrash(0, "Water");
        EXPECT_EQ(stage.store->GetInt(keys::kFailLvlType), 0);
        EXPECT_EQ(stage.store->GetInt(keys::kFailCurrentLvl), 3);
        EXPECT_EQ(stage.store->GetInt(keys::kFailLvlTimes), 2);
        EXPECT_EQ(ReadFails(file).times, 0);  // counted, not saved

        // The first failure on the new track is stored as 0 and not 1: it sets up the fresh count
        // and does not add to it.
        session.track.currentTrasa = 4;  // then a failure on track 4
        session.DroneCrash(0, "Water");
        const StoredFails fresh = ReadFails(file);
        EXPECT_EQ(fresh.type, 0);
        EXPECT_EQ(fresh.track, 4);
        EXPECT_EQ(fresh.times, 0);
    }
    std::filesystem::remove_all(dir);
}

// --- Race timer ----------------------------------------------------------------------------------

TEST(SessionTimer, TextsShowWholeMinutesAndSeconds) {
    // Seconds are cut and not rounded, so 59.999 stays at 00:59 and 65.4 gives 01:05. Minutes are
    // not capped at two digits: 6000 s read 100:00. Negative, NaN and infinite times give 00:00
    // instead of reaching the conversion to whole numbers.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00:00"},  {9.99f, "00:09"},  {59.999f, "00:59"},
        {65.4f, "01:05"}, {600.0f, "10:00"}, {6000.0f, "100:00"},
        {-3.0f, "00:00"}, {NAN, "00:00"},    {INFINITY, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(velkor::flight::FormatRaceTime(seconds).View(), text) << seconds;
}

TEST(SessionTimer, PausingBeforeGateOneLeavesItAloneAndPausedTimeAddsNothing) {
    SessionStage stage;
    stage.Frame();
    PlayerManager& session = stage.Session();
    // The timer has not started yet, so the pause has nothing to stop, and the resume must not
    // start it: only gate 1 may do that.
    session.PauseGame();
    stage.RunFor(2.0f);
    session.ResumeGame();
    EXPECT_FALSE(session.timer.timerActive);
    EXPECT_FALSE(session.timer.timerStarted);
    EXPECT_EQ(session.GetTime(), 0.0f);
    EXPECT_EQ(stage.parts.timer->GetText(), "--:--");

    session.StartTimer();  // gate 1
    stage.RunFor(10.0f);
    EXPECT_EQ(stage.parts.timer->GetText(), "00:10");
    session.PauseGame();
    EXPECT_FALSE(session.timer.timerStarted);
    // A pause adds the run so far to the total. The 30 s that follow are not part of any run and
    // leave both the total and the text alone.
    EXPECT_NEAR(session.GetTime(), 10.0f, 1e-3f);
    stage.RunFor(30.0f);
    EXPECT_EQ(stage.parts.timer->GetText(), "00:10");
    session.ResumeGame();
    // 10 s before the pause and 5.5 s after it make 15.5 s, which the text cuts to 00:15.
    stage.RunFor(5.5f);
    session.StopTimer();
    EXPECT_NEAR(session.GetTime(), 15.5f, 1e-3f);
    EXPECT_EQ(stage.parts.timer->GetText(), "00:15");
    // Carries on from the stored total: 15.5 s and 50 s more make 65.5 s, shown as 01:05.
    session.ResumeTimer();
    stage.RunFor(50.0f);
    EXPECT_EQ(stage.parts.timer->GetText(), "01:05");
}

// A second pause over a first (the back key over the pause panel, the options over it) used to
// stop the stopped timer again and add the paused time once more: 2 s after gate 1, a pause for
// 1 s, a second pause, 1 s, and the "no" showed 00:05 (and stored it as the best time).
TEST(SessionTimer, APauseOverAPauseAddsNothingAndAResumeOverARunLosesNothing) {
    SessionStage stage;
    stage.Frame();
    PlayerManager& session = stage.Session();
    session.StartTimer();  // gate 1
    stage.RunFor(2.0f);
    session.PauseGame();
    stage.RunFor(1.0f);
    session.PauseGame();
    stage.RunFor(1.0f);
    session.ResumeGame();
    stage.Frame();
    EXPECT_EQ(stage.parts.timer->GetText(), "00:02");
    // The frame run since the resume lasted about 0.017 s, more than this tolerance allows.
    // GetTime therefore gives the total up to the last stop, without the run in progress, and the
    // timer has to be stopped before a full time is read.
    EXPECT_NEAR(session.GetTime(), 2.0f, 1e-3f);

    stage.RunFor(3.0f);
    session.ResumeGame();  // running already: the 3 s since the last start stay
    session.StopTimer();
    // The runs are 2 s, the single frame after the resume and 3 s, together about 5.017 s; the
    // wider tolerance takes in that extra frame.
    EXPECT_NEAR(session.GetTime(), 5.0f, 0.05f);
}

// --- Gold ----------------------------------------------------------------------------------------

TEST(SessionGold, AGateShowsItsNumberAndAddsGoldThatIsNotStored) {
    SessionStage stage(Race());
    // The countdown takes about 4 s, so 6 s leave the race in flight with its controls released.
    stage.RunFor(6.0f);  // the countdown is over
    PlayerManager& session = stage.Session();
    session.SetActiveCamera(6);
    // currentCheckpoint is the number of the next gate. AddGold shows it first and then moves it
    // on, so the message reads 7 and the field ends at 8.
    session.track.currentCheckpoint = 7;  // gates 1 … 6 passed
    session.AddGold(5);
    EXPECT_EQ(stage.parts.message->shown.back(), "7");
    EXPECT_TRUE(stage.parts.message->active);
    EXPECT_EQ(session.track.currentCheckpoint, 8);
    EXPECT_EQ(session.GetGoldSession(), 5);
    // The 1000 from the store and the 5 from the gate. The sum lives in the session only: the
    // store keeps 1000, and the gold text goes on showing the old amount.
    EXPECT_EQ(session.goldAll, 1005);
    EXPECT_EQ(stage.store->GetInt(keys::kGoldAll), 1000);
    EXPECT_EQ(stage.parts.gold->GetText(), "1000");  // not refreshed
    EXPECT_TRUE(session.cameras.shakeActive);
}

// --- Pause, resume and restart -------------------------------------------------------------------

TEST(SessionPause, PauseStopsControlsAndBatteryAndResumeReleasesTheBody) {
    SessionStage stage;
    stage.Frame();
    PlayerManager& session = stage.Session();
    // The freeze set here has to outlast PauseGame and is lifted by ResumeGame, since no countdown
    // is waiting.
    stage.Body().freeze = engine::Freeze::All;  // the pause button freezes first
    session.PauseGame();
    EXPECT_FALSE(stage.parts.controls->enabled);
    EXPECT_FALSE(stage.parts.battery->batteryCounterEnabled);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::All);
    session.ResumeGame();
    EXPECT_TRUE(stage.parts.controls->enabled);
    EXPECT_TRUE(stage.parts.battery->batteryCounterEnabled);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);
}

// Pausing during the start countdown stops it, and leaving the pause panel before "GO!" keeps
// the drone, its controls and the battery held: no flying start.
TEST(SessionPause, APauseDuringTheCountdownHoldsItAndResumingGivesNoFlyingStart) {
    SessionStage stage(Race());
    stage.Frame();
    PlayerManager& session = stage.Session();
    MessageProbe& message = *stage.parts.message;
    while (message.shown.size() < 2)
        stage.Frame();  // "4", "3"
    session.PauseGame();
    // 300 frames are 5 s, longer than the whole countdown, so one that went on behind the pause
    // would have reached "GO!" by now.
    for (int frame = 0; frame < 300; ++frame)
        stage.Frame();
    EXPECT_EQ(message.shown, (std::vector<std::string>{"4", "3"})) << "paused, it stands";

    session.ResumeGame();
    // While countTo3 is set, ResumeGame lets the countdown go on but leaves the body frozen and
    // the controls and battery off. Releasing them is left to "GO!".
    EXPECT_TRUE(session.countTo3);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::All);
    EXPECT_FALSE(stage.parts.controls->enabled);
    EXPECT_FALSE(stage.parts.battery->batteryCounterEnabled);

    for (int frame = 0; frame < 400 && session.countTo3; ++frame)
        stage.Frame();
    // The list has no second "4" or "3": the countdown goes on from where it stood and does not
    // start over.
    EXPECT_EQ(message.shown, (std::vector<std::string>{"4", "3", "2", "1", "GO!"}));
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);
    EXPECT_TRUE(stage.parts.controls->enabled);
    EXPECT_TRUE(stage.parts.battery->batteryCounterEnabled);
}

// The pause view over a session that has ended (the back key on the completion screen or the fail
// view) goes back to that end's own view: the race's claim stays reachable, nothing flies again.
TEST(SessionPause, LeavingThePauseOfAnEndedSessionGoesBackToItsEndAndResumesNothing) {
    struct Case {
        const char* what;
        int endView;
    };
    for (const Case c : {Case{"finished", 2}, Case{"crashed", 4}}) {
        SessionStage stage;
        stage.RunFor(0.5f);
        PlayerManager& session = stage.Session();
        session.StartTimer();
        stage.RunFor(2.0f);
        // A finished race is put together by hand in three steps: freeze the body, pause, show
        // view 2. The crash in the other branch does its own part in one call.
        if (c.endView == 2) {  // as the last gate ends a race
            stage.Body().freeze = engine::Freeze::All;
            session.PauseGame();
            session.SetActiveCamera(2);
        } else {
            session.DroneCrash(1, "");
        }
        // Remembered instead of fixed, because the two ends need not leave the body in the same
        // state. Leaving the pause view has to keep whichever it was.
        const engine::Freeze ended = stage.Body().freeze;
        EXPECT_TRUE(session.SessionEnded()) << c.what;

        session.ShowPauseView();
        EXPECT_TRUE(session.PauseViewShown()) << c.what;
        EXPECT_TRUE(stage.parts.pause->Enabled()) << c.what;
        // A second spent in the pause view would show up in the time below if leaving it, or
        // opening it, had started the timer again; the total has to stay at 2 s.
        stage.RunFor(1.0f);
        session.LeavePauseView();
        EXPECT_EQ(session.cameras.activeCameraNo, c.endView) << c.what;
        EXPECT_EQ(stage.Body().freeze, ended) << c.what;
        EXPECT_FALSE(stage.parts.controls->enabled) << c.what;
        EXPECT_FALSE(stage.parts.battery->batteryCounterEnabled) << c.what;
        EXPECT_FALSE(session.timer.timerStarted) << c.what;
        EXPECT_NEAR(session.GetTime(), 2.0f, 1e-3f) << c.what;
        EXPECT_EQ(c.endView == 2, stage.parts.success->Enabled()) << c.what;
        EXPECT_EQ(c.endView == 4, stage.parts.fail->Enabled()) << c.what;

        // A restart is the way back into flight, and it has to clear the ended state for finished
        // and crashed sessions alike.
        session.RestartGame();
        EXPECT_FALSE(session.SessionEnded()) << c.what << ": a restart flies again";
    }
}

TEST(SessionPause, ThePauseViewHoldsTheDroneAndItsNoResumesTheFlight) {
    SessionStage stage;
    stage.RunFor(0.5f);
    PlayerManager& session = stage.Session();
    session.ShowPauseView();
    session.ShowPauseView();  // asked again while it shows: nothing more
    EXPECT_EQ(session.cameras.activeCameraNo, 3);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::All);
    // Counts the calls that switched the controls off. Two requests for the view must give just
    // one, so the second returned before pausing again.
    EXPECT_EQ(stage.parts.controls->disables, 1);
    session.LeavePauseView();
    // Leaves view 3 for the stored flight camera, which GetCameraActive still names while a panel
    // view is shown.
    EXPECT_EQ(session.cameras.activeCameraNo, session.GetCameraActive());
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);
    EXPECT_TRUE(stage.parts.controls->enabled);
}

// A window that loses the focus pauses a flying session only: not one the player paused, not
// one that has ended, not the first run's measurement behind its cover.
TEST(SessionPause, LosingTheFocusPausesOnlyAFlyingSession) {
    {
        SessionStage stage;
        stage.RunFor(0.5f);
        stage.Session().PauseForLostFocus();
        EXPECT_TRUE(stage.Session().PauseViewShown()) << "flying";
    }
    {
        SessionStage stage(Race());
        // Half a second into a race the countdown is still running; that counts as a session to
        // pause, although the drone is held.
        stage.RunFor(0.5f);
        stage.Session().PauseForLostFocus();
        EXPECT_TRUE(stage.Session().PauseViewShown()) << "counting down";
    }
    {
        SessionStage stage;
        stage.RunFor(0.5f);
        // PauseGame alone stops the session without opening the pause view, so the lost focus must
        // not lay that view over the panel which is already open.
        stage.Session().PauseGame();  // the options panel
        stage.Session().PauseForLostFocus();
        EXPECT_FALSE(stage.Session().PauseViewShown()) << "paused by a panel";
    }
    {
        SessionStage stage;
        stage.RunFor(0.5f);
        stage.Session().DroneCrash(1, "");
        stage.Session().PauseForLostFocus();
        // Checks the view number and not just the pause view, so that the fail view is known to be
        // still the one on screen.
        EXPECT_EQ(stage.Session().cameras.activeCameraNo, 4) << "crashed";
    }
    {
        SessionOptions o;
        o.calibrated = false;
        SessionStage stage(o);
        stage.RunFor(0.5f);
        stage.Session().PauseForLostFocus();
        EXPECT_FALSE(stage.Session().PauseViewShown()) << "measuring behind the cover";
    }
}

// First spoils what a restart has to put right: place, tilt, speed, gate, gold, meshes, sound and
// effects. Then one RestartGame call has to restore it, and the checks up to the last run are made
// without a frame in between.
TEST(SessionRestart, PutsTheDroneBackAtItsSetUpPlaceAndTheRaceBackAtGateOne) {
    SessionStage stage(Race());
    stage.RunFor(6.0f);
    PlayerManager& session = stage.Session();
    session.PlayerMove(1.0f, -1.0f, -1.0f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f);
    stage.RunFor(2.0f);
    session.track.currentCheckpoint = 5;
    // Moves the gate on from 5 to 6 and the session's total from 1000 to 1005, so both differ from
    // what the restart has to bring back.
    session.AddGold(5);
    session.HideDrone();
    stage.Body().SetVelocity({30.0f, 0.0f, 0.0f});
    session.DroneCrash(0, "Tree");
    stage.Frames(3);
    // These assertions prove that the drone has left its place, is tilted and sparks. Without them
    // the checks after the restart could pass on a state that had never changed.
    ASSERT_GT(engine::Distance(stage.Body().Position(), session.initPlayerPos), 1.0f);
    ASSERT_NE(session.model.rotationForwardActual, 0.0f);
    ASSERT_TRUE(stage.parts.spark->IsPlaying());
    // Releases the inputs before the restart. The hover at the end depends on it, as a tilt still
    // being asked for would carry the drone off.
    session.PlayerMove(-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f);

    session.RestartGame();
    velkor_test::ExpectVecNear(stage.Drone().GetTransform().Position(), stage.options.start);
    velkor_test::ExpectVecNear(stage.Body().Velocity(), Vec3{0.0f});
    EXPECT_EQ(session.track.currentCheckpoint, 1);
    EXPECT_EQ(session.model.rotationForwardActual, 0.0f);
    EXPECT_EQ(session.model.rotationRightActual, 0.0f);
    EXPECT_LT(
        engine::Distance(engine::EulerAngles(stage.Drone().GetTransform().Rotation()), Vec3{0.0f}),
        1e-3f);
    EXPECT_TRUE(session.model.droneControlActive);
    EXPECT_TRUE(session.model.stabilizavimasActive);
    EXPECT_FALSE(session.audioFailPlayed);
    // After a restart the text reads zero, unlike the "--:--" of a fresh set-up.
    EXPECT_EQ(stage.parts.timer->GetText(), "00:00");
    // The gate's 5 was not stored, so reading the store again brings the total back to 1000.
    EXPECT_EQ(session.goldAll, 1000);
    EXPECT_EQ(stage.parts.gold->GetText(), "1000");
    EXPECT_EQ(session.GetGoldSession(), 5);  // the session keeps what it earned
    EXPECT_TRUE(stage.parts.controls->enabled);
    // Although this is a race, the body is free and the controls are on as soon as the call
    // returns: a restart has no countdown.
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);
    EXPECT_FALSE(stage.parts.particles->particlesActive);
    EXPECT_FALSE(stage.parts.spark->IsPlaying());
    EXPECT_TRUE(stage.parts.rotors->IsPlaying());
    EXPECT_EQ(ShownMeshes(stage.Drone()), std::make_pair(2, 2));
    // RestartGame leaves the fail view in place, so its caller has to switch to a flight camera
    // itself.
    EXPECT_EQ(session.cameras.activeCameraNo, 4);  // the camera is the panel's business

    stage.RunFor(1.0f);  // and it flies again: hovering where it started
    EXPECT_NEAR(stage.Body().Position().y, stage.options.start.y, 0.5f);
}

TEST(SessionDrone, HideAndUnhideSwitchTheMeshesOfTheDirectChildren) {
    SessionStage stage;
    stage.Frame();
    stage.Session().HideDrone();
    EXPECT_EQ(ShownMeshes(stage.Drone()), std::make_pair(0, 2));
    stage.Session().UnHideDrone();
    EXPECT_EQ(ShownMeshes(stage.Drone()), std::make_pair(2, 2));
}

// --- Gauges --------------------------------------------------------------------------------------

TEST(SessionGauges, TargetsFollowDistanceAndHeight) {
    // Speed turns the needle by about 3.857 degrees for each unit covered between samples, so 10
    // units give -38.571. For height, 56 × 0.125 = 7, and 7 × 360 / 280 = 9 degrees. Both needles
    // turn the negative way.
    EXPECT_NEAR(AngleAboutZ(velkor::flight::SpeedGaugeRotation(10.0f)), -38.571f, 1e-2f);
    EXPECT_NEAR(AngleAboutZ(velkor::flight::AltitudeGaugeRotation(56.0f)), -9.0f, 1e-3f);
    EXPECT_NEAR(AngleAboutZ(velkor::flight::AltitudeGaugeRotation(0.0f)), 0.0f, 1e-4f);
}

TEST(SessionGauges, NeedlesSampleEveryQuarterSecondAndTurnBySlerp) {
    SessionStage stage;
    stage.Frame();
    PlayerManager& session = stage.Session();
    stage.RunFor(0.3f);  // the first sample
    // The drone starts at a height of 50: 50 × 0.125 = 6.25, times 360 / 280 is about 8.04
    // degrees.
    EXPECT_NEAR(AngleAboutZ(session.gauges.altitudeGauge), -(50.0f * 0.125f) * 360.0f / 280.0f,
                0.05f);
    // Teleported 10 units between two samples: the next sample reads a distance of about 10.
    const float sampled = session.gauges.timeForSpeed;
    stage.Drone().GetTransform().SetPosition(stage.Drone().GetTransform().Position() +
                                             Vec3{10.0f, 0.0f, 0.0f});
    while (session.gauges.timeForSpeed == sampled)
        stage.Frame();
    // A tolerance of 0.2 degrees is about 0.05 units, room for the little the drone drifts by
    // itself between the samples.
    EXPECT_NEAR(AngleAboutZ(session.gauges.speedGauge), -38.571f, 0.2f);

    // One frame turns each needle part of the way: factor frame time × 5 and × 2.
    const engine::Quat speedBefore = stage.parts.speedNeedle->GetTransform().Rotation();
    const engine::Quat altitudeBefore = stage.parts.altitudeNeedle->GetTransform().Rotation();
    // The loop has just stopped on a sample and the next is a quarter second away, so these
    // targets still hold during the single frame below.
    const engine::Quat speedTarget = session.gauges.speedGauge;
    const engine::Quat altitudeTarget = session.gauges.altitudeGauge;
    stage.Frame();
    EXPECT_NEAR(AngleAboutZ(stage.parts.speedNeedle->GetTransform().Rotation()),
                AngleAboutZ(engine::Slerp(speedBefore, speedTarget, 5.0f / 60.0f)), 1e-3f);
    EXPECT_NEAR(AngleAboutZ(stage.parts.altitudeNeedle->GetTransform().Rotation()),
                AngleAboutZ(engine::Slerp(altitudeBefore, altitudeTarget, 2.0f / 60.0f)), 1e-3f);
    // At 2/60 a frame, 29/30 of the gap remains each time. After 180 frames that is about 0.2
    // percent, so even a gap of 8 degrees shrinks to about 0.02, inside the tolerance.
    stage.RunFor(3.0f);  // and they settle on the height
    EXPECT_NEAR(AngleAboutZ(stage.parts.altitudeNeedle->GetTransform().Rotation()),
                AngleAboutZ(session.gauges.altitudeGauge), 0.05f);
}

// --- A steady frame
// -------------------------------------------------------------------------------

TEST(SessionSteadyFrame, ARaceFrameWithTheTimerRunningAllocatesNothing) {
    SessionStage stage(Race());
    stage.RunFor(6.0f);  // the countdown is over
    PlayerManager& session = stage.Session();
    session.StartTimer();
    session.SetActiveCamera(6);  // the rear camera floats
    // Each call counts its frames from 0 again, so the measured flight repeats the inputs of the
    // warm-up. One input changes every 100 frames, which keeps the drone manoeuvring instead of
    // settling.
    auto fly = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            session.PlayerMove(0.8f, -1.0f, 0.3f, -1.0f, frame % 200 < 100 ? 0.5f : -1.0f, -1.0f,
                               0.2f, -1.0f);
            stage.Frame();
        }
    };
    fly(600);  // warm-up: the physics' own buffers grow to what this flight needs
    // Only the difference matters: set-up, countdown and warm-up may allocate, the 600 frames
    // after them may not.
    const std::size_t before = velkor_test::AllocationCount();
    fly(600);
    EXPECT_EQ(velkor_test::AllocationCount() - before, 0u);
    // Twice 600 frames at 60 a second are 20 s. The text therefore kept changing during the
    // measured part, and writing it is covered by the count too.
    EXPECT_EQ(stage.parts.timer->GetText(), "00:20");
    // A crash would have stopped the flight and left the rest of the measurement to a session that
    // had ended, so the drone has to be still under control here.
    EXPECT_TRUE(session.model.droneControlActive);
}

}  // namespace
}  // namespace session_test
