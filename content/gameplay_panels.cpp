/*
 * Puts the gameplay screens, and the components behind their buttons, onto a scene whose named
 * objects already exist. BuildGameplayPanels finds "GameManager" and "Internal", adds the
 * components, fills the canvases it finds by name and then calls the builders of the other panels.
 * A press on a button made here runs through the closure from Bind to a method of the
 * GameplayControls on "Internal".
 */
#include "content/gameplay_panels.h"

#include "content/calibration_panel.h"
#include "content/completion_panel.h"
#include "content/gameplay_translate_wiring.h"
#include "content/options_panel.h"
#include "content/panel_style.h"
#include "engine/ui/widgets.h"
#include "game/flight/session_cameras.h"
#include "game/gameplay_ui/complete_text_animation.h"
#include "game/gameplay_ui/gameplay_controls.h"
#include "game/gameplay_ui/scale_animation.h"

namespace velkor::content {
namespace {

using engine::RectDef;
using engine::TextAnchor;
using engine::Vec2;
using namespace panel_style;

using Controls = engine::Ref<gameplay_ui::GameplayControls>;
using Handler = void (gameplay_ui::GameplayControls::*)();

// A press handler that calls `handler` of the controls while they exist.
std::function<void()> Bind(const Controls& controls, Handler handler) {
    // Captures a copy of the Ref: the parameter refers to a local of BuildGameplayPanels that is
    // gone by the first press. The target is looked up again on each press.
    return [controls, handler] {
        if (auto* c = controls.Get()) (c->*handler)();
    };
}

// Top right, under the gold: the row folds out to the left of the camera and pause buttons, in
// the arrow's place, away from the right stick's square.
RectDef TopRight(float x) {
    return RectDef::At({1.0f, 1.0f}, {x, -96.0f}, Vec2{kThumb});
}

void HudButtons(engine::Scene& scene, engine::GameObject& hud, const Controls& controls) {
    using GC = gameplay_ui::GameplayControls;
    IconButton(scene, hud, "ButtonPause", TopRight(-20.0f), "pause",
               Bind(controls, &GC::OnPauseClick));
    IconButton(scene, hud, "ButtonCamera", TopRight(-128.0f), "camera",
               Bind(controls, &GC::OnCameraClick));
    IconButton(scene, hud, "MenuArrowDownButton", TopRight(-236.0f), "arrow_down",
               Bind(controls, &GC::OnButtonArrowDownClick));

    // A canvas of its own inside the HUD: it hides with the HUD and folds out on its own.
    engine::GameObject& row = scene.CreateObject("CanvasButtons", &hud);
    // Stretched over the HUD, so that TopRight measures from the same corner for the row's buttons
    // as for the HUD's own.
    row.AddComponent<engine::RectTransform>().Stretch();
    row.AddComponent<engine::Canvas>();
    row.AddComponent<engine::CanvasScaler>();
    row.AddComponent<engine::InputRaycaster>();
    // Same offset as "MenuArrowDownButton", so the two arrows share one spot; move them together.
    // The offsets step by 108: -20, -128, -236, -344.
    IconButton(scene, row, "MenuArrowUpButton", TopRight(-236.0f), "arrow_up",
               Bind(controls, &GC::OnButtonArrowUpClick));
    IconButton(scene, row, "ButtonRestart", TopRight(-344.0f), "restart",
               Bind(controls, &GC::OnRestartClick));
    // Comes after the canvas, scaler and raycaster are on the row, as those are what hiding turns
    // off.
    flight::ShowCanvas(&row, false);
}

void PausePanel(engine::Scene& scene, engine::GameObject& canvas, const Controls& controls) {
    using GC = gameplay_ui::GameplayControls;
    engine::GameObject& panel =
        Backdrop(scene, canvas, "PanelPause",
                 RectDef::At({0.5f, 0.5f}, {0.0f, -30.0f}, {640.0f, 320.0f}))
            .Object();
    engine::CreateText(scene, panel, "TextQuit",
                       RectDef::At({0.5f, 0.5f}, {0.0f, 70.0f}, {580.0f, 110.0f}), "", 40,
                       TextAnchor::MiddleCenter, kText)
        .SetBestFit(true, 18);
    // The answers' middles are 260 apart and each is 200 wide, which leaves a gap of 60 between
    // them.
    IconButton(scene, panel, "ButtonQuitNo",
               RectDef::At({0.5f, 0.5f}, {-130.0f, -70.0f}, {200.0f, 104.0f}), "cross",
               Bind(controls, &GC::OnQuitNoClick));
    IconButton(scene, panel, "ButtonQuitYes",
               RectDef::At({0.5f, 0.5f}, {130.0f, -70.0f}, {200.0f, 104.0f}), "check",
               Bind(controls, &GC::OnQuitYesClick), kHighlight);
}

}  // namespace

void BuildGameplayPanels(engine::Scene& scene) {
    engine::GameObject* manager = scene.Find("GameManager");
    engine::GameObject* internal = scene.Find("Internal");
    // Without both objects nothing at all is built, so BuildGameplayObjects has to run on the
    // scene first.
    if (!manager || !internal) return;

    auto& controls = internal->AddComponent<gameplay_ui::GameplayControls>();
    controls.appUrl = kStorePage;
    // This second GameplayControls gets only its appUrl here; the buttons are bound to the one on
    // "Internal".
    manager->AddComponent<gameplay_ui::GameplayControls>().appUrl = kStorePage;
    auto& completion = manager->AddComponent<gameplay_ui::CompleteTextAnimation>();
    // The same constants that completion_panel.cpp uses for the double claim's look, so the two
    // stay in step.
    completion.revwardedVideoSprite = kVideoReadySprite;
    completion.disabledVideoSprite = kVideoMissingSprite;
    auto& pulse = manager->AddComponent<gameplay_ui::ScaleAnimation>();

    const Controls bound = &controls;
    // Each canvas is optional: a missing one skips its own panel and the rest are still built.
    if (engine::GameObject* hud = scene.Find("Canvas")) HudButtons(scene, *hud, bound);
    if (engine::GameObject* success = scene.Find("CanvasSuccess"))
        BuildCompletionPanel(scene, *success, bound, &pulse);
    if (engine::GameObject* pause = scene.Find("CanvasPause")) PausePanel(scene, *pause, bound);
    BuildOptionsPanel(scene, bound);
    // Has to follow the adding of the controls above, because it fetches GameplayControls from
    // "Internal" itself.
    BuildCalibrationPanel(scene);
    AddGameplayTranslate(scene);
}

}  // namespace velkor::content
