#pragma once
// The objects of a gameplay scene that the game's code finds by name or tag, besides the world:
//
//   "RenderSettings"        sun, ambient light and fog of the map
//   "Main Camera"           tag "MainCamera": the chase camera, with its post-processing volume
//                           and the sound listener (a FreeCamera until a session is wired in);
//                           carries the "Arrow" (tag "Arrow") ahead of the view
//   "Cam2"                  tag "Cam2": the on-board camera, its volume and listener; off
//   "EndCamera"             the end-screen camera, off until a panel shows
//   "ParticleSpark", "ParticleSmoke", "ParticleExplosion"   particle systems, tagged as named
//   "DroneRotors"           the rotors' looping hum ("Sounds/rotor")
//   "GameManager", "Internal"                               the managers' objects
//   "Canvas", "CanvasSuccess", "CanvasPause", "CanvasFail"  the interface layers (the panels
//                           start hidden; their contents come with the gameplay screens)
//   "LoadingUzsklanda" (loading cover) with "LoadingText", on the top layer "LoadingLayer"

#include "content/maps/map_definition.h"
#include "content/maps/track_layout.h"
#include "engine/scene/scene.h"

namespace velkor::content {

void BuildGameplayObjects(engine::Scene& scene, const MapDefinition& map,
                          const TrackLayout& firstTrack, Vec3 apron);

}  // namespace velkor::content
