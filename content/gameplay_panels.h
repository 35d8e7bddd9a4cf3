#pragma once
// The gameplay screens on a built gameplay scene: the completion panel, the pause panel with its
// quit question, the rate prompt, the fold-out button row, and the components behind their
// buttons.

#include "engine/scene/scene.h"

namespace velkor::content {

void BuildGameplayPanels(engine::Scene& scene);

}  // namespace velkor::content
