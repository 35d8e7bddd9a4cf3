#pragma once
// The ten tracks of a map as scene objects:
//   "Trasa" + t         (tag "Trasa")         container of the track's gates and line
//   "Track" t "Checkpoint" c (tag "Taikinys") gate c: numbered gate mesh, box trigger over the
//                                             opening, right axis along the flight, up horizontal
//   "TrackLine" + t     (tag "trackLine")     the course drawn from gate to gate
//   "Nusileidimas" + t  (tag "Nusileidimas")  the track's landing pad, beyond the last gate
// (Trasa: track, Taikinys: target or gate, Nusileidimas: landing.)

#include <array>

#include "content/maps/terrain.h"
#include "content/maps/track_layout.h"
#include "engine/scene/scene.h"

namespace velkor::content {

// The gate's trigger volume, in the gate's own axes: deep along the flight (x) so that a rival
// moving nearly 3 units per physics step cannot step over it, and as wide as the opening.
inline constexpr Vec3 kGateTriggerSize{6.0f, 16.0f, 16.0f};
inline constexpr float kGateRadius = 9.0f;  // centre of the ring's tube, metres

// Where the landing pad of a track stands on the ground: past the last gate, off to the side.
Vec3 LandingPadPosition(const TrackLayout& gates, const HeightMap& ground);
inline constexpr float kLandingPadRadius = 8.0f;

void BuildTracks(engine::Scene& scene, const std::array<TrackLayout, kTracksPerMap>& layouts,
                 const HeightMap& ground);

}  // namespace velkor::content
