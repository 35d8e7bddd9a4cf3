#pragma once
// The racing components on a built gameplay scene: the gate behaviour on every gate, the path
// arrow, and the race-progress display the session refreshes.

#include "engine/scene/scene.h"

namespace velkor::content {

void WireRace(engine::Scene& scene);

}  // namespace velkor::content
