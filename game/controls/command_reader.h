#pragma once
// From this frame's input to the eight command values, a part of the controls: the input of the
// chosen type (the touches on the sticks, four named controller axes, or the flight keys) selects
// commands with raw strengths (input_mapping.h), and the response mapping shapes them
// (response_mapping.h).
//
//   Read                   one frame: the eight values to send, every one off for an unknown
//                          input type or inactive controls
//   Flags, Knobs           what the frame selected, and where its touches put the knobs
//   InputTypeTakingOver    on a machine without a touch screen, the input type a flight key or a
//                          controller stick asks for
//
// It reuses its own state frame after frame and never allocates.

#include <optional>
#include <span>
#include <string_view>

#include "engine/input/input.h"
#include "game/controls/input_mapping.h"
#include "game/controls/response_mapping.h"
#include "game/controls/stick_layout.h"
#include "game/core/shared_types.h"

namespace velkor::controls {

// The controls' choices a frame is read by (the controls' fields of the same names).
struct InputChoice {
    int inputType = 0;           // 0 touch sticks, 1 controller axes, 2 keys
    int controlsMode = 0;        // stick mode 1 or 2
    bool controlsActive = true;  // false: nothing is selected
    // The controller axes: the left stick's vertical and horizontal, the right stick's
    // horizontal and vertical.
    std::string_view axisVerticalName, axisHorizontalName, mouseXName, mouseYName;
};

class CommandReader {
public:
    // `stickTouches` are the touches that belong to the sticks (TouchOwnership); `geometry` the
    // sticks' squares. Without input nothing is selected.
    FlightCommands Read(const engine::Input* input, std::span<const engine::Touch> stickTouches,
                        const StickGeometry& geometry, const InputChoice& choice);
    const FlaggedCommands& Flags() const { return flags_; }
    const KnobPlacement& Knobs() const { return knobs_; }

private:
    FlaggedCommands flags_;
    KnobPlacement knobs_;
};

// A flight key that went down this frame asks for the keys, a controller stick pushed past half
// way for the controller; nothing when the machine has a touch screen, or when the input type
// asked for is the one in use.
std::optional<int> InputTypeTakingOver(const engine::Input& input, const InputChoice& choice);

}  // namespace velkor::controls
