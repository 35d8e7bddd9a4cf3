/*
 * Multiplies speed by frame time: at 1000 degrees per second, a 0.02 second frame turns the object
 * 20 degrees.
 */
#include "game/flight/rotate_rotor.h"

#include "engine/scene/services.h"
#include "engine/scene/transform.h"

namespace velkor::flight {

void RotateRotor::Update() {
    if (!rotationEnabled) return;
    const float degrees = rotationSpeed * Platform().GetTime().DeltaTime();
    GetTransform().Rotate(engine::kForward, ccw ? -degrees : degrees, engine::Space::Self);
}

}  // namespace velkor::flight
