// Both gameplay maps hold the calibration panel: hidden at start, its prompt, labels and stick
// pictures handed to the calibration on "Internal", its start button starting a run and its
// close button abandoning it and hiding the panel.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"
#include "game/controls/joystick_calibrate.h"
#include "game/flight/session_cameras.h"

namespace content_test {
namespace {

using engine::GameObject;
using velkor::controls::JoystickCalibrate;

// Runs the calibration panel's tests once for each gameplay map, working on the loaded scene
// through object names. SetUp loads the map, steps one frame so that the components are set up,
// and finds the calibration on "Internal"; the tests then compare its references with the scene's
// parts and press its buttons. The map owns the scene, so the pointers the helpers return are used
// only while the fixture holds it.
class CalibrationPanel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        map = std::make_unique<LoadedMap>(GetParam());
        ASSERT_TRUE(map->loaded);
        map->Frame();  // set-ups
        GameObject* internal = One("Internal");
        calibrate = internal ? internal->GetComponent<JoystickCalibrate>() : nullptr;
        // A fatal failure in SetUp keeps the test body from running, so the tests use this pointer
        // unchecked.
        ASSERT_NE(calibrate, nullptr);
    }
    // Exactly one object may carry the name: none or several records a failure and gives null. The
    // check is non-fatal because a fatal one cannot be used in a function that returns a value.
    GameObject* One(const char* name) {
        std::vector<GameObject*> found;
        map->scene.FindAllNamed(name, found);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Null means either that the object was not unique, which One has reported, or that it lacks
    // the component, which is left to the caller to notice.
    template <class T>
    T* On(const char* name) {
        GameObject* object = One(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool Shown() {
        GameObject* canvas = One("CanvasCalibrate");
        return canvas && canvas->GetComponent<engine::Canvas>()->Enabled();
    }

    std::unique_ptr<LoadedMap> map;
    JoystickCalibrate* calibrate = nullptr;
};

TEST_P(CalibrationPanel, StartsHiddenWithItsPartsHandedToTheCalibration) {
    GameObject* canvas = One("CanvasCalibrate");
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->GetComponent<engine::Canvas>()->Enabled());
    // The scaler and the raycaster are checked as well as the canvas, so a panel that is unseen
    // but still takes input would fail.
    EXPECT_FALSE(canvas->GetComponent<engine::CanvasScaler>()->Enabled());
    EXPECT_FALSE(canvas->GetComponent<engine::InputRaycaster>()->Enabled());

    struct Label {
        const char* name;
        engine::Text* given;
    };
    const Label labels[] = {
        {"CalibrateInstructionText", calibrate->instructionText.Get()},
        {"CalibrateLeftHorizontalText", calibrate->joystickLeftHorizontalText.Get()},
        {"CalibrateLeftVerticalText", calibrate->joystickLeftVerticalText.Get()},
        {"CalibrateRightHorizontalText", calibrate->joystickRightHorizontalText.Get()},
        {"CalibrateRightVerticalText", calibrate->joystickRightVerticalText.Get()},
    };
    for (const Label& l : labels) {
        // Checked first, since a missing component and an unset reference would both be null and
        // compare equal below.
        EXPECT_NE(l.given, nullptr) << l.name;
        EXPECT_EQ(On<engine::Text>(l.name), l.given) << l.name;
    }
    EXPECT_EQ(On<engine::Image>("ControllerLeftImage"), calibrate->controllerLeftImage.Get());
    EXPECT_EQ(On<engine::Image>("ControllerRightImage"), calibrate->controllerRightImage.Get());
    for (const char* button : {"ButtonStartCalibrate", "ButtonCloseCalibrate"}) {
        auto* b = On<engine::Button>(button);
        ASSERT_NE(b, nullptr) << button;
        // Tests that a handler is attached; what it does is left to the next test.
        EXPECT_TRUE(b->onClick) << button;
    }
}

TEST_P(CalibrationPanel, StartRunsACalibrationAndCloseAbandonsItAndHides) {
    engine::GameObject* canvas = One("CanvasCalibrate");
    ASSERT_NE(canvas, nullptr);
    // The panel starts hidden, so it has to be shown first for the close button's hiding to prove
    // anything.
    velkor::flight::ShowCanvas(canvas, true);
    On<engine::Button>("ButtonStartCalibrate")->Press();
    EXPECT_TRUE(calibrate->joystickCheckLeftHorizontal);
    EXPECT_EQ(calibrate->instructionText.Get()->GetText(),
              calibrate->prompts.calibrateMessage1Text);
    const auto* knob = One("ControllerLeftImage")->GetComponent<engine::RectTransform>();
    // The expected place is relative to the stored rest position: a rest at (120, 80) would give
    // (70, 80).
    EXPECT_EQ(knob->AnchoredPosition(),
              (engine::Vec2{calibrate->controllerLeftPosInit} + engine::Vec2{-50.0f, 0.0f}))
        << "the left stick's picture points left";
    // A frame without stick movement must leave the run waiting, not finish it.
    map->Frame();
    EXPECT_TRUE(calibrate->Running()) << "no axis moved yet";

    On<engine::Button>("ButtonCloseCalibrate")->Press();
    EXPECT_FALSE(calibrate->Running());
    EXPECT_FALSE(Shown());
    // Closing also has to undo the 50 units of offset, so the picture is back at rest.
    EXPECT_EQ(knob->AnchoredPosition(), engine::Vec2{calibrate->controllerLeftPosInit});
}

INSTANTIATE_TEST_SUITE_P(Maps, CalibrationPanel,
                         ::testing::Values(velkor::content::kMapBScene,
                                           velkor::content::kMapAScene),
                         MapCaseName);

}  // namespace
}  // namespace content_test
