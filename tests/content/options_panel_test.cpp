// Both gameplay maps hold the options panel: every object its handlers look up, once, with the
// component they drive; sliders whose range holds the stored sensitivities and the default;
// every button bound to its handler; its lists open on the screen with every option in a
// finger's reach at 1280 x 720, 800 x 480 and 1024 x 768; and in a race the open panel holds
// the timer, the sticks and the rivals until it closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/game_sprites.h"
#include "content/interface/options_panel.h"
#include "content_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "game/controls/controls.h"
#include "game/core/shared_types.h"
#include "game/core/stored_keys.h"
#include "game/flight/drone_manager.h"
#include "game/flight/player_manager.h"
#include "game/flight/update_properties.h"
#include "game/gameplay_ui/options_names.h"
#include "game/racing/enemy_manager.h"

namespace content_test {
namespace {

using engine::GameObject;
namespace keys = velkor::keys;
namespace options = velkor::gameplay_ui::options;

// The first test passes each name to On, so each must belong to exactly one object in the scene
// and that object must carry an engine::Text. A second object of the same name fails just as a
// missing one does.
constexpr const char* kTexts[] = {
    options::kControlsTitle, options::kGraphicsTitle, options::kMode1Text,
    options::kMode2Text,     options::kBottomText,    options::kMiddleText,
    options::kCalibrateText, "SensitivityHeaderText", "UpHeaderText",
    "DownHeaderText",        "MovementHeaderText",    "YawHeaderText",
    "ControllerHeaderText",  "RestoreToDefaultsText"};
// Looked up the same way, but for an engine::Button. Being listed here proves only that the button
// exists; what a press does is checked in the tests below.
constexpr const char* kButtons[] = {
    "ButtonProperties",      "ButtonControls",         "ButtonGraphics",
    "ButtonCloseProperties", "ButtonDefault",          "ButtonMode1",
    "ButtonMode2",           "ButtonBottomPosition",   "ButtonMiddlePosition",
    "ButtonControlImage",    options::kCalibrateButton};

// Built by the lambda on the first call and kept until the process ends, so the sprites are
// registered once and the resources outlive the UiSystem that is given a reference to them.
engine::UiResources& SharedUiResources() {
    static std::unique_ptr<engine::UiResources> resources = [] {
        auto made = std::make_unique<engine::UiResources>();
        velkor::content::RegisterGameSprites(made->Sprites());
        return made;
    }();
    return *resources;
}

// Searches depth first, starting with the object itself, and returns the first match or null.
// Starting from one open list keeps the search off equally named items elsewhere in the scene.
GameObject* FindUnder(GameObject* object, std::string_view name) {
    if (!object) return nullptr;
    if (object->Name() == name) return object;
    for (GameObject* child : object->Children())
        if (GameObject* found = FindUnder(child, name)) return found;
    return nullptr;
}

// An upright box in screen coordinates. The tests read y as growing upwards, so min is the lower
// left corner.
struct ScreenBox {
    engine::Vec2 min{0.0f}, max{0.0f};
    engine::Vec2 Centre() const { return (min + max) * 0.5f; }
};

// Both ends start from the first corner, not from zero, because a box lying wholly away from the
// origin would otherwise be stretched to reach it. The object must have a RectTransform, which is
// used without a check.
ScreenBox BoxOf(const GameObject& object) {
    engine::Vec2 c[4];
    object.GetComponent<engine::RectTransform>()->GetScreenCorners(c);
    ScreenBox box{c[0], c[0]};
    for (const engine::Vec2& p : c)
        box.min = glm::min(box.min, p), box.max = glm::max(box.max, p);
    return box;
}

// The parameter is the scene index of a map. Each test loads its own map in SetUp and works on a
// session whose first frame has already run.
class OptionsPanel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        map = std::make_unique<LoadedMap>(GetParam());
        ASSERT_TRUE(map->loaded);
        // Has to be written before the frame below, which is the first one the session runs.
        map->store->SetInt(keys::kQualityTested, 1);  // a session, not the first-run measuring
        map->Frame();
    }
    // Also finds objects on a hidden canvas: the panel starts hidden, its objects active.
    GameObject* One(const char* name) {
        // Returns null both for no match and for several, so a caller never goes on with an
        // arbitrary one of two duplicates. The count is an EXPECT because a fatal assertion cannot
        // be used in a function that returns a value.
        std::vector<GameObject*> found;
        map->scene.FindAllNamed(name, found);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.size() == 1 ? found[0] : nullptr;
    }
    template <class T>
    T* On(const char* name) {
        // A missing object is reported twice, by One for the count and here for the component.
        // Callers that only want the check ignore the result; those that use the component have to
        // allow for null.
        GameObject* object = One(name);
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << name;
        return component;
    }
    // Calls the button directly without sending a touch, so it says nothing about whether a finger
    // could reach it. The ASSERT leaves only this helper: after a missing button the calling test
    // carries on.
    void Press(const char* name) {
        auto* button = On<engine::Button>(name);
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    // A canvas counts as shown only when it is both drawn and open to touches. The reverse is
    // weaker: EXPECT_FALSE on this passes as soon as either of the two is off.
    bool Shown(const char* canvas) {
        auto* c = On<engine::Canvas>(canvas);
        return c && c->Enabled() && c->Object().GetComponent<engine::InputRaycaster>()->Enabled();
    }
    velkor::flight::PlayerManager* Session() {
        GameObject* player = map->scene.FindWithTag("Player");
        return player ? player->GetComponent<velkor::flight::PlayerManager>() : nullptr;
    }

    std::unique_ptr<LoadedMap> map;
};

TEST_P(OptionsPanel, EveryObjectTheHandlersFindIsThereOnceWithItsComponent) {
    for (const char* canvas : {options::kPanel, options::kControlsPage, options::kGraphicsPage}) {
        On<engine::Canvas>(canvas);
        EXPECT_FALSE(Shown(canvas)) << canvas << " starts hidden";
    }
    auto* values = On<velkor::flight::UpdateProperties>(options::kPanel);
    ASSERT_NE(values, nullptr);
    // The component that shows the values has to be off while the panel is closed.
    EXPECT_FALSE(values->Enabled());
    for (const char* name : kTexts)
        On<engine::Text>(name);
    for (const options::StoredWidget& t : options::kToggles)
        On<engine::Toggle>(t.name);
    // The counts are the rows a player sees, which can be more than the choice's storedChoices,
    // since a list may show a row that is never stored.
    const struct {
        options::StoredChoice choice;
        std::size_t options;
    } lists[] = {{options::kQualityDropdown, 7},
                 {options::kDetailDropdown, 4},
                 {options::kInputDropdown, 3}};
    for (const auto& l : lists)
        if (auto* list = On<engine::Dropdown>(l.choice.name)) {
            EXPECT_EQ(list->Options().size(), l.options) << l.choice.name;
        }
    // Each slider holds the first run's value, the default, and shows its own value.
    const engine::Ref<engine::Slider>* shown[] = {&values->upSlider, &values->downSlider,
                                                  &values->movSlider, &values->yawSlider};
    // Entry i of shown is matched with entry i of options::kSliders, so both must keep the order
    // up, down, movement, yaw.
    for (std::size_t i = 0; i < 4; ++i) {
        auto* slider = On<engine::Slider>(options::kSliders[i].name);
        ASSERT_NE(slider, nullptr);
        // Compares addresses: the value display must point at the very slider that is found by
        // name, not at another one with equal settings.
        EXPECT_EQ(shown[i]->Get(), slider) << options::kSliders[i].name;
        // Two values are tried against each range, the one now in the store and the default that
        // the reset button brings back. Both ends of the range are inclusive.
        for (const float value : {map->store->GetFloat(options::kSliders[i].key),
                                  velkor::gameplay_ui::GameplayControls::kDefaultSensitivity}) {
            EXPECT_LE(slider->MinValue(), value) << options::kSliders[i].name;
            EXPECT_GE(slider->MaxValue(), value) << options::kSliders[i].name;
        }
    }
    for (const char* name : kButtons)
        On<engine::Button>(name);
}

TEST_P(OptionsPanel, EveryButtonReachesItsHandler) {
    // The fold-out row comes first, then the button in it that opens the panel. The panel is
    // expected to open on the controls page.
    Press("MenuArrowDownButton");
    Press("ButtonProperties");
    EXPECT_TRUE(Shown(options::kPanel));
    EXPECT_TRUE(Shown(options::kControlsPage));
    Press("ButtonGraphics");
    EXPECT_TRUE(Shown(options::kGraphicsPage));
    // The pages take turns: showing one has to hide the other.
    EXPECT_FALSE(Shown(options::kControlsPage));
    Press("ButtonControls");
    EXPECT_TRUE(Shown(options::kControlsPage));

    engine::SettingsStore& store = *map->store;
    // The order matters. ButtonMode1 has to turn the 2 just stored into 1, and
    // ButtonMiddlePosition the 1 into 0, so neither can pass on a value that was there before.
    const struct {
        const char* button;
        std::string_view key;
        int stored;
    } choices[] = {{"ButtonMode2", keys::kMode, 2},
                   {"ButtonMode1", keys::kMode, 1},
                   {"ButtonBottomPosition", keys::kControllerBottom, 1},
                   {"ButtonMiddlePosition", keys::kControllerBottom, 0}};
    for (const auto& c : choices) {
        Press(c.button);
        EXPECT_EQ(store.GetInt(c.key), c.stored) << c.button;
    }
    // Read before the press because the starting picture is not assumed: 0 must become 1, and
    // anything else must become 0.
    const int pictures = store.GetInt(keys::kControler);
    Press("ButtonControlImage");
    EXPECT_EQ(store.GetInt(keys::kControler), pictures == 0 ? 1 : 0);

    // Moved well away from 0.8 first, so that the reset has something to undo.
    On<engine::Slider>("YawSlider")->SetValue(1.6f);
    Press("ButtonDefault");
    EXPECT_FLOAT_EQ(On<engine::Slider>("YawSlider")->Value(), 0.8f);
    // Set after the reset, which would otherwise wipe it out. Closing must then store both kinds
    // of value, the 1.5 set by hand and the 0.8 left by the reset.
    On<engine::Slider>("UpSlider")->SetValue(1.5f);
    Press("ButtonCloseProperties");
    EXPECT_FALSE(Shown(options::kPanel));
    EXPECT_FLOAT_EQ(store.GetFloat(keys::kUpSens), 1.5f);
    EXPECT_FLOAT_EQ(store.GetFloat(keys::kYawSens), 0.8f);
    ASSERT_NE(Session(), nullptr);
    // The running session has to take the new value too, without the map being loaded again.
    EXPECT_FLOAT_EQ(Session()->model.upSens, 1.5f);
}

// The switches, the lists and the calibrate button reach the quality's and the calibration's
// handlers: a change is applied and stored at once, not when the panel closes.
TEST_P(OptionsPanel, TheChoicesAreStoredAsTheyChange) {
    engine::SettingsStore& store = *map->store;
    Press("MenuArrowDownButton");
    Press("ButtonProperties");
    map->Frame();
    Press("ButtonGraphics");
    for (const options::StoredWidget& t : options::kToggles) {
        auto* toggle = On<engine::Toggle>(t.name);
        ASSERT_NE(toggle, nullptr);
        // Each switch is flipped from whatever state it starts in, so one that was on must store 0
        // and one that was off must store 1.
        const bool was = toggle->IsOn();
        toggle->SetIsOn(!was);
        EXPECT_EQ(store.GetInt(t.key), was ? 0 : 1) << t.name;
    }
    const struct {
        options::StoredChoice choice;
        int chosen;
    } lists[] = {{options::kQualityDropdown, 1}, {options::kDetailDropdown, 3}};
    for (const auto& l : lists) {
        // The store is read straight after the call with no frame between, so a handler that
        // waited for the next frame would fail here.
        On<engine::Dropdown>(l.choice.name)->SetValue(l.chosen);
        EXPECT_EQ(store.GetInt(l.choice.key), l.chosen) << l.choice.name;
    }

    Press("ButtonControls");
    // Only input 1 offers the calibration. It comes twice, with 2 between, so the button has to go
    // away and also come back.
    const struct {
        int chosen;
        bool calibrate;
    } inputs[] = {{1, true}, {2, false}, {1, true}, {0, false}};
    auto* sticks = map->scene.Find("GameManager")->GetComponent<velkor::controls::Controls>();
    for (const auto& i : inputs) {
        On<engine::Dropdown>(options::kInputDropdown.name)->SetValue(i.chosen);
        EXPECT_EQ(store.GetInt(keys::kInputType), i.chosen);
        EXPECT_EQ(sticks->inputType, i.chosen);
        // The button and its caption are separate components and must be switched together, or a
        // caption would stay behind without its button.
        EXPECT_EQ(On<engine::Button>(options::kCalibrateButton)->Enabled(), i.calibrate);
        EXPECT_EQ(On<engine::Text>(options::kCalibrateText)->Enabled(), i.calibrate);
    }
    // The loop ended on input 0, which switches the calibrate button off, so input 1 is chosen
    // again before the press.
    On<engine::Dropdown>(options::kInputDropdown.name)->SetValue(1);
    Press(options::kCalibrateButton);
    EXPECT_TRUE(Shown(options::kCalibratePanel));
}

// The panel's lists as a player meets them, through the interface at each screen size: a finger
// opens a list on the caption, the list lies on the screen, and every option can be brought into
// view by dragging the list and then chosen by a tap, which the option's handler stores.
TEST_P(OptionsPanel, EveryOptionOfTheListsIsInAFingersReachAtEachScreenSize) {
    engine::UiSystem ui{map->scene, SharedUiResources()};
    const struct {
        const char* name;
        int width, height;
    } screens[] = {{"1280x720", 1280, 720}, {"800x480", 800, 480}, {"1024x768", 1024, 768}};
    const struct {
        const char* page;  // the page button that shows the list
        options::StoredChoice choice;
        int count;
    } lists[] = {{"ButtonGraphics", options::kQualityDropdown, 7},
                 {"ButtonGraphics", options::kDetailDropdown, 4},
                 {"ButtonControls", options::kInputDropdown, 3}};
    engine::SettingsStore& store = *map->store;
    // The lambdas below capture these by reference, so setting them once per screen changes both
    // the size given to each frame and the bounds onScreen tests.
    int width = 0, height = 0;
    map->frameLoop.systems.ui = &ui;
    const auto frame = [&] {
        map->frameLoop.systems.screenWidth = width;
        map->frameLoop.systems.screenHeight = height;
        map->Frame();
    };
    // Touches go to the interface directly, between frames, where the frame's pointer step would
    // hand them over.
    int id = 0;  // a new finger for each touch
    // Down and up land on the same point with no movement between. The frame afterwards lets the
    // interface lay out what the tap opened or closed before anything is measured.
    const auto tap = [&](engine::Vec2 at) {
        ++id;
        ui.HandlePointer({id, engine::PointerPhase::Down, at});
        ui.HandlePointer({id, engine::PointerPhase::Up, at});
        frame();
    };
    // The finger moves in eight equal steps and the last lands on the end point: from y 100 to y
    // 500 it passes 150, 200 and so on up to 500.
    const auto drag = [&](engine::Vec2 from, engine::Vec2 to) {
        ++id;
        ui.HandlePointer({id, engine::PointerPhase::Down, from});
        for (int step = 1; step <= 8; ++step)
            ui.HandlePointer({id, engine::PointerPhase::Move,
                              from + (to - from) * (static_cast<float>(step) / 8.0f)});
        ui.HandlePointer({id, engine::PointerPhase::Up, to});
        frame();
    };
    const auto onScreen = [&](engine::Vec2 p) {
        return p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(width) &&
               p.y <= static_cast<float>(height);
    };

    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        width = screen.width;
        height = screen.height;
        frame();
        // The panel is left open from one screen size to the next, so later sizes also test that
        // an open panel is laid out anew.
        if (!Shown(options::kPanel)) {
            Press("MenuArrowDownButton");
            Press("ButtonProperties");
            frame();
        }
        ASSERT_TRUE(Shown(options::kPanel));
        for (const auto& l : lists) {
            SCOPED_TRACE(l.choice.name);
            Press(l.page);
            frame();
            auto* dropdown = On<engine::Dropdown>(l.choice.name);
            ASSERT_NE(dropdown, nullptr);
            // Choosing an option closes the list, so every option starts by opening it again.
            for (int option = 0; option < l.count; ++option) {
                SCOPED_TRACE(option);
                tap(BoxOf(dropdown->Object()).Centre());
                ASSERT_TRUE(dropdown->IsExpanded());
                const ScreenBox list = BoxOf(*dropdown->ListObject());
                EXPECT_GE(list.min.y, 0.0f);
                EXPECT_LE(list.max.y, static_cast<float>(height));
                EXPECT_GE(list.min.x, 0.0f);
                EXPECT_LE(list.max.x, static_cast<float>(width));
                // Looked up after each opening, under the list now open, so no item from an
                // earlier opening is used.
                GameObject* item =
                    FindUnder(dropdown->ListObject(), "Item " + std::to_string(option));
                ASSERT_NE(item, nullptr);
                // Drag the list towards the option until a finger at its middle lands on it.
                for (int drags = 0; drags < 8; ++drags) {
                    const engine::Vec2 at = BoxOf(*item).Centre();
                    // Being on the screen is not enough. The raycast must return the item itself,
                    // which fails while something else covers it or it is scrolled out of the
                    // list's view.
                    if (onScreen(at) && ui.Raycast(at) == item) break;
                    const ScreenBox now = BoxOf(*dropdown->ListObject());
                    const float x = now.Centre().x;
                    // The drag keeps 15 percent away from both ends of the list. With the list
                    // from y 100 to y 300, low is 130 and high is 270, so one drag covers 140.
                    const float low = now.min.y + 0.15f * (now.max.y - now.min.y);
                    const float high = now.max.y - 0.15f * (now.max.y - now.min.y);
                    const bool upwards = at.y < now.Centre().y;  // the option lies below
                    drag({x, upwards ? low : high}, {x, upwards ? high : low});
                    ASSERT_TRUE(dropdown->IsExpanded()) << "a drag leaves the list open";
                }
                // Measured again because the last drag may have moved the item, and checked again
                // because the loop also ends when its eight drags are used up.
                const engine::Vec2 at = BoxOf(*item).Centre();
                ASSERT_TRUE(onScreen(at) && ui.Raycast(at) == item)
                    << "option " << option << " out of reach at " << at.x << ", " << at.y;
                tap(at);
                EXPECT_FALSE(dropdown->IsExpanded());
                EXPECT_EQ(dropdown->Value(), option);
                if (option >= l.choice.storedChoices) continue;  // "Custom": shown, not stored
                EXPECT_EQ(store.GetInt(l.choice.key), option);
            }
        }
    }
}

