#pragma once
// Turning a flyer level towards a point: the player's drone at the race start, the rivals
// towards their next gate.

#include "engine/base/math.h"

namespace velkor::racing {

// The rotation that looks level (world up as up) from `from` towards `target`, reached from
// `current` by the share 240 × frameTime of the way (all of it at frame times of 1/240 s or
// more). A target straight above or below, or at `from` itself, gives no level direction and
// keeps `current`.
engine::Quat RotateTowards(const engine::Quat& current, const engine::Vec3& from,
                           const engine::Vec3& target, float frameTime);

inline constexpr float kTurnRate = 240.0f;  // share of the turn per second of frame

}  // namespace velkor::racing
