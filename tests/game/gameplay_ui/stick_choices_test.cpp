// The options panel's stick choices on the real sticks: the picture button flips sim and arcade
// pictures, the mode buttons change the sticks' mode, the position buttons re-lay the sticks at
// once; each recolours its pair of texts.

#include <gtest/gtest.h>

#include <array>

#include "../controls/controls_fixture.h"
#include "game/core/stored_keys.h"
#include "game/gameplay_ui/gameplay_controls.h"
#include "game/gameplay_ui/options_names.h"

namespace {

namespace keys = velkor::keys;
namespace options = velkor::gameplay_ui::options;
using velkor::gameplay_ui::GameplayControls;

// The colours are compared exactly; kOrange is expected on the chosen text of a pair and kGrey on
// the other.
constexpr engine::Color kOrange{0.81f, 0.38f, 0.78f, 1.0f};
constexpr engine::Color kGrey{0.3f, 0.3f, 0.3f, 1.0f};

class StickChoices : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        // Build() comes first, because the remaining steps add to the scene with the sticks: the
        // component under test and the four texts it recolours.
        Build();
        engine::GameObject& internal = scene.CreateObject("Internal");
        gameplay = &internal.AddComponent<GameplayControls>();
        for (const char* name :
             {options::kMode1Text, options::kMode2Text, options::kBottomText, options::kMiddleText})
            engine::CreateText(scene, internal, name, engine::RectDef{}, name);
        Frame();
    }
    engine::Color ColorOf(const char* name) { return Label(name).GetColor(); }
    std::array<bool, 4> Pictures() const {  // sim left, sim right, arcade left, arcade right
        return {knobL->Enabled(), knobR->Enabled(), arcadeL->Enabled(), arcadeR->Enabled()};
    }

    GameplayControls* gameplay = nullptr;
};

TEST_F(StickChoices, ThePictureButtonFlipsSimAndArcade) {
    using Shown = std::array<bool, 4>;
    // Stored 1 turns to 0 and shows the arcade pictures, while 0 turns to 1 and shows the sim
    // ones. The odd value 3 is treated like 1 and ends at 0.
    const struct {
        int stored, next;
        Shown shown;
    } cases[] = {{1, 0, {false, false, true, true}},
                 {0, 1, {true, true, false, false}},
                 {3, 0, {false, false, true, true}}};
    for (const auto& c : cases) {
        // The value is written before each press, so a row does not depend on the one before it.
        store->SetInt(keys::kControler, c.stored);
        gameplay->OnClickControl();
        EXPECT_EQ(store->GetInt(keys::kControler), c.next) << c.stored;
        EXPECT_EQ(Pictures(), c.shown) << c.stored;
    }
    // With controller axes the sticks stay hidden whichever pictures are chosen.
    store->SetInt(keys::kInputType, 1);
    // The last row left 0, so this press stores 1. That would show the sim pictures, but input
    // type 1 keeps all four hidden.
    gameplay->OnClickControl();
    EXPECT_EQ(store->GetInt(keys::kControler), 1);
    EXPECT_EQ(Pictures(), (Shown{false, false, false, false}));
    // Only the store was given the input type and no frame has run since, so the sticks must have
    // taken it during the press.
    EXPECT_EQ(controls->inputType, 1);
}

TEST_F(StickChoices, TheModeButtonsSetTheSticksModeAndColourTheirTexts) {
    // Mode 2 is pressed again after mode 1, so both directions of the change are covered whichever
    // mode the sticks began in.
    const struct {
        int mode;
        const char *on, *off, *label;
    } cases[] = {
        {2, options::kMode2Text, options::kMode1Text, "MODE 2"},
        {1, options::kMode1Text, options::kMode2Text, "MODE 1"},
        {2, options::kMode2Text, options::kMode1Text, "MODE 2"},
    };
    for (const auto& c : cases) {
        if (c.mode == 1)
            gameplay->OnModeClick1();
        else
            gameplay->OnModeClick2();
        // The store, the live sticks and the label are all checked straight after the press,
        // without a frame in between.
        EXPECT_EQ(store->GetInt(keys::kMode), c.mode);
        EXPECT_EQ(controls->controlsMode, c.mode);
        EXPECT_EQ(Label("ModeText").GetText(), c.label);
        EXPECT_EQ(ColorOf(c.on), kOrange) << c.mode;
        EXPECT_EQ(ColorOf(c.off), kGrey) << c.mode;
    }
}

TEST_F(StickChoices, ThePositionButtonsReLayTheSticksAtOnce) {
    // The layout before any press is the reference for the middle position, so both values have to
    // be read before the loop moves the sticks.
    const float middleY = Rect("ControlBorderLeft").Position().y;
    const float middleOffset = controls->sticks.heightOffset;
    const struct {
        int stored;
        const char *on, *off;
    } cases[] = {
        {1, options::kBottomText, options::kMiddleText},
        {0, options::kMiddleText, options::kBottomText},
        {1, options::kBottomText, options::kMiddleText},
    };
    for (const auto& c : cases) {
        // No frame in between: the layout follows the press.
        if (c.stored == 1)
            gameplay->OnClickControllerBottom();
        else
            gameplay->OnClickControllerMiddle();
        const bool bottom = c.stored == 1;
        EXPECT_EQ(store->GetInt(keys::kControllerBottom), c.stored);
        // All six objects, three on each side, must land at the same height, or a stick would come
        // apart from its border. The bottom height grows with the screen scale: at a scale of 0.5
        // it would be 100.
        for (const char* name : {"ControlLeft", "ControlBorderLeft", "ControlerLeft2",
                                 "ControlRight", "ControlBorderRight", "ControlerRight2"})
            EXPECT_NEAR(Rect(name).Position().y, bottom ? 200.0f * Scale() : middleY, 1e-3f)
                << name;
        if (bottom)
            EXPECT_NEAR(controls->sticks.heightOffset, 50.0f * Scale(), 1e-3f);
        else
            EXPECT_NEAR(controls->sticks.heightOffset, middleOffset, 1e-3f);
        // The offset is held in two places, in the sticks and in their geometry, and a new layout
        // has to bring both to the same value.
        EXPECT_NEAR(controls->sticks.geometry.heightOffset, controls->sticks.heightOffset, 1e-3f);
        EXPECT_EQ(ColorOf(c.on), kOrange) << c.stored;
        EXPECT_EQ(ColorOf(c.off), kGrey) << c.stored;
    }
}

}  // namespace
