#pragma once
// Lakes: the detailed water "Water" (mesh, the water-rendering component and the trigger volume a
// drone crashes into) and the simple water "waterSimple" drawn instead at lower detail.

#include <array>

#include "content/maps/map_definition.h"
#include "content/maps/site_plan.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

namespace velkor::content {

// The water-rendering component of the detailed water: the surface glints as small waves pass,
// by stepping through a ring of prepared tints (no allocation while it runs). The detail levels
// switch it with the water's mesh. A reflective water shader replaces it once the renderer has one.
class WaterShimmer : public engine::Component {
public:
    static constexpr int kPhases = 12;
    explicit WaterShimmer(const engine::Color& surface);
    void Update() override;

    float period = 3.0f;  // seconds for one swell of the glint [3]

private:
    std::array<engine::SharedMaterial, kPhases> phases_;
};

// The height a lake's surface settles at on this ground.
float WaterLevel(const WaterBody& lake, const HeightMap& ground);

void BuildWater(engine::Scene& scene, const WaterDefinition& water, SitePlan& plan);

}  // namespace velkor::content
