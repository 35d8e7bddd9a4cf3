/*
 * Gives every lake two surfaces at one height and with one outline, so swapping the detailed water
 * for the simple one does not move the shore. BuildWater reads the level from the plan's ground,
 * which must therefore have its final shape by then. WaterShimmer animates the detailed surface by
 * changing which ready-made material its renderer points to.
 */
#include "content/maps/water.h"

#include <cmath>

#include "content/art/mesh_tools.h"
#include "content/maps/noise.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"

namespace velkor::content {
namespace {

// Corners are relative to the lake's centre. With a radius of 100 and a wobble of 0.1 each lies
// between 90 and 110 units out.
std::vector<Vec2> Outline(const WaterBody& lake, std::uint32_t seed) {
    Scatter wobble(seed);
    std::vector<Vec2> points;
    for (int k = 0; k < lake.sides; ++k) {
        const float angle =
            2.0f * engine::kPi * static_cast<float>(k) / static_cast<float>(lake.sides);
        const float r = lake.radius * (1.0f + lake.wobble * wobble.Range(-1.0f, 1.0f));
        points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return points;
}

}  // namespace

// Both radii stay inside the 0.9 ring that WaterLevel samples.
LevelledArea Basin(const WaterBody& lake) {
    return {lake.centre, lake.radius * 0.55f, lake.radius * 0.75f, -lake.depth, true};
}

// The phases trace one sine swell: phase 3 is the peak, with tint 1.12 and glossiness 0.95, and
// phase 9 the trough, with 1.0 and 0.6.
WaterShimmer::WaterShimmer(const engine::Color& surface) {
    for (int k = 0; k < kPhases; ++k) {
        const float wave = 0.5f + 0.5f * std::sin(2.0f * engine::kPi * static_cast<float>(k) /
                                                  static_cast<float>(kPhases));
        engine::Material look;
        look.name = "Water/lake";
        const float lift = 1.0f + 0.12f * wave;
        look.baseColor = {surface.r * lift, surface.g * lift, surface.b * lift, 1.0f};
        look.glossiness = 0.6f + 0.35f * wave;
        phases_[static_cast<std::size_t>(k)] = std::make_shared<const engine::Material>(look);
    }
}

void WaterShimmer::Update() {
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    const float t = engine::Repeat(Platform().GetTime().SinceStart(), period) / period;
    // With a period of 3 each phase lasts 0.25 seconds, so 4.1 seconds gives phase 4. The
    // remainder keeps the index in range should rounding bring t up to 1.
    const int phase = static_cast<int>(t * kPhases) % kPhases;
    renderer->material = phases_[static_cast<std::size_t>(phase)];
}

float WaterLevel(const WaterBody& lake, const HeightMap& ground) {
    float lowest = 1e9f;
    for (int k = 0; k < 32; ++k) {
        const float angle = 2.0f * engine::kPi * static_cast<float>(k) / 32.0f;
        const Vec2 p = lake.centre + Vec2{std::cos(angle), std::sin(angle)} * (lake.radius * 0.9f);
        lowest = std::min(lowest, ground.Height(p.x, p.y));
    }
    const float floor = ground.Height(lake.centre.x, lake.centre.y);
    // Half a unit under the lowest shore sample, but at least 2 above the floor: a shore of 4 over
    // a floor of -6 gives 3.5, a shore of -5 gives -4.
    return std::max(lowest - 0.5f, floor + 2.0f);
}

void BuildWater(engine::Scene& scene, const WaterDefinition& water, SitePlan& plan) {
    int number = 0;
    for (const WaterBody& lake : water.bodies) {
        ++number;
        const float level = WaterLevel(lake, plan.Ground());
        // The seed follows the lake's place in the list, so reordering the bodies changes their
        // shorelines.
        const std::vector<Vec2> outline = Outline(lake, 977u + static_cast<std::uint32_t>(number));
        const Vec3 centre{lake.centre.x, level, lake.centre.y};
        const float reach = lake.radius * (1.0f + lake.wobble);

        engine::GameObject& surface = scene.CreateObject("Water");
        surface.SetTag("Water");
        surface.GetTransform().SetPosition(centre);
        surface.AddComponent<engine::MeshRenderer>().mesh =
            engine::Share(MakeFlatPolygon(outline, 0.0f, {1.0f, 1.0f, 1.0f, 1.0f}));
        surface.AddComponent<WaterShimmer>(water.surface);
        // Touching the surface is a crash: the volume starts just above it.
        auto& volume = surface.AddComponent<engine::BoxCollider>(
            Vec3{2.0f * reach, water.crashDepth, 2.0f * reach});
        // With a crash depth of 4 the box spans -3.7 to 0.3 around the surface.
        volume.center = {0.0f, 0.3f - water.crashDepth * 0.5f, 0.0f};
        volume.isTrigger = true;

        engine::GameObject& simple = scene.CreateObject("WaterSimple");
        simple.SetTag("waterSimple");
        simple.GetTransform().SetPosition(centre);
        auto& flat = simple.AddComponent<engine::MeshRenderer>();
        flat.mesh = engine::Share(MakeFlatPolygon(outline, 0.0f, water.simple));
        // Drawn only at the detail levels that hide the detailed water.
        flat.SetEnabled(false);

        plan.Take(lake.centre, reach);
    }
}

}  // namespace velkor::content
