/*
 * Populates a scene from a map definition. One height map and one site plan are made first and
 * handed to the builders in turn, so the order of the calls matters: the track lines, apron and
 * landing pads are claimed before any builder that takes the plan runs.
 */
#include "content/scenes/gameplay_scene.h"

#include "content/art/drone_materials.h"
#include "content/drones/drones.h"
#include "content/interface/hud.h"
#include "content/maps/obstacles.h"
#include "content/maps/site_plan.h"
#include "content/maps/terrain.h"
#include "content/maps/track_layout.h"
#include "content/maps/tracks.h"
#include "content/maps/vegetation.h"
#include "content/maps/water.h"
#include "content/scenes/gameplay_objects.h"

namespace velkor::content {

void BuildGameplayScene(engine::Scene& scene, const MapDefinition& map) {
    const HeightMap ground(map.terrain);
    const auto layouts = LayOutTracks(map.tracks, ground);
    SitePlan plan(ground, RivalLines(layouts));
    plan.Take(map.apron, 60.0f);
    // The rivals are created high above this spot before they are moved behind gate 1.
    plan.Take({100.0f, 50.0f}, 80.0f);
    // The plan works on the ground plane, so a pad's x and z are claimed and its height is
    // dropped.
    for (const TrackLayout& gates : layouts) {
        const Vec3 pad = LandingPadPosition(gates, ground);
        plan.Take({pad.x, pad.z}, 12.0f);
    }

    BuildTerrain(scene, map.terrain, ground);
    BuildTracks(scene, layouts, ground);
    BuildWater(scene, map.water, plan);
    BuildObstacles(scene, map.obstacles, plan);
    BuildVegetation(scene, map.vegetation, plan, map.apron);

    // The running game's library; a scene built without one (a test) gets its own.
    engine::MaterialLibrary own;
    // The fallback is declared outside the branch so the pointer is still good when BuildDrones
    // uses it.
    engine::MaterialLibrary* materials = scene.Platform().Materials();
    if (!materials) {
        RegisterDroneMaterials(own);
        materials = &own;
    }
    BuildDrones(scene, plan, map.apron, *materials);
    // The map's apron is a 2D point whose y is the world's z; the height comes from the ground
    // there. layouts must not be empty, since its first entry is read next.
    const Vec3 apron{map.apron.x, ground.Height(map.apron.x, map.apron.y), map.apron.y};
    BuildGameplayObjects(scene, map, layouts[0], apron);
    BuildHud(scene);
}

}  // namespace velkor::content
