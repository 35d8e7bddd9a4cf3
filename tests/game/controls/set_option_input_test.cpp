// The input-type drop-down: before the first-run quality calibration it changes nothing; after
// it, the chosen type goes to the sticks and the store, and the calibrate button shows only for
// controller axes.

#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "game/controls/set_option_input.h"

namespace controls_test {
namespace {

using velkor::controls::SetOptionInput;

// Builds the drop-down, the calibrate button and its text in the scene. The option component sits
// on the drop-down's own object and hears of a choice only through the onValueChanged callback set
// here.
class SetOptionInputTest : public ControlsTest {
protected:
    void SetUp() override {
        Build();
        engine::GameObject& canvas = *scene.Find("Canvas");
        dropdown = &engine::CreateDropdown(scene, canvas, "InputTypeDropdown", engine::RectDef{},
                                           {"Touch", "Controller", "Keyboard"});
        auto& option = dropdown->Object().AddComponent<SetOptionInput>();
        // The lambda refers to the component itself, not to the local name, so it stays usable
        // after SetUp returns for as long as the scene keeps the component.
        dropdown->onValueChanged = [&option](int) { option.ValueChange(); };
        button = &engine::CreateButton(scene, canvas, SetOptionInput::kCalibrateButton,
                                       engine::RectDef{}, "");
        text = &engine::CreateText(scene, canvas, SetOptionInput::kCalibrateText, {}, "CALIBRATE");
        Frame();
    }
    // Showing the button takes three switches: the button, its image and the separate text. All
    // three are set together to give a known starting state.
    void ShowCalibrate(bool on) {
        button->SetEnabled(on);
        button->Object().GetComponent<engine::Image>()->SetEnabled(on);
        text->SetEnabled(on);
    }
    void ExpectCalibrateShown(bool on, int value) {
        EXPECT_EQ(button->Enabled(), on) << "value " << value;
        EXPECT_EQ(button->Object().GetComponent<engine::Image>()->Enabled(), on) << value;
        EXPECT_EQ(text->Enabled(), on) << "value " << value;
    }

    // These point at objects in the scene and are filled by SetUp.
    engine::Dropdown* dropdown = nullptr;
    engine::Button* button = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(SetOptionInputTest, BeforeTheQualityCalibrationNothingChanges) {
    // Only a stored 1 counts as tested; 0 and 2 both leave the choice without effect.
    for (const int tested : {0, 2}) {
        store->SetInt(keys::kQualityTested, tested);
        ShowCalibrate(false);
        dropdown->SetValue(1);
        EXPECT_EQ(controls->inputType, 0) << "tested " << tested;
        EXPECT_EQ(store->GetInt(keys::kInputType), 0) << "tested " << tested;
        ExpectCalibrateShown(false, 1);
        // Goes back to 0 without calling ValueChange, so choosing 1 in the next round is a real
        // change again.
        dropdown->SetValueWithoutNotify(0);
    }
}

TEST_F(SetOptionInputTest, AfterItTheChoiceIsAppliedStoredAndSwitchesTheCalibrateButton) {
    store->SetInt(keys::kQualityTested, 1);
    struct Case {
        int value;
        bool calibrateShown;
        bool knobsShown;
    };
    // The button belongs to type 1 alone and the knobs to type 0 alone. Type 1 comes twice, the
    // second time after the button was hidden.
    const Case cases[] = {{1, true, false}, {2, false, false}, {0, false, true}, {1, true, false}};
    for (const Case& c : cases) {
        // Starts from the opposite of what is expected, so the result can only come from the value
        // change.
        ShowCalibrate(!c.calibrateShown);
        dropdown->SetValue(c.value);
        EXPECT_EQ(controls->inputType, c.value);
        EXPECT_EQ(store->GetInt(keys::kInputType), c.value);
        EXPECT_EQ(knobL->Enabled(), c.knobsShown) << "value " << c.value;
        ExpectCalibrateShown(c.calibrateShown, c.value);
    }
}

}  // namespace
}  // namespace controls_test
