#include "game/racing/path_arrow_manager.h"

#include "engine/scene/transform.h"

namespace velkor::racing {

void PathArrowManager::Update() {
    if (!arrowEnabled) return;
    engine::Transform& transform = GetTransform();
    const engine::Vec3 toward = arrowLookAt - transform.Position();
    // At its target the arrow has nowhere to point and keeps its heading.
    if (engine::Magnitude(toward) < 1e-4f) return;
    transform.SetRotation(engine::LookRotation(engine::Normalized(toward), engine::kUp));
}

}  // namespace velkor::racing