// A race after the countdown: the open panel holds the race time, the sticks and both rivals.
TEST(OptionsPanelRace, OpeningHoldsTheRaceAndClosingLetsItGoOn) {
    for (const int index : {velkor::content::kMapBScene, velkor::content::kMapAScene}) {
        LoadedMap map(index);
        ASSERT_TRUE(map.loaded);
        // Stored before the first frame, so that the session starts as a race and not in the
        // quality measuring.
        map.store->SetInt(keys::kGameMode, static_cast<int>(velkor::GameMode::Race));
        map.store->SetInt(keys::kCurrentLvlType0MapA, 1);
        map.store->SetInt(keys::kQualityTested, 1);
        map.Frame();
        auto* session =
            map.scene.FindWithTag("Player")->GetComponent<velkor::flight::PlayerManager>();
        ASSERT_NE(session, nullptr);
        // The limit of 600 frames keeps a countdown that never ends from hanging the test; the
        // assertion after the loop reports it instead.
        for (int frame = 0; frame < 600 && session->countTo3; ++frame)
            map.Frame();
        ASSERT_FALSE(session->countTo3);
        session->StartTimer();
        GameObject* manager = map.scene.Find("GameManager");
        auto* assembler = manager->GetComponent<velkor::flight::DroneManager>();
        auto* sticks = manager->GetComponent<velkor::controls::Controls>();
        ASSERT_NE(sticks, nullptr);
        const GameObject* rivals[] = {assembler->enemy1.Get(), assembler->enemy2.Get()};
        // Lets the clock and the rivals get going, so the panel interrupts a race in motion.
        for (int frame = 0; frame < 60; ++frame)
            map.Frame();

        for (const char* button : {"MenuArrowDownButton", "ButtonProperties"})
            map.scene.Find(button)->GetComponent<engine::Button>()->Press();
        // Checked before any further frame: the press itself must hold the sticks, the timer and
        // the rivals.
        EXPECT_FALSE(sticks->controlsActive) << MapName(index);
        EXPECT_FALSE(session->timer.timerStarted) << MapName(index);
        const auto* timer = map.scene.FindWithTag("Timer")->GetComponent<engine::Text>();
        // Kept as a copy, since the text object itself goes on being updated and is compared with
        // this later.
        const std::string time = timer->GetText();
        std::vector<engine::Vec3> at;
        for (const GameObject* rival : rivals) {
            ASSERT_NE(rival, nullptr);
            EXPECT_FALSE(rival->GetComponent<velkor::racing::EnemyManager>()->flying);
            at.push_back(rival->GetTransform().Position());
        }
        // The wait is longer than the 90 frames allowed after closing, in which the same time and
        // positions must change, so a slow change cannot pass for a halt.
        for (int frame = 0; frame < 120; ++frame)
            map.Frame();
        EXPECT_EQ(timer->GetText(), time) << MapName(index);
        // Compared exactly, without tolerance: a held rival may not drift at all.
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(rivals[i]->GetTransform().Position(), at[i]) << MapName(index);

        map.scene.Find("ButtonCloseProperties")->GetComponent<engine::Button>()->Press();
        EXPECT_TRUE(sticks->controlsActive) << MapName(index);
        for (int frame = 0; frame < 90; ++frame)
            map.Frame();
        EXPECT_NE(timer->GetText(), time) << MapName(index);
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_NE(rivals[i]->GetTransform().Position(), at[i]) << MapName(index);
    }
}

// Runs every TEST_P of this suite on both maps, with the scene index as the parameter.
INSTANTIATE_TEST_SUITE_P(Maps, OptionsPanel,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

}  // namespace
}  // namespace content_test
