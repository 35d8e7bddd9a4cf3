// The gameplay buttons' handlers: the camera cycle, pause and its quit question, leaving and
// restarting, the claim trading the claim buttons for restart and menu, the rate prompt and the
// fold-out button row.

#include "game/gameplay_ui/gameplay_controls.h"

#include <gtest/gtest.h>

#include "engine/frame/frame.h"
#include "game/core/stored_keys.h"
#include "panel_fixture.h"

namespace {

namespace keys = velkor::keys;
using velkor::gameplay_ui::GameplayControls;

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() { stage.Frame(); }
    GameplayControls& controls() { return *stage.controls; }
    velkor::flight::PlayerManager& drone() { return stage.Session(); }
    // The pause canvas counts as taking input only when both its scaler and its raycaster are on.
    bool PauseInput() {
        engine::GameObject& pause = stage.parts.pause->Object();
        return pause.GetComponent<engine::CanvasScaler>()->Enabled() &&
               pause.GetComponent<engine::InputRaycaster>()->Enabled();
    }

    panel_test::PanelStage stage;
};

TEST_F(ControlsTest, TheCameraButtonCyclesChaseFrontRear) {
    // The cycle runs 0, 5, 6 and back to 0. The next camera is chosen from the stored number, and
    // the store, the session's field and its getter must all agree on it afterwards.
    const struct { int stored, next; } cases[] = {{0, 5}, {5, 6}, {6, 0}};
    for (const auto& c : cases) {
        stage.store->SetInt(keys::kCamera, c.stored);
        controls().OnCameraClick();
        EXPECT_EQ(stage.store->GetInt(keys::kCamera), c.next) << c.stored;
        EXPECT_EQ(drone().cameras.activeCameraNo, c.next) << c.stored;
        EXPECT_EQ(drone().GetCameraActive(), c.next) << c.stored;
    }
}

TEST_F(ControlsTest, AnOddStoredCameraMakesTheButtonDoNothing) {
    // None of these numbers is a step of the cycle 0, 5, 6. Camera 5 is made active first, so an
    // unchanged 5 shows that the click switched nothing, and the odd number stays in the store as
    // well.
    for (const int odd : {2, 3, -1, 99}) {
        drone().SetActiveCamera(5);
        stage.store->SetInt(keys::kCamera, odd);
        controls().OnCameraClick();
        EXPECT_EQ(stage.store->GetInt(keys::kCamera), odd);
        EXPECT_EQ(drone().cameras.activeCameraNo, 5);
    }
}

TEST_F(ControlsTest, PauseHoldsTheDroneAndNoResumesTheFlightView) {
    // In flight, after the start countdown (a pause during the countdown keeps the drone held
    // until "GO!", which the session's own tests cover).
    for (int frame = 0; frame < 600 && drone().countTo3; ++frame)
        stage.Frames(1);
    // The wait is capped at 600 frames, so a countdown that never ends fails here and does not
    // hang the test.
    ASSERT_FALSE(drone().countTo3);
    // Camera 6 is not the first of the cycle, so finding it again after "No" shows that the
    // earlier view was remembered and not reset.
    drone().SetActiveCamera(6);
    controls().OnPauseClick();
    EXPECT_EQ(drone().cameras.activeCameraNo, 3);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::All);
    EXPECT_FALSE(stage.parts.controls->enabled);
    EXPECT_TRUE(PauseInput());
    // The drone must stay frozen while frames go on running, not just at the moment of the click.
    stage.Frames(5);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::All);

    // "No" has to undo each effect of the pause: view, freeze, flight controls and the pause
    // canvas's input.
    controls().OnQuitNoClick();
    EXPECT_EQ(drone().cameras.activeCameraNo, 6);
    EXPECT_EQ(stage.Body().freeze, engine::Freeze::None);
    EXPECT_TRUE(stage.parts.controls->enabled);
    EXPECT_FALSE(PauseInput());
}

TEST_F(ControlsTest, TheClaimTradesTheClaimButtonsForRestartAndMenu) {
    const char* claimParts[] = {
        "ButtonClaimDefault", "ButtonClaimDouble",      "TextClaimDefault",     "TextClaimDouble",
        "TextClaimDoubleAd",  "ImageCoinsClaimDefault", "ImageCoinsClaimDouble"};
    const char* after[] = {"ButtonRestartSuccess", "ButtonMenuSuccess"};
    // This sets the state before a claim: the claim parts are visible, while restart and menu are
    // hidden.
    controls().HideSuccessButtons();
    for (const char* name : claimParts)
        EXPECT_TRUE(stage.Shown(name)) << name;
    for (const char* name : after)
        EXPECT_FALSE(stage.Shown(name)) << name;

    // The activation has to come first, since it works out the sum that the claim then stores.
    stage.completion->ActivateAnimation(75, 45, -1);
    controls().OnClickClaim();
    EXPECT_EQ(stage.store->GetInt(keys::kGoldAll), 1245);  // 1st: 200 + 45
    EXPECT_TRUE(stage.completion->goldSessionAnimActive);
    for (const char* name : claimParts)
        EXPECT_FALSE(stage.Shown(name)) << name;
    for (const char* name : after)
        EXPECT_TRUE(stage.Shown(name)) << name;
}

