// The options panel: opening reads the sliders, switches and drop-downs from the store and
// pauses the session; closing stores the sliders, hands them to the flight model and resumes;
// the two pages; the default button; odd stored values leave the drop-downs alone.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "game/core/stored_keys.h"
#include "game/gameplay_ui/gameplay_controls.h"
#include "options_fixture.h"

namespace options_test {
namespace {

namespace keys = velkor::keys;
using velkor::gameplay_ui::GameplayControls;

// The tests compare these with EXPECT_EQ, so a text must carry exactly these components. kOrange
// marks the chosen title or option and kGrey the one not chosen.
constexpr engine::Color kOrange{0.81f, 0.38f, 0.78f, 1.0f};
constexpr engine::Color kGrey{0.3f, 0.3f, 0.3f, 1.0f};

// GoogleTest builds a new fixture for each TEST_F, so stored values never pass from one test to
// the next. Inside a test the rows of a table share one stage, and some rows rely on what the row
// before them left.
class OptionsTest : public ::testing::Test {
protected:
    // One frame runs before the test body, so no press comes before the scene's first frame.
    OptionsTest() { stage.Frame(); }
    GameplayControls& controls() { return *stage.controls; }
    velkor::flight::PlayerManager& drone() { return stage.Session(); }
    // Position i goes to the key of options::kSliders[i]. Writing to the store alone moves no
    // slider; the tests open the panel afterwards to have the values read.
    void StoreSensitivities(const std::array<float, 4>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            stage.store->SetFloat(options::kSliders[i].key, values[i]);
    }
    std::array<float, 4> StoredSensitivities() const {
        std::array<float, 4> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = stage.store->GetFloat(options::kSliders[i].key);
        return values;
    }
    // The order has to follow options::kSliders (up, down, movement, yaw), because the closing
    // test compares this array with the stored one index by index.
    std::array<float, 4> ModelSensitivities() {
        const auto& m = drone().model;
        return {m.upSens, m.downSens, m.movSens, m.yawSens};
    }
    engine::Dropdown& Dropdown(const options::StoredChoice& c) {
        return stage.Get<engine::Dropdown>(c.name);
    }

