#pragma once
// The controls' stage with the calibration beside it: an "Internal" carrying JoystickCalibrate,
// its prompt and four result labels, and the two stick pictures in a group of their own. Axes
// are moved through the input's injection; time passes a frame at a time.

#include <gtest/gtest.h>

#include <string>

#include "controls_fixture.h"
#include "game/controls/joystick_calibrate.h"

namespace controls_test {

class CalibrateTest : public ControlsTest {
protected:
    void SetUp() override {
        Build();
        engine::GameObject& canvas = *scene.Find("Canvas");
        engine::GameObject& pictures =
            engine::CreateRect(scene, canvas, "Pictures", engine::RectDef{}).Object();
        auto& c =
            scene.CreateObject("Internal").AddComponent<velkor::controls::JoystickCalibrate>();
        c.instructionText = &engine::CreateText(scene, canvas, "Prompt", engine::RectDef{}, "");
        c.joystickLeftHorizontalText = &engine::CreateText(scene, canvas, "LH", {}, "");
        c.joystickLeftVerticalText = &engine::CreateText(scene, canvas, "LV", {}, "");
        c.joystickRightHorizontalText = &engine::CreateText(scene, canvas, "RH", {}, "");
        c.joystickRightVerticalText = &engine::CreateText(scene, canvas, "RV", {}, "");
        c.controllerLeftImage = &engine::CreateImage(
            scene, pictures, "PicLeft", engine::RectDef::At(Vec2{0.5f}, Vec2{-200, 10}, Vec2{90}));
        c.controllerRightImage = &engine::CreateImage(
            scene, pictures, "PicRight", engine::RectDef::At(Vec2{0.5f}, Vec2{200, 10}, Vec2{90}));
        calibrate = &c;
        Frame();
    }

    // Runs frames for `seconds` of game time.
    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    // Holds one named axis for a frame, then lets it go: one push of a stick.
    void Push(const char* axis, float value = 0.8f) {
        input.SetAxis(axis, value);
        Frame();
        input.SetAxis(axis, 0.0f);
    }
    // A picture's position relative to its parent, canvas units.
    static Vec3 Local(const engine::Ref<engine::Image>& image) {
        return Vec3{image.Get()->Object().GetComponent<engine::RectTransform>()->AnchoredPosition(),
                    0.0f};
    }
    std::string Stored(std::string_view key) const { return store->GetString(key); }
    std::string Text(const engine::Ref<engine::Text>& label) const {
        return std::string(label.Get()->GetText());
    }

    velkor::controls::JoystickCalibrate* calibrate = nullptr;
};

}  // namespace controls_test
