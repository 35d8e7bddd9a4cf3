#pragma once
// The gameplay screens on a built gameplay scene, and the components behind their buttons:
//
//   "Canvas" (the HUD)   "ButtonPause", "ButtonCamera" and "MenuArrowDownButton", top right;
//                        "CanvasButtons", the fold-out row in the arrow's place: its
//                        "MenuArrowUpButton" and "ButtonRestart" (hidden until folded out)
//   "CanvasSuccess"      the completion panel and the rate prompt (completion_panel.h)
//   "CanvasPause"        "PanelPause" holding "TextPaused", "TextQuit", "ButtonQuitNo" (labelled
//                        "TextResume") and "ButtonQuitYes" ("TextPauseQuit")
//   "CanvasFail"         "PanelFail" holding "TextFailTitle" (a crash) or "TextCrash" (the
//                        battery), "ButtonFailRestart" ("TextFailRestart") and "ButtonFailMenu"
//                        ("TextFailMenu")
//   "Internal"           GameplayControls (every button's handler)
//   "GameManager"        GameplayControls, CompleteTextAnimation, ScaleAnimation, GameplayTranslate
//                        (the texts of the stored language)

#include "engine/scene/scene.h"

namespace velkor::content {

// The game's store page, opened by the rate prompt's yes.
inline constexpr std::string_view kStorePage = "https://velkor.example/store";

void BuildGameplayPanels(engine::Scene& scene);

}  // namespace velkor::content
