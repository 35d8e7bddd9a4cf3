#pragma once
// The controller calibration panel of a gameplay scene, over the options panel it is opened
// from, and the calibration itself on "Internal":
//
//   "CanvasCalibrate"               hidden at start (canvas, scaler and raycaster off)
//     "DimCalibrate"                the dimmed screen, which keeps presses off what lies below
//     "PanelCalibrate"              the backdrop, holding:
//       "CalibrateTitleText"        the panel's title
//       "CalibrateInstructionText"  the prompt of the step that waits
//       "ControllerLeftBase", "ControllerRightBase"   the two sticks' rings, each holding its
//                                   knob "ControllerLeftImage" / "ControllerRightImage", which
//                                   the calibration pushes the way the player should push
//       "CalibrateLeftHorizontalText", "CalibrateLeftVerticalText",
//       "CalibrateRightHorizontalText", "CalibrateRightVerticalText"   the axis each step found,
//                                   under captions named as they are with "Caption" for "Text"
//       "JoystickLeftHorizontalText", "JoystickLeftVerticalText",
//       "JoystickRightHorizontalText", "JoystickRightVerticalText"   the names the sticks fly
//                                   with now ("In use:"), which the sticks fill from the store
//       "ButtonStartCalibrate"      starts a run
//       "ButtonCloseCalibrate"      abandons a run and hides the panel
//   "Internal"                      JoystickCalibrate, given the texts and pictures above; the
//                                   buttons call its GameplayControls (built before the panel)
//

#include "engine/scene/scene.h"

namespace velkor::content {

inline constexpr int kCalibratePanelOrder = 25;  // above the options panel, under the loading cover

// Needs "Internal" (the panel is not built without it) with its GameplayControls.
void BuildCalibrationPanel(engine::Scene& scene);

}  // namespace velkor::content
