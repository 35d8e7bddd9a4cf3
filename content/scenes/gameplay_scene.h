#pragma once
// A whole gameplay scene from a map definition, in the order things claim their ground: apron,
// terrain, tracks (whose lines everything else keeps clear of), water, obstacles, plants, drones,
// then the cameras, effects, managers and interface layers with the HUD. The session's components
// come separately (session_wiring.h).

#include "content/maps/map_definition.h"
#include "engine/scene/scene.h"

namespace velkor::content {

void BuildGameplayScene(engine::Scene& scene, const MapDefinition& map);

}  // namespace velkor::content
