/*
 * Turns one frame's input into flight commands and works out when another input type should take
 * over. Read lets the chosen type's reader flag commands and, for touches, place the knobs; the
 * response mapping then shapes the flags. InputTypeTakingOver only names a type and changes
 * nothing, so the caller must apply it before the next Read.
 */
#include "game/controls/command_reader.h"

#include <cmath>

namespace velkor::controls {

FlightCommands CommandReader::Read(const engine::Input* input,
                                   std::span<const engine::Touch> stickTouches,
                                   const StickGeometry& geometry, const InputChoice& choice) {
    // Cleared before the input is tested, so a frame without input keeps nothing of the one
    // before.
    flags_.Clear();
    knobs_ = KnobPlacement{};
    if (input) {
        const int mode = choice.controlsMode;
        const bool active = choice.controlsActive;
        switch (choice.inputType) {
            case static_cast<int>(InputType::TouchSticks):
                ReadTouches(stickTouches, geometry, mode, active, flags_, knobs_);
                break;
            case static_cast<int>(InputType::ControllerAxes): {
                const AxisValues axes{
                    input->Axis(choice.axisVerticalName), input->Axis(choice.axisHorizontalName),
                    input->Axis(choice.mouseXName), input->Axis(choice.mouseYName)};
                ReadAxes(axes, mode, active, flags_);
                break;
            }
            case static_cast<int>(InputType::KeyboardKeys):
                ReadKeys(*input, mode, active, flags_);
                break;
            default:
                break;  // an unknown input type selects nothing
        }
    }
    return MapResponse(flags_, choice.controlsActive);
}

std::optional<int> InputTypeTakingOver(const engine::Input& input, const InputChoice& choice) {
    if (input.TouchScreenPresent()) return std::nullopt;
    int wanted = choice.inputType;
    // Keys come first: a key going down wins over a stick pushed in the same frame.
    if (AnyFlightKeyWentDown(input)) {
        wanted = static_cast<int>(InputType::KeyboardKeys);
    } else {
        // Compared with the absolute value, so -0.6 counts as pushed and exactly 0.5 does not.
        constexpr float kPushed = 0.5f;  // past any worn stick's drift
        for (const std::string_view axis : {choice.axisVerticalName, choice.axisHorizontalName,
                                            choice.mouseXName, choice.mouseYName})
            if (std::fabs(input.Axis(axis)) > kPushed)
                wanted = static_cast<int>(InputType::ControllerAxes);
    }
    if (wanted == choice.inputType) return std::nullopt;
    return wanted;
}

}  // namespace velkor::controls
