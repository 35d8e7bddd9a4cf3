/*
 * Builds a complete options screen on top of the panel stage, using the name constants from
 * options_names.h so that code looking widgets up by name finds them. Parents come first: the
 * panel and its pages are created hidden, the widgets are then placed on them, and
 * UpdateProperties is given its sliders and labels. One loop fills both vectors, so an index
 * stands for a slider and its own value label. The struct keeps plain pointers into the scene,
 * which are good only while those objects exist.
 */
#pragma once
// The gameplay screens' small scene (panel_fixture.h) with the options panel: the panel canvas
// carrying UpdateProperties, the two pages, their titles, the four sensitivity sliders and
// their value labels, the stick choices' texts, the five effect toggles, the three drop-downs
// and the calibrate button and text; the calibration panel and JoystickCalibrate on "Internal".
// The sliders take 0.1 … 2, as the game's do.

#include <string>
#include <vector>

#include "engine/ui/widgets.h"
#include "game/controls/joystick_calibrate.h"
#include "game/flight/session_cameras.h"
#include "game/flight/update_properties.h"
#include "game/gameplay_ui/options_names.h"
#include "panel_fixture.h"

namespace options_test {

namespace options = velkor::gameplay_ui::options;

// Each entry serves twice below, as the object's name and as the text it shows.
inline constexpr const char* kChoiceTexts[] = {options::kControlsTitle, options::kGraphicsTitle,
                                               options::kMode1Text,     options::kMode2Text,
                                               options::kBottomText,    options::kMiddleText};

struct OptionsStage : panel_test::PanelStage {
    explicit OptionsStage(const session_test::SessionOptions& o = Race()) : PanelStage(o) {
        const auto at = engine::RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 40.0f});
        engine::Canvas& panel = engine::CreateCanvas(scene, options::kPanel);
        velkor::flight::ShowCanvas(&panel.Object(), false);
        labels = &panel.Object().AddComponent<velkor::flight::UpdateProperties>();
        // The label updater starts switched off, in step with the hidden panel, so a test has to
        // enable it before the value labels follow the sliders.
        labels->SetEnabled(false);
        for (const char* page : {options::kControlsPage, options::kGraphicsPage})
            velkor::flight::ShowCanvas(&engine::CreateCanvas(scene, page).Object(), false);
        // The pages are fetched by name and dereferenced, so they must have been created by the
        // loop above.
        engine::GameObject& controlsPage = *scene.Find(options::kControlsPage);
        engine::GameObject& graphicsPage = *scene.Find(options::kGraphicsPage);

        for (const char* name : kChoiceTexts)
            engine::CreateText(scene, panel.Object(), name, at, name);
        for (const options::StoredWidget& s : options::kSliders) {
            sliders.push_back(&engine::CreateSlider(scene, controlsPage, s.name, at, 0.1f, 2.0f));
            // A label is named after its slider with "Value" added, and it stays empty until
            // something writes to it.
            valueLabels.push_back(
                &engine::CreateText(scene, controlsPage, std::string(s.name) + "Value", at, ""));
        }
        // This relies on options::kSliders listing up, down, sideways movement and yaw in that
        // order; reordering the table would connect the wrong properties. The drag sliders and
        // labels of UpdateProperties are not set here.
        labels->upSlider = sliders[0];
        labels->downSlider = sliders[1];
        labels->movSlider = sliders[2];
        labels->yawSlider = sliders[3];
        labels->upText = valueLabels[0];
        labels->downText = valueLabels[1];
        labels->movText = valueLabels[2];
        labels->yawText = valueLabels[3];
        for (const options::StoredWidget& t : options::kToggles)
            engine::CreateToggle(scene, graphicsPage, t.name, at, "");
        // A drop-down choice is identified by its position, so the order counts: "Fastest" is 0
        // and "Custom" is 6.
        engine::CreateDropdown(
            scene, graphicsPage, options::kQualityDropdown.name, at,
            {"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic", "Custom"});
        engine::CreateDropdown(scene, graphicsPage, options::kDetailDropdown.name, at,
                               {"Very low", "Low", "Medium", "High"});
        engine::CreateDropdown(scene, controlsPage, options::kInputDropdown.name, at,
                               {"Touch", "Controller", "Keyboard"});
        engine::CreateButton(scene, controlsPage, options::kCalibrateButton, at, "");
        engine::CreateText(scene, controlsPage, options::kCalibrateText, at, "Calibrate");
        velkor::flight::ShowCanvas(&engine::CreateCanvas(scene, options::kCalibratePanel).Object(),
                                   false);
        // "Internal" comes from the base stage, so it exists by now. The calibration component is
        // added last, after the panel, button and text have been created.
        calibration = &scene.Find("Internal")->AddComponent<velkor::controls::JoystickCalibrate>();
    }

    // A panel counts as shown only if its canvas, scaler and raycaster are all on. A missing
    // object, or one without a canvas, gives false and no failure of its own.
    bool PanelShown(const char* name) const {
        engine::GameObject* object = scene.Find(name);
        auto* canvas = object ? object->GetComponent<engine::Canvas>() : nullptr;
        return canvas && canvas->Enabled() &&
               object->GetComponent<engine::CanvasScaler>()->Enabled() &&
               object->GetComponent<engine::InputRaycaster>()->Enabled();
    }
    engine::Color TextColor(const char* name) const { return Get<engine::Text>(name).GetColor(); }
    // The index follows options::kSliders: 0 is up, 1 down, 2 movement and 3 yaw.
    engine::Slider& Slider(int i) const { return *sliders[static_cast<std::size_t>(i)]; }

    velkor::flight::UpdateProperties* labels = nullptr;
    velkor::controls::JoystickCalibrate* calibration = nullptr;
    std::vector<engine::Slider*> sliders;  // in the order of options::kSliders
    std::vector<engine::Text*> valueLabels;
};

}  // namespace options_test
