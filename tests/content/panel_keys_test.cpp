// The gameplay panels by the keys alone, on both maps, with the interface laid out as the game
// lays it out: after a crash Enter flies the same race again, and Right (or Down, then Right)
// and Enter leave for the menu; the pause panel's Enter flies on; the options panel's keys go
// through its pages with the highlight on what they select, and the calibration over it takes
// them; the flight's HUD never takes the arrow keys, which fly the drone.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/art/game_sprites.h"
#include "content_fixture.h"
#include "engine/ui/ui.h"
#include "game/controls/joystick_calibrate.h"
#include "game/core/shared_types.h"
#include "game/flight/player_manager.h"
#include "game/gameplay_ui/gameplay_controls.h"

namespace content_test {
namespace {

using Dir = engine::NavigationMove;

engine::UiResources& Resources() {
    static std::unique_ptr<engine::UiResources> resources = [] {
        auto made = std::make_unique<engine::UiResources>();
        velkor::content::RegisterGameSprites(made->Sprites());
        return made;
    }();
    return *resources;
}

class PanelKeys : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(map.loaded);
        map.UseInterface(ui.get());
        map.frameLoop.systems.input = &keys;  // the interface's alone: the drone never hears them
        Frame();                              // the set-ups
    }
    void TearDown() override { map.UseInterface(nullptr); }

    // One frame of the game with `key` pressed and let go since the last; whether a panel took
    // the keys.
    bool Frame(std::optional<engine::Key> key = std::nullopt) {
        if (key) {
            keys.SetKey(*key, true);
            keys.SetKey(*key, false);
        }
        map.Frame();
        return map.frameLoop.InterfaceTookKeys();
    }
    bool Key(Dir move) {
        switch (move) {
            case Dir::Up:
                return Frame(engine::Key::Up);
            case Dir::Down:
                return Frame(engine::Key::Down);
            case Dir::Left:
                return Frame(engine::Key::Left);
            case Dir::Right:
                return Frame(engine::Key::Right);
            default:
                return Frame();
        }
    }
    bool Enter() { return Frame(engine::Key::Enter); }

