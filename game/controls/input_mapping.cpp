/*
 * Turns one frame's touches, controller axes or keys into flagged flight commands, using constant
 * tables that list each command once per mode. The three readers share no state: each checks the
 * switch and the mode, looks commands up and calls Flag on the caller's FlaggedCommands. The first
 * flag of a command stands, so the order of touches and of table rows decides between rivals. Dead
 * zone, curve and opposing commands are left to MapResponse.
 */
#include "game/controls/input_mapping.h"

#include <array>
#include <cmath>

namespace velkor::controls {
namespace {

using engine::Key;
using engine::Vec2;
using FC = FlightCommand;

constexpr bool IsMode(int mode) {
    return IsStickMode(mode);
}

// By StickTriangle: TakeOff, Land, LeftRot, RightRot, Up, Down, Left, Right.
constexpr std::array<FC, kStickTriangleCount> kTouchMode1{
    FC::Climb, FC::Descend, FC::YawLeft, FC::YawRight, FC::Forward, FC::Back, FC::Left, FC::Right,
};
constexpr std::array<FC, kStickTriangleCount> kTouchMode2{
    FC::Forward, FC::Back, FC::Left, FC::Right, FC::Climb, FC::Descend, FC::YawLeft, FC::YawRight,
};

// By StickAxis, negative then positive.
struct AxisPair {
    FC negative, positive;
};
// The two vertical axes run opposite ways. In mode 1 a negative Vertical is Back while a negative
// RightY is Climb; in mode 2 they are Descend and Forward.
constexpr std::array<AxisPair, 4> kAxesMode1{{
    {FC::Back, FC::Forward},
    {FC::Left, FC::Right},
    {FC::YawLeft, FC::YawRight},
    {FC::Climb, FC::Descend},
}};
constexpr std::array<AxisPair, 4> kAxesMode2{{
    {FC::Descend, FC::Climb},
    {FC::YawLeft, FC::YawRight},
    {FC::Left, FC::Right},
    {FC::Forward, FC::Back},
}};

struct KeyRow {
    Key key;
    FC mode1, mode2;
};
// All three key functions read this table, so a row added here both flies the drone and counts in
// AnyFlightKeyWentDown.
constexpr std::array<KeyRow, 8> kKeys{{
    {Key::W, FC::Forward, FC::Climb},
    {Key::S, FC::Back, FC::Descend},
    {Key::A, FC::Left, FC::YawLeft},
    {Key::D, FC::Right, FC::YawRight},
    {Key::Up, FC::Climb, FC::Forward},
    {Key::Down, FC::Descend, FC::Back},
    {Key::Left, FC::YawLeft, FC::Left},
    {Key::Right, FC::YawRight, FC::Right},
}};

// The pairs a touch is tried against, in order.
constexpr std::array<std::array<StickTriangle, 2>, 4> kTouchPairs{{
    {StickTriangle::Land, StickTriangle::TakeOff},
    {StickTriangle::LeftRot, StickTriangle::RightRot},
    {StickTriangle::Up, StickTriangle::Down},
    {StickTriangle::Right, StickTriangle::Left},
}};

// True when the touch took this triangle.
bool TryTriangle(const StickGeometry& g, StickTriangle t, int mode, Vec2 point,
                 FlaggedCommands& out, KnobPlacement& knobs) {
    const Triangle& tri = g.Of(t);
    if (!IsPointInTri(point, tri.p1, tri.p2, tri.p3)) return false;
    // The dereference relies on ReadTouches having checked the mode; for another mode the lookup
    // is empty.
    const FC command = *TouchCommand(t, mode);
    // A command flagged earlier refuses the touch before the knob is moved, so a second finger in
    // the same triangle doesn't drag the knob away.
    if (!out.Flag(command, RawStrength(g, t, point))) return false;
    (IsLeftStick(t) ? knobs.left : knobs.right) = point;
    return true;
}

void FlagAxis(StickAxis axis, float value, int mode, FlaggedCommands& out) {
    // NaN needs its own test: it isn't equal to 0, and as it isn't above 0 either it would flag
    // the negative command.
    if (value == 0.0f || std::isnan(value)) return;
    // In mode 1 a Vertical of -0.6 flags Back with strength 0.6.
    out.Flag(*AxisCommand(axis, value > 0.0f, mode), std::fabs(value));
}

}  // namespace

std::optional<FlightCommand> TouchCommand(StickTriangle triangle, int mode) {
    const int i = static_cast<int>(triangle);
    if (i < 0 || i >= kStickTriangleCount || !IsMode(mode)) return std::nullopt;
    return (mode == 1 ? kTouchMode1 : kTouchMode2)[static_cast<std::size_t>(i)];
}

void ReadTouches(std::span<const engine::Touch> touches, const StickGeometry& geometry, int mode,
                 bool controlsActive, FlaggedCommands& out, KnobPlacement& knobs) {
    if (!controlsActive || !IsMode(mode) || !geometry.HasArea()) return;
    for (const engine::Touch& touch : touches) {
        // A match doesn't end the search: a touch that also lies in a triangle of another pair
        // flags that command too, such as climb with yaw.
        for (const auto& pair : kTouchPairs) {
            if (!TryTriangle(geometry, pair[0], mode, touch.position, out, knobs))
                TryTriangle(geometry, pair[1], mode, touch.position, out, knobs);
        }
    }
}

std::optional<FlightCommand> AxisCommand(StickAxis axis, bool positive, int mode) {
    const int i = static_cast<int>(axis);
    if (i < 0 || i >= 4 || !IsMode(mode)) return std::nullopt;
    const AxisPair& pair = (mode == 1 ? kAxesMode1 : kAxesMode2)[static_cast<std::size_t>(i)];
    return positive ? pair.positive : pair.negative;
}

void ReadAxes(const AxisValues& values, int mode, bool controlsActive, FlaggedCommands& out) {
    if (!controlsActive || !IsMode(mode)) return;
    FlagAxis(StickAxis::Vertical, values.vertical, mode, out);
    FlagAxis(StickAxis::Horizontal, values.horizontal, mode, out);
    FlagAxis(StickAxis::RightX, values.rightX, mode, out);
    FlagAxis(StickAxis::RightY, values.rightY, mode, out);
}

std::optional<FlightCommand> KeyCommand(engine::Key key, int mode) {
    if (!IsMode(mode)) return std::nullopt;
    for (const KeyRow& row : kKeys)
        if (row.key == key) return mode == 1 ? row.mode1 : row.mode2;
    return std::nullopt;
}

void ReadKeys(const engine::Input& input, int mode, bool controlsActive, FlaggedCommands& out) {
    if (!controlsActive || !IsMode(mode)) return;
    // Opposite keys held together are both flagged; MapResponse settles forward against back and
    // left against right.
    for (const KeyRow& row : kKeys)
        if (input.KeyHeld(row.key)) out.Flag(mode == 1 ? row.mode1 : row.mode2, 1.0f);
}

// Needs neither a mode nor active controls, as it asks only whether a key of the table was
// pressed.
bool AnyFlightKeyWentDown(const engine::Input& input) {
    for (const KeyRow& row : kKeys)
        if (input.KeyWentDown(row.key)) return true;
    return false;
}

}  // namespace velkor::controls
