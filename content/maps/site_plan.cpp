/*
 * Both queries are linear scans that stop at the first conflict: circles against the footprints
 * taken, an upright segment against the rival lines.
 */
#include "content/maps/site_plan.h"

namespace velkor::content {

bool SitePlan::IsFree(Vec2 centre, float radius, float gap) const {
    for (const Footprint& f : taken_)
        if (glm::length(f.centre - centre) < f.radius + radius + gap) return false;
    return true;
}

bool SitePlan::ClearOfLines(Vec2 centre, float radius, float top, float margin) const {
    // Starting 5 units below the centre's ground height keeps the foot covered where the ground
    // falls away.
    const Segment axis{{centre.x, ground_.Height(centre.x, centre.y) - 5.0f, centre.y},
                       {centre.x, top, centre.y}};
    for (const Segment& line : lines_)
        if (SegmentDistance(axis, line) < radius + margin) return false;
    return true;
}

}  // namespace velkor::content
