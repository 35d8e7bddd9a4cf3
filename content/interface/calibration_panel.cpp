/*
 * Builds the hidden controller calibration layer and connects it to the component that runs the
 * calibration. BuildCalibrationPanel adds JoystickCalibrate to "Internal", then hands it the
 * prompt, the two knob pictures and the four result labels as it creates them. The buttons go the
 * other way: they call the GameplayControls already on "Internal", which has to be there before
 * this runs.
 */
#include "content/interface/calibration_panel.h"

#include <functional>
#include <string>
#include <utility>

#include "content/interface/panel_style.h"
#include "engine/ui/widgets.h"
#include "game/controls/joystick_calibrate.h"
#include "game/flight/session_cameras.h"
#include "game/gameplay_ui/gameplay_controls.h"

namespace velkor::content {
namespace {

using engine::GameObject;
using engine::RectDef;
using engine::TextAnchor;
using engine::Vec2;
using namespace panel_style;
using Controls = engine::Ref<gameplay_ui::GameplayControls>;
using GC = gameplay_ui::GameplayControls;

// The usual backdrop colour with its alpha forced to 1, so the options panel underneath does not
// show through.
constexpr engine::Color kOpaqueBackdrop{kBackdrop.r, kBackdrop.g, kBackdrop.b, 1.0f};
constexpr float kStickX = 260.0f;  // each stick picture's distance from the panel's middle
constexpr float kStickY = 40.0f;
constexpr float kRingSize = 220.0f;
constexpr float kKnobSize = 96.0f;

// Offsets count from the middle of whichever parent the widget is given, with y growing upwards:
// the knob's 0, 0 is the middle of its ring, not of the panel.
RectDef In(float x, float y, float width, float height) {
    return RectDef::At({0.5f, 0.5f}, {x, y}, {width, height});
}

// The ring of one stick and its knob, the picture that moves.
engine::Image& StickPicture(engine::Scene& scene, GameObject& panel, const char* base,
                            const char* knob, float x) {
    GameObject& ring = engine::CreateImage(scene, panel, base, In(x, kStickY, kRingSize, kRingSize),
                                           "ring", kDimText)
                           .Object();
    // A child of the ring, so its position is relative to the ring and 0, 0 is the stick at rest.
    engine::Image& picture =
        engine::CreateImage(scene, ring, knob, In(0.0f, 0.0f, kKnobSize, kKnobSize), "stick_knob");
    picture.SetRaycastTarget(false);
    return picture;
}

// One result row under a stick: its caption, and the label the calibration writes.
engine::Ref<engine::Text> ResultRow(engine::Scene& scene, GameObject& panel, const char* name,
                                    std::string_view caption, float x, float y) {
    std::string captionName{name};
    // Swaps the last four characters, so "CalibrateLeftHorizontalText" gives
    // "CalibrateLeftHorizontalCaption". The name must end in "Text"; one shorter than four
    // characters would make the position wrap round and replace throw.
    captionName.replace(captionName.size() - 4, 4, "Caption");
    engine::CreateText(scene, panel, captionName, In(x - 95.0f, y, 170.0f, 40.0f), caption, 24,
                       TextAnchor::MiddleRight, kDimText);
    // The caption covers x - 180 to x - 10 and the value x - 5 to x + 205. For the right stick at
    // 260 that ends at 465, inside the panel's half width of 520.
    engine::Text& value = engine::CreateText(scene, panel, name, In(x + 100.0f, y, 210.0f, 40.0f),
                                             "-", 24, TextAnchor::MiddleLeft, kText);
    value.SetBestFit(true, 14);
    return &value;
}

std::function<void()> Bind(const Controls& controls, void (GC::*handler)()) {
    // Copies the Ref, since the caller's is a local of BuildCalibrationPanel; a press does nothing
    // once the controls are gone.
    return [controls, handler] {
        if (auto* c = controls.Get()) (c->*handler)();
    };
}

}  // namespace

void BuildCalibrationPanel(engine::Scene& scene) {
    GameObject* internal = scene.Find("Internal");
    if (!internal) return;
    auto& calibrate = internal->AddComponent<controls::JoystickCalibrate>();

    engine::Canvas& canvas = engine::CreateCanvas(scene, "CanvasCalibrate", kCalibratePanelOrder);
    GameObject& layer = canvas.Object();
    // Created before the panel so that it lies behind it. It stays a raycast target, which is how
    // it stops presses from reaching the layers below.
    engine::CreateImage(scene, layer, "DimCalibrate", RectDef::Fill(), "",
                        {0.0f, 0.0f, 0.0f, 0.55f});
    GameObject& panel =
        Backdrop(scene, layer, "PanelCalibrate", In(0.0f, 0.0f, 1040.0f, 640.0f), kOpaqueBackdrop)
            .Object();

    engine::CreateText(scene, panel, "CalibrateTitleText", In(0.0f, 262.0f, 700.0f, 60.0f),
                       "Controller calibration", 34, TextAnchor::MiddleCenter, kDimText);
    engine::Text& prompt = engine::CreateText(
        scene, panel, "CalibrateInstructionText", In(0.0f, 190.0f, 900.0f, 64.0f),
        "Press Start, then push each stick the way it shows", 36, TextAnchor::MiddleCenter, kGold);
    prompt.SetBestFit(true, 18);
    calibrate.instructionText = &prompt;

    calibrate.controllerLeftImage =
        &StickPicture(scene, panel, "ControllerLeftBase", "ControllerLeftImage", -kStickX);
    calibrate.controllerRightImage =
        &StickPicture(scene, panel, "ControllerRightBase", "ControllerRightImage", kStickX);

    // 40 - 110 - 36 = -106: 36 below the ring's lower edge. The second row follows at -146 and the
    // names in use at -188, so all of them move with the stick pictures.
    const float rowY = kStickY - kRingSize / 2.0f - 36.0f;
    calibrate.joystickLeftHorizontalText =
        ResultRow(scene, panel, "CalibrateLeftHorizontalText", "Left/right", -kStickX, rowY);
    calibrate.joystickLeftVerticalText =
        ResultRow(scene, panel, "CalibrateLeftVerticalText", "Up/down", -kStickX, rowY - 40.0f);
    calibrate.joystickRightHorizontalText =
        ResultRow(scene, panel, "CalibrateRightHorizontalText", "Left/right", kStickX, rowY);
    calibrate.joystickRightVerticalText =
        ResultRow(scene, panel, "CalibrateRightVerticalText", "Up/down", kStickX, rowY - 40.0f);

    // The names the controls fly with now, under each stick's results: what a new run replaces.
    struct InUse {
        // The column's middle, the same offset as its stick's ring.
        float x;
        const char* horizontal;
        const char* vertical;
    };
    for (const InUse& column :
         {InUse{-kStickX, "JoystickLeftHorizontalText", "JoystickLeftVerticalText"},
          InUse{kStickX, "JoystickRightHorizontalText", "JoystickRightVerticalText"}}) {
        // These labels reach down to -203 and the start button's top is at -206. The inner labels
        // overlap the button sideways, so this narrow gap is what keeps them apart.
        const float y = rowY - 82.0f;
        engine::CreateText(scene, panel, "InUseCaption", In(column.x - 175.0f, y, 110.0f, 30.0f),
                           "In use:", 18, TextAnchor::MiddleRight, kDimText);
        // The offsets place two labels of 150 side by side, x - 110 to x + 40 and x + 50 to x +
        // 200, to the right of the caption, which ends at x - 120.
        for (const auto& [name, dx] :
             {std::pair{column.horizontal, -35.0f}, std::pair{column.vertical, 125.0f}})
            engine::CreateText(scene, panel, name, In(column.x + dx, y, 150.0f, 30.0f), "", 18,
                               TextAnchor::MiddleLeft, kDimText)
                .SetBestFit(true, 12);
    }

    // The gameplay controls on "Internal" start a run, and abandon it as they hide the panel.
    const Controls gameplay = internal->GetComponent<GC>();
    engine::WidgetStyle start;
    start.face = kHighlight;
    start.fontSize = 32;
    engine::Button& startButton =
        engine::CreateButton(scene, panel, "ButtonStartCalibrate", In(0.0f, -250.0f, 280.0f, 88.0f),
                             "Start", Bind(gameplay, &GC::OnStartCalibrateClick), start);
    IconButton(scene, panel, "ButtonCloseCalibrate", In(460.0f, 262.0f, kThumb, kThumb), "cross",
               Bind(gameplay, &GC::OnCancelCalibrateClick));

    // Start is the only first choice given, so the keys begin there and not on the close button.
    MakeNavigable(layer, {&startButton});
    // Hidden last, once the whole layer is built; it is the layer that is switched, so the dimming
    // goes with the panel.
    flight::ShowCanvas(&layer, false);
}

}  // namespace velkor::content
