#pragma once
// Keeps its object a fixed offset from the player's drone (the object tagged "Player") in the
// world's axes, whatever the drone's tilt and heading: the path arrow floats above the drone, in
// sight of the chase and the on-board cameras alike.

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace velkor::content {

class FollowPlayer final : public engine::Component {
public:
    void LateUpdate() override;

    engine::Vec3 offset{0.0f, 0.9f, 0.0f};

private:
    engine::ObjectRef player_;
};

}  // namespace velkor::content
