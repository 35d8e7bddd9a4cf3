#pragma once
// Which command each piece of input selects in stick mode 1 or 2, and the three readers that
// flag this frame's commands: touches on the two sticks, four named controller axes, and keys.
//
//   TouchCommand / AxisCommand / KeyCommand   the mode tables (nothing for another mode)
//   ReadTouches   touches in the platform's order; the first touch in a triangle counts
//   ReadAxes      each axis flags one command when negative, another when positive
//   ReadKeys      W A S D and the four arrows, strength 1; AnyFlightKeyWentDown
//
// The touch tables and the controller and keyboard tables of one mode number are mirror
// images: in mode 1 the left touch stick climbs and yaws, while the left controller stick and
// W A S D move forward, back and sideways; mode 2 is the other way round.
//
// With `controlsActive` false, or a mode other than 1 or 2, the readers flag nothing.

#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/input/input.h"
#include "game/controls/response_mapping.h"
#include "game/controls/stick_layout.h"
#include "game/core/shared_types.h"

namespace velkor::controls {

// --- Touch sticks ------------------------------------------------------------------------------
std::optional<FlightCommand> TouchCommand(StickTriangle triangle, int mode);

// Where this frame's touches placed the knobs (the last placement of each wins), unclamped.
struct KnobPlacement {
    std::optional<engine::Vec2> left, right;
};

// For each touch, in order, four pairs of triangles are tried: the left stick's Land then
// TakeOff, its LeftRot then RightRot, the right stick's Up then Down, its Right then Left. In a
// pair, the first triangle that holds the touch and whose command is not yet flagged takes it:
// its command is flagged with the touch's raw strength and its stick's knob goes to the touch.
void ReadTouches(std::span<const engine::Touch> touches, const StickGeometry& geometry, int mode,
                 bool controlsActive, FlaggedCommands& out, KnobPlacement& knobs);

// --- Controller axes ---------------------------------------------------------------------------
enum class StickAxis : int {
    Vertical,    // V, the left stick's vertical axis (axisVerticalName)
    Horizontal,  // H, the left stick's horizontal axis (axisHorizontalName)
    RightX,      // RX, the right stick's horizontal axis (mouseXName)
    RightY,      // RY, the right stick's vertical axis (mouseYName)
};
std::optional<FlightCommand> AxisCommand(StickAxis axis, bool positive, int mode);

struct AxisValues {
    float vertical = 0.0f, horizontal = 0.0f, rightX = 0.0f, rightY = 0.0f;  // each −1 … 1
};
// Raw strength |value|; exactly 0 (or not a number) flags nothing.
void ReadAxes(const AxisValues& values, int mode, bool controlsActive, FlaggedCommands& out);

// --- Keys --------------------------------------------------------------------------------------
// W, S, A, D, Up, Down, Left, Right; nothing for another key or mode.
std::optional<FlightCommand> KeyCommand(engine::Key key, int mode);
void ReadKeys(const engine::Input& input, int mode, bool controlsActive, FlaggedCommands& out);

// Whether one of the eight flight keys went down this frame.
bool AnyFlightKeyWentDown(const engine::Input& input);

}  // namespace velkor::controls
