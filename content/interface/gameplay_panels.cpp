#include "content/interface/gameplay_panels.h"

#include "content/interface/calibration_panel.h"
#include "content/interface/completion_panel.h"
#include "content/interface/options_panel.h"
#include "content/interface/panel_style.h"
#include "content/scenes/gameplay_translate_wiring.h"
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
    row.AddComponent<engine::RectTransform>().Stretch();
    row.AddComponent<engine::Canvas>();
    row.AddComponent<engine::CanvasScaler>();
    row.AddComponent<engine::InputRaycaster>();
    IconButton(scene, row, "MenuArrowUpButton", TopRight(-236.0f), "arrow_up",
               Bind(controls, &GC::OnButtonArrowUpClick));
    IconButton(scene, row, "ButtonRestart", TopRight(-344.0f), "restart",
               Bind(controls, &GC::OnRestartClick));
    flight::ShowCanvas(&row, false);
}

// The quit question reads as a pause: the view dimmed, "Paused" over the question, and answers
// that say what they do (resume flies on, quit leaves for the menu).
void PausePanel(engine::Scene& scene, engine::GameObject& canvas, const Controls& controls) {
    using GC = gameplay_ui::GameplayControls;
    engine::CreateImage(scene, canvas, "DimPause", RectDef::Fill(), "", kDim)
        .SetRaycastTarget(false);
    engine::GameObject& panel = Backdrop(scene, canvas, "PanelPause",
                                         RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {680.0f, 380.0f}))
                                    .Object();
    engine::CreateText(scene, panel, "TextPaused",
                       RectDef::At({0.5f, 0.5f}, {0.0f, 120.0f}, {600.0f, 80.0f}), "", 56,
                       TextAnchor::MiddleCenter, kGold)
        .SetBestFit(true, 24);
    engine::CreateText(scene, panel, "TextQuit",
                       RectDef::At({0.5f, 0.5f}, {0.0f, 30.0f}, {600.0f, 80.0f}), "", 34,
                       TextAnchor::MiddleCenter, kDimText)
        .SetBestFit(true, 18);
    const Vec2 answer{280.0f, 104.0f};
    engine::Button& resume = LabelledButton(
        scene, panel, "ButtonQuitNo", RectDef::At({0.5f, 0.5f}, {-150.0f, -105.0f}, answer), "play",
        "TextResume", "", Bind(controls, &GC::OnQuitNoClick), kHighlight);
    LabelledButton(scene, panel, "ButtonQuitYes",
                   RectDef::At({0.5f, 0.5f}, {150.0f, -105.0f}, answer), "home", "TextPauseQuit",
                   "", Bind(controls, &GC::OnQuitYesClick));
    MakeNavigable(canvas, {&resume});  // Enter flies on, as the back key does
}

// After a crash: why (the crash, or the battery's message in the same place) and the two ways on,
// the same race again or the menu.
void FailPanel(engine::Scene& scene, engine::GameObject& canvas, const Controls& controls) {
    using GC = gameplay_ui::GameplayControls;
    engine::GameObject& panel = Backdrop(scene, canvas, "PanelFail",
                                         RectDef::At({0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 320.0f}))
                                    .Object();
    const RectDef reason = RectDef::At({0.5f, 0.5f}, {0.0f, 70.0f}, {660.0f, 90.0f});
    engine::CreateText(scene, panel, "TextFailTitle", reason, "", 56, TextAnchor::MiddleCenter,
                       kGold)
        .SetBestFit(true, 24);
    // The battery's message (the text table puts it there) shows where the crash's title would.
    engine::CreateText(scene, panel, "TextCrash", reason, "", 48, TextAnchor::MiddleCenter, kGold)
        .SetBestFit(true, 24);
    const Vec2 answer{280.0f, 104.0f};
    engine::Button& restart = LabelledButton(
        scene, panel, "ButtonFailRestart", RectDef::At({0.5f, 0.5f}, {-150.0f, -70.0f}, answer),
        "restart", "TextFailRestart", "", Bind(controls, &GC::OnRestartClick), kHighlight);
    LabelledButton(scene, panel, "ButtonFailMenu",
                   RectDef::At({0.5f, 0.5f}, {150.0f, -70.0f}, answer), "home", "TextFailMenu", "",
                   Bind(controls, &GC::OnQuitYesClick));
    MakeNavigable(canvas, {&restart});  // Enter flies the same race again
}

}  // namespace

void BuildGameplayPanels(engine::Scene& scene) {
    engine::GameObject* manager = scene.Find("GameManager");
    engine::GameObject* internal = scene.Find("Internal");
    if (!manager || !internal) return;

    auto& controls = internal->AddComponent<gameplay_ui::GameplayControls>();
    controls.appUrl = kStorePage;
    manager->AddComponent<gameplay_ui::GameplayControls>().appUrl = kStorePage;
    auto& completion = manager->AddComponent<gameplay_ui::CompleteTextAnimation>();
    completion.revwardedVideoSprite = kVideoReadySprite;
    completion.disabledVideoSprite = kVideoMissingSprite;
    auto& pulse = manager->AddComponent<gameplay_ui::ScaleAnimation>();

    const Controls bound = &controls;
    if (engine::GameObject* hud = scene.Find("Canvas")) HudButtons(scene, *hud, bound);
    if (engine::GameObject* success = scene.Find("CanvasSuccess"))
        BuildCompletionPanel(scene, *success, bound, &pulse);
    if (engine::GameObject* pause = scene.Find("CanvasPause")) PausePanel(scene, *pause, bound);
    if (engine::GameObject* fail = scene.Find("CanvasFail")) FailPanel(scene, *fail, bound);
    BuildOptionsPanel(scene, bound);
    BuildCalibrationPanel(scene);
    AddGameplayTranslate(scene);
}

}  // namespace velkor::content