TEST_F(ControlsTest, TheDoubleClaimAsksForNothingWithoutAVideoService) {
    stage.completion->ActivateAnimation(75, 45, -1);
    // With no video to watch, the click must leave the gold at 1000 and must not trade the
    // buttons.
    stage.managerControls->OnClickClaimDouble();
    EXPECT_EQ(stage.store->GetInt(keys::kGoldAll), 1000);
    EXPECT_TRUE(stage.Shown("ButtonClaimDefault"));  // the plain claim stays available
}

TEST_F(ControlsTest, RateYesStoresTheAnswerAndHidesThePrompt) {
    const char* prompt[] = {"DialogRate", "TextRate", "ButtonRateNo", "ButtonRateYes"};
    // The prompt is opened by hand so that all four parts are known to be visible before the
    // answer hides them.
    controls().ShowDialogRate();
    for (const char* name : prompt)
        EXPECT_TRUE(stage.Shown(name)) << name;
    controls().OnClickRateYes();
    EXPECT_EQ(stage.store->GetInt(keys::kRated), 1);
    for (const char* name : prompt)
        EXPECT_FALSE(stage.Shown(name)) << name;
}

TEST_F(ControlsTest, TheArrowsFoldTheButtonRowOutAndIn) {
    // The row and the arrow that opens it are opposites: while the row is unfolded the down arrow
    // is hidden, and folding the row brings it back. The raycaster is switched along with the
    // canvas.
    engine::GameObject& row = *stage.scene.Find("CanvasButtons");
    controls().OnButtonArrowDownClick();
    EXPECT_TRUE(row.GetComponent<engine::Canvas>()->Enabled());
    EXPECT_TRUE(row.GetComponent<engine::InputRaycaster>()->Enabled());
    EXPECT_FALSE(stage.Shown("MenuArrowDownButton"));
    controls().OnButtonArrowUpClick();
    EXPECT_FALSE(row.GetComponent<engine::Canvas>()->Enabled());
    EXPECT_FALSE(row.GetComponent<engine::InputRaycaster>()->Enabled());
    EXPECT_TRUE(stage.Shown("MenuArrowDownButton"));
}

// Leaving and restarting, on scenes that only record which one was built.
class LoadTest : public ::testing::Test {
protected:
    // Each builder notes its index and creates an "Internal" object with the controls, because
    // Controls() looks them up by that name. Every scene therefore offers the same handlers,
    // whichever index is loaded.
    LoadTest() {
        std::unordered_map<int, engine::SceneBuilder> builders;
        for (int index : {0, 1, 2})
            builders[index] = [this, index](engine::Scene& s) {
                built.push_back(index);
                s.CreateObject("Internal").AddComponent<GameplayControls>();
            };
        scene.SetBuilders(std::move(builders));
    }
    // The component is looked up on every call and not kept, since each load builds a new
    // "Internal" object.
    GameplayControls& Controls() {
        return *scene.Find("Internal")->GetComponent<GameplayControls>();
    }
    void Frame() { frameLoop.Run(1.0f / 60.0f); }

    // The order of these members matters, because they are initialised as declared: the services
    // are built from the time, random and store, the scene from the services, and the frame loop
    // from the scene.
    engine::Time time;
    engine::Random random{3};
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
    engine::Services services{time, random, *store};
    engine::Scene scene{services};
    engine::FrameLoop frameLoop{scene};
    std::vector<int> built;
};

TEST_F(LoadTest, RestartReloadsTheMapBeingPlayedAndQuitGoesToTheMenu) {
    // In the third case scene 2 is playing while map 0 is stored, and 2 is reloaded. In the last
    // one scene 0 is no gameplay scene, so stored map 1 decides and gives scene 2, one above the
    // map's number.
    const struct {
        int playing, storedMap, reloaded;
    } cases[] = {
        {1, 0, 1}, {2, 1, 2}, {2, 0, 2},  // the store disagrees: the scene being played wins
        {1, 1, 1}, {0, 1, 2},             // not a gameplay scene (a stand-in): the stored map's
    };
    for (const auto& c : cases) {
        // The scene is loaded first, so the handler finds c.playing as the current index when it
        // decides what to reload.
        ASSERT_TRUE(scene.LoadNow(c.playing));
        store->SetInt(keys::kCurrentMap, c.storedMap);
        Controls().OnRestartClick();
        Frame();
        EXPECT_EQ(scene.Index(), c.reloaded) << c.playing << " " << c.storedMap;
    }
    // Leaving starts from a gameplay scene, so index 0 afterwards can only come from the quit
    // handler.
    ASSERT_TRUE(scene.LoadNow(2));
    Controls().OnQuitYesClick();
    Frame();
    EXPECT_EQ(scene.Index(), 0);
}

}  // namespace
