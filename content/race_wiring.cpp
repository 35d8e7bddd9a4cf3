/*
 * Provides WireRace, which takes a scene and leaves it unchanged.
 */
#include "content/race_wiring.h"

namespace velkor::content {

void WireRace(engine::Scene& scene) {
    (void)scene;
}

}  // namespace velkor::content