    OptionsStage stage;
};

TEST_F(OptionsTest, OpeningShowsTheControlsPageAndTheLiveValues) {
    // Four different values, so two sliders reading each other's key would fail the comparison
    // below.
    StoreSensitivities({0.3f, 1.5f, 1.2f, 0.5f});
    controls().OnClickProperties();
    EXPECT_TRUE(stage.PanelShown(options::kPanel));
    EXPECT_TRUE(stage.labels->Enabled());
    EXPECT_TRUE(stage.PanelShown(options::kControlsPage));
    EXPECT_FALSE(stage.PanelShown(options::kGraphicsPage));
    EXPECT_EQ(stage.TextColor(options::kControlsTitle), kOrange);
    EXPECT_EQ(stage.TextColor(options::kGraphicsTitle), kGrey);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(stage.Slider(i).Value(),
                        StoredSensitivities()[static_cast<std::size_t>(i)]);
    // The value labels are read one frame after opening, and 0.3f is expected as the short text
    // "0.3".
    stage.Frame();
    EXPECT_EQ(stage.valueLabels[0]->GetText(), "0.3");
    EXPECT_EQ(stage.valueLabels[1]->GetText(), "1.5");

    controls().OnClickCancelProperties();
    // Closing has to hide the pages as well as the panel around them, so each is checked by
    // itself.
    for (const char* panel : {options::kPanel, options::kControlsPage, options::kGraphicsPage})
        EXPECT_FALSE(stage.PanelShown(panel)) << panel;
    EXPECT_FALSE(stage.labels->Enabled());
}

TEST_F(OptionsTest, ThePageButtonsSwapPagesAndTitleColours) {
    controls().OnClickProperties();
    // Opening shows the controls page, so the first press already has to change something. The
    // third repeats the first after a return, which shows that the swap works more than once.
    const struct {
        void (GameplayControls::*press)();
        bool controlsPage;
    } presses[] = {{&GameplayControls::OnClickGraphics, false},
                   {&GameplayControls::OnClickControls, true},
                   {&GameplayControls::OnClickGraphics, false}};
    for (const auto& p : presses) {
        (controls().*p.press)();
        // Both pages and both titles are checked after each press, so showing one page without
        // hiding the other fails.
        EXPECT_EQ(stage.PanelShown(options::kControlsPage), p.controlsPage);
        EXPECT_EQ(stage.PanelShown(options::kGraphicsPage), !p.controlsPage);
        EXPECT_EQ(stage.TextColor(options::kControlsTitle), p.controlsPage ? kOrange : kGrey);
        EXPECT_EQ(stage.TextColor(options::kGraphicsTitle), p.controlsPage ? kGrey : kOrange);
    }
}

TEST_F(OptionsTest, ClosingStoresTheSlidersAndTheFlightModelTakesThem) {
    // Each default row follows a row that closed with other values, so its four 0.8s can only come
    // from the button. In the damaged row infinity gives 0.8, like not a number, and not the upper
    // end 2.0; 5.0 gives 2.0 and -1.0 gives 0.1.
    const struct {
        std::array<float, 4> stored;
        bool pressDefault;
        std::array<float, 4> expected;
    } cases[] = {
        {{0.3f, 1.5f, 1.2f, 0.5f}, false, {0.3f, 1.5f, 1.2f, 0.5f}},
        {{0.3f, 1.5f, 1.2f, 0.5f}, true, {0.8f, 0.8f, 0.8f, 0.8f}},
        {{2.0f, 0.1f, 0.8f, 1.0f}, false, {2.0f, 0.1f, 0.8f, 1.0f}},
        {{1.9f, 0.2f, 1.1f, 0.6f}, true, {0.8f, 0.8f, 0.8f, 0.8f}},
        // A damaged save: not a number reads as the default, out of range as the nearest end.
        {{NAN, INFINITY, 5.0f, -1.0f}, false, {0.8f, 0.8f, 2.0f, 0.1f}},
    };
    for (const auto& c : cases) {
        StoreSensitivities(c.stored);
        controls().OnClickProperties();
        if (c.pressDefault) {
            controls().OnClickDefaultProperties();
            // The comparison is exact because nothing may have been written yet. It would fail on
            // a row holding NAN, which is unequal to itself, so the damaged row must keep
            // pressDefault false.
            EXPECT_EQ(StoredSensitivities(), c.stored) << "stored only on closing";
        }
        controls().OnClickCancelProperties();
        // Both arrays are read after closing, since that is the step that writes the store and
        // passes the values to the model.
        const auto stored = StoredSensitivities();
        const auto model = ModelSensitivities();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(stored[i], c.expected[i]) << options::kSliders[i].name;
            EXPECT_FLOAT_EQ(model[i], c.expected[i]) << options::kSliders[i].name;
        }
    }
}

TEST_F(OptionsTest, ASliderMovedWhileOpenIsStoredOnClosing) {
    controls().OnClickProperties();
    // Slider 2 is the movement slider: its value is expected under keys::kMovSens and in movSens.
    stage.Slider(2).SetValue(1.7f);
    controls().OnClickCancelProperties();
    EXPECT_FLOAT_EQ(stage.store->GetFloat(keys::kMovSens), 1.7f);
    EXPECT_FLOAT_EQ(drone().model.movSens, 1.7f);
}

TEST_F(OptionsTest, OpeningPausesTheSessionAndClosingResumesIt) {
    stage.RunFor(6.0f);  // the countdown is over
    drone().StartTimer();
    stage.RunFor(3.0f);
    controls().OnClickProperties();
    EXPECT_FALSE(stage.parts.controls->enabled);
    EXPECT_FALSE(drone().timer.timerStarted);
    // The time and the label are captured after opening, as the reference for the five seconds
    // spent in the panel. The string is a copy, so a later change of the label can't alter it.
    const float atOpening = drone().GetTime();
    const std::string shown = stage.parts.timer->GetText();
    stage.RunFor(5.0f);
    EXPECT_EQ(stage.parts.timer->GetText(), shown);
    EXPECT_FLOAT_EQ(drone().GetTime(), atOpening);

    controls().OnClickCancelProperties();
    EXPECT_TRUE(stage.parts.controls->enabled);
    EXPECT_TRUE(drone().timer.timerStarted);
    stage.RunFor(2.0f);
    drone().StopTimer();
    // Only the two seconds after closing may count. Had the five seconds in the panel counted too,
    // the time would be near atOpening + 7.
    EXPECT_NEAR(drone().GetTime(), atOpening + 2.0f, 0.05f);
}

TEST_F(OptionsTest, TheSwitchesAreOnExactlyWhenTheirFlagIsOne) {
    // 2 and -1 are not zero and still have to read as off. The last 1 shows that the switches come
    // on again after such values.
    for (const int flag : {1, 0, 2, -1, 1}) {
        for (const options::StoredWidget& t : options::kToggles)
            stage.store->SetInt(t.key, flag);
        // The switches take their flags when the panel opens, so each flag needs its own opening
        // and closing.
        controls().OnClickProperties();
        for (const options::StoredWidget& t : options::kToggles)
            EXPECT_EQ(stage.Get<engine::Toggle>(t.name).IsOn(), flag == 1) << t.name << flag;
        controls().OnClickCancelProperties();
    }
}

TEST_F(OptionsTest, StoredQualityAndDetailChooseTheirOptionsAndOddValuesLeaveThem) {
    // The rows try both ends of each range and the first value beyond: quality takes 0 to 5 and
    // leaves 6, detail takes 0 to 3 and leaves 4.
    const struct {
        options::StoredChoice choice;
        int stored;
        int expected;  // from a drop-down showing 2
    } cases[] = {
        {options::kQualityDropdown, 0, 0},  {options::kQualityDropdown, 5, 5},
        {options::kQualityDropdown, 3, 3},  {options::kQualityDropdown, 6, 2},
        {options::kQualityDropdown, -1, 2}, {options::kQualityDropdown, 42, 2},
        {options::kDetailDropdown, 0, 0},   {options::kDetailDropdown, 3, 3},
        {options::kDetailDropdown, 4, 2},   {options::kDetailDropdown, -3, 2},
    };
    for (const auto& c : cases) {
        // Every row starts from 2, and no row stores 2, so a value that was taken can't be
        // confused with one that was ignored.
        Dropdown(c.choice).SetValue(2);
        stage.store->SetInt(c.choice.key, c.stored);
        controls().OnClickProperties();
        EXPECT_EQ(Dropdown(c.choice).Value(), c.expected) << c.choice.name << " " << c.stored;
        controls().OnClickCancelProperties();
    }
}

TEST_F(OptionsTest, OnlyControllerAxesOfferCalibrationAndOddInputTypesLeaveTheChoice) {
    // The order of the rows matters, because an odd value keeps the choice of the row before it. 7
    // comes after 1, so the drop-down stays at 1 and calibration is still offered; -1 comes after
    // 0 and leaves 0 without the offer.
    const struct {
        int stored;
        int dropdown;
        bool calibrate;
    } cases[] = {{1, 1, true}, {0, 0, false}, {1, 1, true},  {2, 2, false},
                 {1, 1, true}, {7, 1, true},  {0, 0, false}, {-1, 0, false}};
    for (const auto& c : cases) {
        stage.store->SetInt(keys::kInputType, c.stored);
        controls().OnClickProperties();
        EXPECT_EQ(Dropdown(options::kInputDropdown).Value(), c.dropdown) << c.stored;
        EXPECT_EQ(stage.Shown(options::kCalibrateButton), c.calibrate) << c.stored;
        EXPECT_EQ(stage.Shown(options::kCalibrateText), c.calibrate) << c.stored;
        controls().OnClickCancelProperties();
    }
}

TEST_F(OptionsTest, OpeningColoursTheStoredStickChoices) {
    // The last row holds values outside the usual pairs: mode 5 colours the texts as mode 2 does,
    // and position 3 as 0 does, the middle.
    const struct {
        int mode, bottom;
        const char *modeOn, *modeOff, *placeOn, *placeOff;
    } cases[] = {
        {1, 1, options::kMode1Text, options::kMode2Text, options::kBottomText,
         options::kMiddleText},
        {2, 0, options::kMode2Text, options::kMode1Text, options::kMiddleText,
         options::kBottomText},
        {5, 3, options::kMode2Text, options::kMode1Text, options::kMiddleText,
         options::kBottomText},
    };
    for (const auto& c : cases) {
        stage.store->SetInt(keys::kMode, c.mode);
        stage.store->SetInt(keys::kControllerBottom, c.bottom);
        controls().OnClickProperties();
        EXPECT_EQ(stage.TextColor(c.modeOn), kOrange) << c.mode;
        EXPECT_EQ(stage.TextColor(c.modeOff), kGrey) << c.mode;
        EXPECT_EQ(stage.TextColor(c.placeOn), kOrange) << c.bottom;
        EXPECT_EQ(stage.TextColor(c.placeOff), kGrey) << c.bottom;
        controls().OnClickCancelProperties();
    }
}

TEST_F(OptionsTest, TheCalibrateButtonsShowThePanelAndRunOrAbandonTheCalibration) {
    controls().OnClickProperties();
    controls().OnCalibrateClick();
    EXPECT_TRUE(stage.PanelShown(options::kCalibratePanel));
    // Showing the calibration panel must not start the calibration; that takes the separate start
    // press below.
    EXPECT_FALSE(stage.calibration->Running());
    controls().OnStartCalibrateClick();
    EXPECT_TRUE(stage.calibration->Running());
    EXPECT_TRUE(stage.calibration->joystickCheckLeftHorizontal) << "the first step waits";
    // A few frames pass first, so the cancel press meets a calibration that is under way.
    stage.Frames(3);
    controls().OnCancelCalibrateClick();
    EXPECT_FALSE(stage.PanelShown(options::kCalibratePanel));
    EXPECT_FALSE(stage.calibration->Running()) << "a hidden panel runs no calibration";
    EXPECT_TRUE(stage.PanelShown(options::kPanel)) << "back on the options panel";
}

}  // namespace
}  // namespace options_test
