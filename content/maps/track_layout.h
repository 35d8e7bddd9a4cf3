#pragma once
// Where the gates of a track stand: the course is steered gate by gate from its start, kept
// inside the map, lifted above the ground along every line between gates and held below the
// ceiling. Pure data, so tests and the obstacle placer can read the courses before any scene
// object exists.

#include <array>
#include <vector>

#include "content/maps/map_definition.h"
#include "content/maps/terrain.h"
#include "engine/base/math.h"

namespace velkor::content {

inline constexpr int kGatesPerTrack = 20;
inline constexpr int kTracksPerMap = 10;

struct GatePlacement {
    Vec3 position{0.0f};   // centre of the opening
    Vec3 direction{0.0f};  // unit direction of flight through the gate
    // The gate's rotation: its right (x) axis along `direction`, its up (y) axis horizontal.
    engine::Quat Rotation() const;
};

using TrackLayout = std::array<GatePlacement, kGatesPerTrack>;

TrackLayout LayOutTrack(const TrackDefinition& track, const TracksDefinition& all,
                        const HeightMap& ground);
std::array<TrackLayout, kTracksPerMap> LayOutTracks(const TracksDefinition& tracks,
                                                    const HeightMap& ground);

// A straight piece of a course that must stay clear: the line a rival flies.
struct Segment {
    Vec3 a{0.0f};
    Vec3 b{0.0f};
};
// Every gate-to-gate line of every track, each shifted one unit either way along world z (the
// points the two rivals aim at), plus the rivals' and the player's starting runs to gate 1.
std::vector<Segment> RivalLines(const std::array<TrackLayout, kTracksPerMap>& layouts);

// The shortest distance between two segments.
float SegmentDistance(const Segment& s, const Segment& t);

}  // namespace velkor::content
