#pragma once
// What is already standing on a map while its generators place things: the ground, the lines the
// rivals fly (kept clear of anything tall) and the footprints taken so far (apron, lakes, pads,
// buildings), so that nothing is built into anything else.

#include <vector>

#include "content/maps/terrain.h"
#include "content/maps/track_layout.h"

namespace velkor::content {

struct Footprint {
    Vec2 centre{0.0f};
    float radius = 0.0f;
};

class SitePlan {
public:
    SitePlan(const HeightMap& ground, std::vector<Segment> lines)
        : ground_(ground), lines_(std::move(lines)) {}

    const HeightMap& Ground() const { return ground_; }
    const std::vector<Segment>& Lines() const { return lines_; }

    // Free of every footprint taken, with `gap` to spare.
    bool IsFree(Vec2 centre, float radius, float gap = 0.0f) const;
    void Take(Vec2 centre, float radius) { taken_.push_back({centre, radius}); }
    // An upright body of `radius` from the ground at `centre` up to `top` stays `margin` away from
    // every rival line.
    bool ClearOfLines(Vec2 centre, float radius, float top, float margin) const;

private:
    const HeightMap& ground_;
    std::vector<Segment> lines_;
    std::vector<Footprint> taken_;
};

}  // namespace velkor::content
