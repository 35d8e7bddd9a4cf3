#pragma once
// The options panel of a gameplay scene, over everything but the loading cover, and the button
// on the fold-out row that opens it:
//
//   "CanvasButtons"          "ButtonProperties" (the gear), beside restart
//   "CanvasDroneProperties"  UpdateProperties (the sliders' values, live while open);
//                            "PanelDroneProperties" holding the page buttons "ButtonControls"
//                            ("TextControls") and "ButtonGraphics" ("TextGraphics"), the close
//                            button "ButtonCloseProperties" and the two pages:
//     "CanvasControls"       "UpSlider", "DownSlider", "MovementSlider", "YawSlider" with their
//                            headers and values, "ButtonDefault", "ButtonMode1"/"ButtonMode2"
//                            ("Mode1Text"/"Mode2Text"), "ButtonBottomPosition"/
//                            "ButtonMiddlePosition" ("BottomPositionText"/"MiddlePositionText"),
//                            "ButtonControlImage" (sim or arcade sticks), "InputTypeDropdown",
//                            "CalibrateButton" ("CalibrateText")
//     "CanvasGraphics"       "AmbientToggle", "BloomToggle", "DepthOfFieldToggle",
//                            "MotionBlurToggle", "GrainToggle", "GraphicGraphicsDropdown",
//                            "GraphicDetailsDropdown"
//
// Everything starts hidden. The sensitivity sliders run from kMinSensitivity to
// kMaxSensitivity: a sensitivity scales how fast a command's push builds up, so 0.1 is a
// sluggish drone, 2 one that reacts at once, and the first run's 0.8 sits a little below the
// middle.

#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "game/gameplay_ui/gameplay_controls.h"

namespace velkor::content {

inline constexpr float kMinSensitivity = 0.1f;
inline constexpr float kMaxSensitivity = 2.0f;
inline constexpr int kOptionsPanelOrder = 20;  // above the completion, pause and fail panels

// Builds the panel and the row's button, bound to `controls`; the row is "CanvasButtons" of the
// HUD (skipped when the scene has none).
void BuildOptionsPanel(engine::Scene& scene,
                       const engine::Ref<gameplay_ui::GameplayControls>& controls);

}  // namespace velkor::content
