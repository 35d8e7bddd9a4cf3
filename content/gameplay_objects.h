#pragma once
// The objects of a gameplay scene that the game's code finds by name or tag, besides the world:
//
//   "RenderSettings"        sun, ambient light and fog of the map
//   "Main Camera"           tag "MainCamera": the chase camera (a FreeCamera until a session
//                           is wired in); carries the "Arrow" (tag "Arrow") ahead of the view
//   "Cam2"                  tag "Cam2": the on-board camera, off until chosen
//   "EndCamera"             the end-screen camera, off until a panel shows
//   "ParticleSpark", "ParticleSmoke", "ParticleExplosion"   tagged as named, under "Effects"
//   "DroneRotors"           the rotor sound's object
//   "GameManager", "Internal"                               the managers' objects
//   "Canvas", "CanvasSuccess", "CanvasPause", "CanvasFail"  the interface layers
//   "LoadingUzsklanda" (loading cover) with "LoadingText"
//
// Waiting for engine modules (each spot is marked "Waits for" in gameplay_objects.cpp): the
// cameras' post-processing volumes and sound listeners, the particle systems, the rotor sound
// source and the "Sounds" clips, and the canvases' components.

#include "content/map_definition.h"
#include "content/track_layout.h"
#include "engine/scene/scene.h"

namespace velkor::content {

void BuildGameplayObjects(engine::Scene& scene, const MapDefinition& map,
                          const TrackLayout& firstTrack, Vec3 apron);

}  // namespace velkor::content
