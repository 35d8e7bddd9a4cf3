/*
 * Drops the height from the direction to the target, builds the level look rotation and slerps
 * towards it by a clamped share of the turn.
 */
#include "game/racing/rotate_towards.h"

#include <algorithm>
#include <cmath>

namespace velkor::racing {

engine::Quat RotateTowards(const engine::Quat& current, const engine::Vec3& from,
                           const engine::Vec3& target, float frameTime) {
    const engine::Vec3 toward = target - from;
    const engine::Vec3 level{toward.x, 0.0f, toward.z};
    const float length = std::sqrt(level.x * level.x + level.z * level.z);
    // Negated so that a NaN length also keeps the current rotation.
    if (!(length > 1e-6f)) return current;
    const engine::Quat wanted = engine::LookRotation(level / length, engine::kUp);
    // At 1/480 s the share is 240 / 480 = 0.5.
    const float share =
        std::isfinite(frameTime) ? std::clamp(kTurnRate * frameTime, 0.0f, 1.0f) : 0.0f;
    return engine::Slerp(current, wanted, share);
}

}  // namespace velkor::racing