    engine::GameObject& Named(const char* name) {
        engine::GameObject* object = map.scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    bool Shown(const char* canvas) {
        return Named(canvas).GetComponent<engine::Canvas>()->Enabled();
    }
    std::string Selected() const {
        const engine::GameObject* o = ui->SelectedObject();
        return o ? o->Name() : "";
    }
    // Whether the highlight's frame is drawn around the named widget.
    bool Framed(const char* name) {
        const engine::UiDrawList& list = ui->BuildDrawList();
        engine::Vec2 low{1e9f}, high{-1e9f};
        for (const engine::UiQuad& q : list.quads)
            if (q.tint == ui->selectionFrame.color)
                for (const engine::Vec2& c : q.corners)
                    low = glm::min(low, c), high = glm::max(high, c);
        engine::Vec2 corners[4];
        Named(name).GetComponent<engine::RectTransform>()->GetScreenCorners(corners);
        return glm::distance((low + high) * 0.5f, (corners[0] + corners[2]) * 0.5f) < 1.0f;
    }
    void Crash() {
        engine::GameObject* drone = map.scene.FindWithTag("Player");
        ASSERT_NE(drone, nullptr);
        drone->GetComponent<velkor::flight::PlayerManager>()->DroneCrash(0, "Water");
        Frame();
        ASSERT_TRUE(Shown("CanvasFail"));
    }

    LoadedMap map{GetParam()};
    std::unique_ptr<engine::UiSystem> ui =
        std::make_unique<engine::UiSystem>(map.scene, Resources());
    engine::Input keys;
};

TEST_P(PanelKeys, TheFlightsHudLeavesTheArrowKeysToTheDrone) {
    for (const Dir move : {Dir::Up, Dir::Down, Dir::Left, Dir::Right})
        EXPECT_FALSE(Key(move));
    EXPECT_FALSE(Enter());
    EXPECT_EQ(Selected(), "");
    Named("MenuArrowDownButton").GetComponent<engine::Button>()->Press();  // the fold-out row
    Frame();
    EXPECT_FALSE(Key(Dir::Right));
    EXPECT_EQ(Selected(), "");
}

TEST_P(PanelKeys, AfterACrashRightAndEnterLeaveForTheMenu) {
    Crash();
    EXPECT_TRUE(Key(Dir::Right));
    EXPECT_EQ(Selected(), "ButtonFailMenu");
    EXPECT_TRUE(Framed("ButtonFailMenu"));
    Enter();
    EXPECT_EQ(map.scene.Index(), velkor::kMenuScene);
}

TEST_P(PanelKeys, AfterACrashDownFindsTheRestartAndRightThenTheMenu) {
    Crash();
    Key(Dir::Down);  // nothing below: the first choice itself
    EXPECT_EQ(Selected(), "ButtonFailRestart");
    EXPECT_TRUE(Framed("ButtonFailRestart"));
    Key(Dir::Right);
    EXPECT_EQ(Selected(), "ButtonFailMenu");
    Enter();
    EXPECT_EQ(map.scene.Index(), velkor::kMenuScene);
}

TEST_P(PanelKeys, AfterACrashEnterAloneFliesTheSameRaceAgain) {
    Crash();
    const engine::ObjectRef crashed(map.scene.FindWithTag("Player"));
    Enter();
    Frame();
    EXPECT_EQ(map.scene.Index(), GetParam());
    EXPECT_EQ(crashed.Get(), nullptr) << "the scene was loaded again";
    EXPECT_FALSE(Shown("CanvasFail"));
    EXPECT_NE(map.scene.FindWithTag("Player"), nullptr);
}

TEST_P(PanelKeys, ThePausePanelsEnterFliesOn) {
    Named("ButtonPause").GetComponent<engine::Button>()->Press();
    Frame();
    ASSERT_TRUE(Shown("CanvasPause"));
    Key(Dir::Left);
    EXPECT_EQ(Selected(), "ButtonQuitNo");
    EXPECT_TRUE(Framed("ButtonQuitNo"));
    Enter();
    EXPECT_FALSE(Shown("CanvasPause"));
    EXPECT_TRUE(Shown("Canvas"));
    Key(Dir::None);
    EXPECT_EQ(Selected(), "") << "the hidden panel's selection is dropped";
    EXPECT_FALSE(ui->SelectionHighlighted());
}

TEST_P(PanelKeys, TheOptionsPanelsKeysGoThroughItsPages) {
    Named("MenuArrowDownButton").GetComponent<engine::Button>()->Press();
    Frame();
    Named("ButtonProperties").GetComponent<engine::Button>()->Press();
    Frame();
    ASSERT_TRUE(Shown("CanvasDroneProperties"));
    Key(Dir::Down);  // from the first sensitivity
    EXPECT_EQ(Selected(), "DownSlider");
    EXPECT_TRUE(Framed("DownSlider"));
    Key(Dir::Up);
    Key(Dir::Up);
    EXPECT_EQ(Selected(), "ButtonGraphics");
    Enter();
    ASSERT_TRUE(Shown("CanvasGraphics"));
    Key(Dir::Down);
    EXPECT_EQ(Selected(), "AmbientToggle");
    EXPECT_TRUE(Framed("AmbientToggle"));
    const bool wasOn = Named("AmbientToggle").GetComponent<engine::Toggle>()->IsOn();
    Enter();
    EXPECT_NE(Named("AmbientToggle").GetComponent<engine::Toggle>()->IsOn(), wasOn);
    Key(Dir::Right);
    EXPECT_EQ(Selected(), "GraphicGraphicsDropdown");
    EXPECT_TRUE(Framed("GraphicGraphicsDropdown"));
}

// Opened from the options panel, the calibration lies over it and takes the keys: Enter starts
// a run, Up reaches the close button, and Enter there abandons the run and hands the keys back.
TEST_P(PanelKeys, TheCalibrationOverTheOptionsTakesTheKeys) {
    Named("MenuArrowDownButton").GetComponent<engine::Button>()->Press();
    Frame();
    Named("ButtonProperties").GetComponent<engine::Button>()->Press();
    Frame();
    Named("Internal").GetComponent<velkor::gameplay_ui::GameplayControls>()->OnCalibrateClick();
    Frame();
    ASSERT_TRUE(Shown("CanvasDroneProperties") && Shown("CanvasCalibrate"));
    auto* calibration = Named("Internal").GetComponent<velkor::controls::JoystickCalibrate>();
    ASSERT_NE(calibration, nullptr);
    Enter();
    EXPECT_EQ(Selected(), "ButtonStartCalibrate");
    EXPECT_TRUE(calibration->Running());
    Key(Dir::Up);
    EXPECT_EQ(Selected(), "ButtonCloseCalibrate");
    EXPECT_TRUE(Framed("ButtonCloseCalibrate"));
    Enter();
    EXPECT_FALSE(Shown("CanvasCalibrate"));
    EXPECT_FALSE(calibration->Running());
    Key(Dir::Down);
    EXPECT_EQ(Selected(), "DownSlider") << "the options panel's keys again, from its first choice";
}

INSTANTIATE_TEST_SUITE_P(Maps, PanelKeys,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

}  // namespace
}  // namespace content_test
