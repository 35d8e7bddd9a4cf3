// Both gameplay maps hold every object the gameplay screens find by name, with the components
// they drive; the panels start as a race expects them; the buttons reach their handlers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_fixture.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/gameplay_ui/complete_text_animation.h"
#include "game/gameplay_ui/gameplay_controls.h"
#include "game/gameplay_ui/scale_animation.h"

namespace content_test {
namespace {

using engine::GameObject;

// Every object the completion panel, the gameplay controls and the language set-up look up.
constexpr const char* kTexts[] = {
    "TextTimeHeader",  "TextFastHeader", "TextCoinsHeader",  "TextTime",        "TextBestTime",
    "TextFast",        "TextCoins",      "TextClaimDefault", "TextClaimDouble", "TextClaimDoubleAd",
    "GoldTextSuccess", "TextQuit",       "TextRate"};
// Kept apart from kImages because the first test also requires the Filled type of these four, not
// just an Image.
constexpr const char* kFilledBars[] = {"ImageTimeCurrent", "ImageTimeBest", "ImageFastCurrent",
                                       "ImageCoinsCurrent"};
constexpr const char* kImages[] = {"DialogRate", "ImageCoinsClaimDefault", "ImageCoinsClaimDouble",
                                   "ImageGoldSuccess"};
// Each name must carry both an Image and a Button with its onClick set; Press() goes by the same
// names.
constexpr const char* kButtons[] = {
    "ButtonClaimDefault", "ButtonClaimDouble", "ButtonRestartSuccess", "ButtonMenuSuccess",
    "ButtonRateNo",       "ButtonRateYes",     "ButtonQuitNo",         "ButtonQuitYes",
    "ButtonPause",        "ButtonCamera",      "MenuArrowDownButton",  "MenuArrowUpButton",
    "ButtonRestart"};
constexpr const char* kPanels[] = {"CanvasSuccess", "CanvasPause", "CanvasButtons", "Canvas"};

// The parameter is the scene index of a map. GoogleTest builds a new fixture for each test and
// map, so a button pressed in one case leaves the objects of the next as they were loaded.
class GameplayPanels : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        map = std::make_unique<LoadedMap>(GetParam());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test works on a map
        // that did not load.
        ASSERT_TRUE(map->loaded);
        map->Frame();  // set-ups
    }
    // Collects every match instead of taking the first, so a duplicate name fails just as a
    // missing one does. Both give null, and the failure is not fatal, so a loop over names goes on
    // and reports the rest.
    GameObject* One(const char* name) {
        std::vector<GameObject*> found;
        map->scene.FindAllNamed(name, found);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Finds the object through One(), so a missing object is reported twice: once for the count
    // and once for the component, both under the same name.
    template <class T>
    T* On(const char* name) {
        GameObject* object = One(name);
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << name;
        return component;
    }
    // Goes through the Button itself and not a handler, so the wiring is part of what is tested.
    // The ASSERT leaves only this function; the calling test carries on.
    void Press(const char* name) {
        engine::Button* button = On<engine::Button>(name);
        ASSERT_NE(button, nullptr);
        button->Press();
    }

    std::unique_ptr<LoadedMap> map;
};

TEST_P(GameplayPanels, EveryObjectTheScreensFindIsThereOnceWithItsComponent) {
    for (const char* name : kTexts)
        On<engine::Text>(name);
    for (const char* name : kFilledBars)
        if (auto* bar = On<engine::Image>(name)) {
            EXPECT_EQ(bar->Type(), engine::ImageType::Filled) << name;
        }
    for (const char* name : kImages)
        On<engine::Image>(name);
    for (const char* name : kButtons) {
        On<engine::Image>(name);
        // An empty onClick counts as false, so this catches a button nobody wired. What the
        // handlers do is tested by pressing them further down.
        if (auto* button = On<engine::Button>(name)) {
            EXPECT_TRUE(button->onClick) << name;
        }
    }
    for (const char* name : kPanels) {
        On<engine::Canvas>(name);
        On<engine::CanvasScaler>(name);
        On<engine::InputRaycaster>(name);
    }
    // The controls are expected on two objects, while the two animations are asked of GameManager
    // alone.
    On<velkor::gameplay_ui::GameplayControls>("Internal");
    On<velkor::gameplay_ui::GameplayControls>("GameManager");
    On<velkor::gameplay_ui::CompleteTextAnimation>("GameManager");
    On<velkor::gameplay_ui::ScaleAnimation>("GameManager");
}

TEST_P(GameplayPanels, ARaceStartsWithTheClaimsOfferedAndTheRestHidden) {
    // Hidden means a disabled Image on an object that exists: On() fails if the object itself is
    // gone.
    for (const char* name : {"ButtonRestartSuccess", "ButtonMenuSuccess", "DialogRate"})
        EXPECT_FALSE(On<engine::Image>(name)->Enabled()) << name;
    EXPECT_TRUE(On<engine::Button>("ButtonClaimDefault")->Enabled());
    // Interactable is asked here, not Enabled, so the test says nothing about whether the double
    // claim is drawn.
    EXPECT_FALSE(On<engine::Button>("ButtonClaimDouble")->Interactable());  // no video yet
    EXPECT_FALSE(On<engine::Canvas>("CanvasButtons")->Enabled());
    EXPECT_EQ(On<engine::Text>("TextQuit")->GetText(), "Quit to main menu?");
}

TEST_P(GameplayPanels, TheButtonsReachTheirHandlers) {
    engine::SettingsStore& store = *map->store;
    // A known starting value, so that one press has one right answer: 0 becomes 5.
    store.SetInt(velkor::keys::kCamera, 0);
    Press("ButtonCamera");
    EXPECT_EQ(store.GetInt(velkor::keys::kCamera), 5);

    // The pause panel is followed through its raycaster, which one button turns on and the other
    // off.
    Press("ButtonPause");
    EXPECT_TRUE(On<engine::InputRaycaster>("CanvasPause")->Enabled());
    Press("ButtonQuitNo");
    EXPECT_FALSE(On<engine::InputRaycaster>("CanvasPause")->Enabled());

    // The order matters: the panel starts closed, so the down arrow has to open it before the up
    // arrow can show that it closes.
    Press("MenuArrowDownButton");
    EXPECT_TRUE(On<engine::Canvas>("CanvasButtons")->Enabled());
    Press("MenuArrowUpButton");
    EXPECT_FALSE(On<engine::Canvas>("CanvasButtons")->Enabled());

    // Read before the claim, as the base for the comparison. Only a rise is asked for here; the
    // race test below checks the exact sum.
    const int gold = store.GetInt(velkor::keys::kGoldAll);
    // Starts the panel directly, without a race, so that the claim has something to pay.
    On<velkor::gameplay_ui::CompleteTextAnimation>("GameManager")->ActivateAnimation(80, 30, -1);
    Press("ButtonClaimDefault");
    EXPECT_GT(store.GetInt(velkor::keys::kGoldAll), gold);
    // The claim turns the starting state round: the menu button comes on and the default claim
    // goes off.
    EXPECT_TRUE(On<engine::Button>("ButtonMenuSuccess")->Enabled());
    EXPECT_FALSE(On<engine::Button>("ButtonClaimDefault")->Enabled());

    // The new scene index is read a frame after the press. Press() looks its button up by name
    // each time, so the next one is found in the reloaded scene. Quitting comes last because it
    // leaves the gameplay map.
    Press("ButtonRestartSuccess");
    map->Frame();
    EXPECT_EQ(map->scene.Index(), GetParam());  // the same map again
    Press("ButtonQuitYes");
    map->Frame();
    EXPECT_EQ(map->scene.Index(), velkor::kMenuScene);
}

// A race from its start: the drone is put into each gate of track 1 in turn, as flying through
// them would; the last one hands the completion panel the race.
TEST_P(GameplayPanels, ARaceFlownThroughItsGatesFillsThePanelAndTheClaimIsStored) {
    namespace keys = velkor::keys;
    // A second map beside the fixture's, because SetUp has already run a frame there and the
    // values below have to be stored before the first frame.
    LoadedMap race(GetParam());
    ASSERT_TRUE(race.loaded);
    engine::SettingsStore& store = *race.store;
    store.SetInt(keys::kGameMode, 0);
    store.SetInt(keys::kQualityTested, 1);
    // Makes track 1 current, matching the gates asked for below; the claim at the end moves this
    // value to 2.
    store.SetInt(keys::kCurrentLvlType0MapA, 1);
    store.SetInt(keys::kGoldAll, 500);
    const int mapA = GetParam() == velkor::content::kMapAScene ? 1 : 0;
    store.SetInt(keys::kCurrentMap, mapA);  // as the menu stores it before loading the map
    for (int frame = 0; frame < 400; ++frame)
        race.Frame();
    GameObject* drone = race.scene.FindWithTag("Player");
    ASSERT_NE(drone, nullptr);
    // With the body frozen, physics cannot carry the drone off a gate, so SetPosition alone
    // decides where it is.
    drone->GetComponent<engine::RigidBody>()->freeze = engine::Freeze::All;
    // Gates are visited in order, with ten frames at each for its trigger to notice the drone.
    for (int c = velkor::kFirstGate; c <= velkor::kLastGate; ++c) {
        GameObject* gate = race.scene.Find(velkor::GateObjectName(1, c));
        ASSERT_NE(gate, nullptr) << c;
        drone->GetTransform().SetPosition(gate->GetTransform().Position());
        for (int frame = 0; frame < 10; ++frame)
            race.Frame();
    }
    auto* panel =
        race.scene.Find("GameManager")->GetComponent<velkor::gameplay_ui::CompleteTextAnimation>();
    // Fatal, since every later check reads what the finished race gave the panel.
    ASSERT_TRUE(panel->animationIsActive);
    const int time = panel->timeOverall;
    EXPECT_GE(time, 3);  // 200 frames from gate 1
    const std::string key = keys::TimeBest(1, 0, mapA);
    EXPECT_EQ(store.GetInt(key), time);
    const std::string place =
        race.scene.Find("TextFastHeader")->GetComponent<engine::Text>()->GetText();
    EXPECT_TRUE(place == "1st" || place == "2nd" || place == "3rd") << place;
    EXPECT_EQ(panel->preciseOverall, 20 * 5);  // five gold a gate

    const auto counting = [panel] {
        return panel->timeAnimActive || panel->fastAnimActive || panel->preciseAnimActive;
    };
    // The limit of 600 frames lets a count that never ends fail the check after the loop instead
    // of hanging the test.
    for (int frame = 0; frame < 600 && counting(); ++frame)
        race.Frame();
    EXPECT_FALSE(counting());
    auto text = [&](const char* name) {
        return race.scene.Find(name)->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(text("TextTime"), velkor::gameplay_ui::CompleteTextAnimation::GetTimeText(time));
    EXPECT_EQ(text("TextCoins"), "100");
    // Taken from the panel, not written as a constant, and read before the press. If it were 150,
    // the stored gold would have to be exactly 650.
    const int claim = panel->coinsOverall;
    EXPECT_EQ(text("TextClaimDefault"), std::to_string(claim));
    race.scene.Find("ButtonClaimDefault")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(store.GetInt(keys::kGoldAll), 500 + claim);
    EXPECT_EQ(store.GetInt(keys::kCurrentLvlType0MapA), 2);  // the next track is current
}

INSTANTIATE_TEST_SUITE_P(Maps, GameplayPanels,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

}  // namespace
}  // namespace content_test
