#pragma once
// The racing components on a built gameplay scene: the gate behaviour on every gate, the path
// arrow, the race-progress display the session refreshes, and the tracks' development overlay
// (CheckTracks, off).

#include "engine/scene/scene.h"

namespace velkor::content {

void WireRace(engine::Scene& scene);

}  // namespace velkor::content
