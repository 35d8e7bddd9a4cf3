#pragma once
// The options panel's input-type choice, on the drop-down's own object ("InputTypeDropdown"):
// when the chosen option changes, ValueChange applies it to the sticks (Controls of
// "GameManager") and stores it, and shows the calibrate button only for controller axes.
//
// Nothing changes before the first-run quality calibration has finished (that run flies with
// the input it started with), and a value that names no input type is ignored: storing it
// would leave the player with no controls at all in every later session.

#include "engine/scene/component.h"

namespace velkor::controls {

class SetOptionInput final : public engine::Component {
public:
    // Bound to the drop-down's change: 0 touch sticks, 1 controller axes, 2 keyboard keys.
    void ValueChange();

    // The calibrate button of the options panel: its image and button, and its text.
    static constexpr const char* kCalibrateButton = "CalibrateButton";
    static constexpr const char* kCalibrateText = "CalibrateText";
};

}  // namespace velkor::controls
