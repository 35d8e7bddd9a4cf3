/*
 * Gathers a frame's commands with their raw strengths, then shapes them into the values for the
 * drone. The input readers fill FlaggedCommands through Flag, and MapResponse passes each
 * surviving entry through ShapeStrength.
 */
#include "game/controls/response_mapping.h"

namespace velkor::controls {

bool FlaggedCommands::Flag(FlightCommand c, float raw) {
    const int i = static_cast<int>(c);
    // The first strength stands, even if a later one is greater; false tells the caller that its
    // input wasn't used.
    if (flagged[i]) return false;
    flagged[i] = true;
    strength[i] = raw;
    return true;
}

bool FlaggedCommands::AnyMovement() const {
    return IsFlagged(FlightCommand::Forward) || IsFlagged(FlightCommand::Back) ||
           IsFlagged(FlightCommand::Left) || IsFlagged(FlightCommand::Right);
}

bool FlaggedCommands::AnyClimbOrYaw() const {
    return IsFlagged(FlightCommand::Climb) || IsFlagged(FlightCommand::Descend) ||
           IsFlagged(FlightCommand::YawLeft) || IsFlagged(FlightCommand::YawRight);
}

float ShapeStrength(FlightCommand command, float raw) {
    if (!(raw >= kDeadZone)) return kCommandOff;  // also catches NaN
    // Tested before the offsets, so a yaw at this level gives 1 and not raw - 0.2.
    if (raw >= kFullAt) return 1.0f;
    switch (command) {
        case FlightCommand::Climb:
            return raw + 0.4f;
        case FlightCommand::YawLeft:
        case FlightCommand::YawRight:
            return raw - 0.2f;
        default:
            return raw + 0.2f;
    }
}

FlightCommands MapResponse(const FlaggedCommands& input, bool controlsActive) {
    FlightCommands out;  // every command off
    if (!controlsActive) return out;
    for (int i = 0; i < kFlightCommandCount; ++i) {
        const auto command = static_cast<FlightCommand>(i);
        if (!input.IsFlagged(command)) continue;
        // The flag decides, not the strength: Forward beats Back however weak it is, as Left beats
        // Right below. Climb and Descend have no such rule, nor do the two yaws.
        if (command == FlightCommand::Back && input.IsFlagged(FlightCommand::Forward)) continue;
        if (command == FlightCommand::Right && input.IsFlagged(FlightCommand::Left)) continue;
        out[command] = ShapeStrength(command, input.Strength(command));
    }
    return out;
}

}  // namespace velkor::controls
