#pragma once
// From what the input selected this frame to the eight values the flight model takes.
//
//   FlaggedCommands   which commands this frame's input selected, each with its raw strength
//   ShapeStrength     one command's curve: a dead zone below 0.2, a lift, full from 0.8
//   MapResponse       all eight, with the pair rules (forward over back, left over right)
//
// The player's four sensitivities are not applied here; the flight model applies them.

#include <array>

#include "game/core/shared_types.h"

namespace velkor::controls {

struct FlaggedCommands {
    std::array<bool, kFlightCommandCount> flagged{};
    std::array<float, kFlightCommandCount> strength{};  // raw, for flagged commands only

    bool IsFlagged(FlightCommand c) const { return flagged[static_cast<int>(c)]; }
    float Strength(FlightCommand c) const { return strength[static_cast<int>(c)]; }
    // The first flag of a command in a frame counts; later ones change nothing. True when this
    // call flagged it.
    bool Flag(FlightCommand c, float raw);
    void Clear() { *this = FlaggedCommands{}; }
    // Any of forward, back, left, right (the movement stick's commands).
    bool AnyMovement() const;
    // Any of climb, descend, yaw left, yaw right (the other stick's).
    bool AnyClimbOrYaw() const;
};

inline constexpr float kDeadZone = 0.2f;  // below it a flagged command stays off
inline constexpr float kFullAt = 0.8f;    // from it a command is on at 1

// Below 0.2: off (−1). From 0.8: 1. Between: r + 0.2 for forward, back, left, right and
// descend; r + 0.4 for climb; r − 0.2 for the two yaw commands. A raw strength that is not a
// number is off.
float ShapeStrength(FlightCommand command, float raw);

// The eight values in the flight model's order. A command is on only when it is flagged, the
// controls are active, and (for back and right) the other of its pair is not flagged; forward
// and left win even when their own strength is in the dead zone.
FlightCommands MapResponse(const FlaggedCommands& input, bool controlsActive);

}  // namespace velkor::controls
