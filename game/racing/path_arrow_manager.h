#pragma once
// The path arrow (the object tagged "Arrow", above the player's drone): while enabled it turns
// every frame so that its forward axis points at its target. The session aims it at the next
// gate each time one is passed.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace velkor::racing {

class PathArrowManager final : public engine::Component {
public:
    void Update() override;
    void EnableArrow() { arrowEnabled = true; }
    void DisableArrow() { arrowEnabled = false; }
    void SetTarget(const engine::Vec3& lookAt) { arrowLookAt = lookAt; }

    engine::Vec3 arrowLookAt{0.0f};
    bool arrowEnabled = true;
};

}  // namespace velkor::racing
