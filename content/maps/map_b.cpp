// Map B (gameplay scene 1): rolling farmland under a warm afternoon sun, corn fields, woods in
// patches, two villages and a small town with silos, water towers and a few turbines.

#include "content/maps/map_definition.h"

namespace velkor::content {
namespace {

// The ten courses, easiest first: longer gaps, harder turns and bigger climbs as they go.
constexpr std::array<TrackDefinition, 10> kTracks{{
    //  seed  start              heading spacing turn  altitude climb clearance
    {201, {-600.0f, -700.0f}, 45.0f, 200.0f, 8.0f, 55.0f, 0.0f, 40.0f},
    {202, {800.0f, -900.0f}, -20.0f, 220.0f, 12.0f, 55.0f, 6.0f, 40.0f},
    {203, {-1300.0f, 100.0f}, 90.0f, 245.0f, 16.0f, 65.0f, 14.0f, 40.0f},
    {204, {500.0f, 1100.0f}, 180.0f, 270.0f, 20.0f, 65.0f, 22.0f, 40.0f},
    {205, {-1000.0f, -1200.0f}, 30.0f, 295.0f, 25.0f, 75.0f, 32.0f, 40.0f},
    {206, {1400.0f, -100.0f}, -90.0f, 320.0f, 30.0f, 75.0f, 42.0f, 40.0f},
    {207, {-200.0f, 1400.0f}, 170.0f, 345.0f, 36.0f, 85.0f, 52.0f, 40.0f},
    {208, {1300.0f, 1000.0f}, -140.0f, 370.0f, 42.0f, 85.0f, 62.0f, 40.0f},
    {209, {-1500.0f, 700.0f}, 120.0f, 395.0f, 50.0f, 95.0f, 78.0f, 40.0f},
    {210, {0.0f, -1550.0f}, 10.0f, 420.0f, 58.0f, 95.0f, 95.0f, 40.0f},
}};

}  // namespace

// Sets the farmland's own values, including the rock and corn colours that the other map leaves at
// their defaults. The apron and the water bodies have to come before the terrain, because its
// levelled areas are made from them.
MapDefinition MapB() {
    MapDefinition map;
    map.name = "MapB";
    map.apron = {60.0f, -20.0f};

    WaterDefinition& water = map.water;
    water.bodies = {
        {{-900.0f, -200.0f}, 150.0f, 14.0f, 14, 0.2f},
        {{700.0f, 600.0f}, 120.0f, 12.0f, 12, 0.2f},
    };
    water.surface = {0.20f, 0.45f, 0.55f, 1.0f};
    water.simple = {0.24f, 0.46f, 0.55f, 1.0f};

    TerrainDefinition& t = map.terrain;
    t.seed = 0xB0B0u;
    t.baseHeight = 30.0f;
    // The amplitudes total 131 m, about a third of the alpine map's 386 m, which gives the low,
    // rolling shape.
    t.layers = {{1600.0f, 90.0f}, {600.0f, 34.0f}, {200.0f, 7.0f}};
    t.patchWavelength = 180.0f;
    t.patchStrength = 0.2f;
    t.rimHeight = 140.0f;
    t.rimWidth = 650.0f;
    // The three areas after the apron are the grounds of the two villages and the town. Their
    // centres repeat those of the House and ApartmentBlock groups below, so move both together;
    // otherwise the buildings land on rough ground, where many sites fail the flatness test.
    t.levelled = {{map.apron, 70.0f, 140.0f, 0.0f, true},
                  {{-500.0f, 500.0f}, 160.0f, 200.0f, 0.0f, true},
                  {{900.0f, -500.0f}, 140.0f, 200.0f, 0.0f, true},
                  {{300.0f, -1100.0f}, 200.0f, 200.0f, 0.0f, true}};
    // One basin per lake, appended after the building grounds and so applied after them.
    for (const WaterBody& lake : water.bodies)
        t.levelled.push_back(Basin(lake));
    t.colorBands = {{0.0f, {0.34f, 0.56f, 0.24f, 1.0f}},
                    {35.0f, {0.45f, 0.60f, 0.27f, 1.0f}},
                    {70.0f, {0.56f, 0.60f, 0.32f, 1.0f}},
                    {120.0f, {0.52f, 0.52f, 0.40f, 1.0f}},
                    {170.0f, {0.60f, 0.58f, 0.52f, 1.0f}}};
    t.rockColor = {0.55f, 0.50f, 0.42f, 1.0f};

    engine::SceneSettings& light = map.atmosphere.lighting;
    map.atmosphere.sky = {0.60f, 0.74f, 0.90f, 1.0f};
    // The sun stands lower than on the alpine map, at about 40 degrees, and shines from the
    // opposite side along x.
    light.sun.direction = engine::Normalized(Vec3{-0.55f, -0.6f, 0.45f});
    light.sun.color = {1.0f, 0.92f, 0.78f, 1.0f};
    light.ambient = {0.40f, 0.40f, 0.44f, 1.0f};
    // Full fog at 880 m covers the cameras' default far limit of 900 m; raising the fog's end past
    // that would show the ground being cut off.
    light.fog = {true, {0.82f, 0.83f, 0.82f, 1.0f}, 250.0f, 880.0f};

    VegetationDefinition& v = map.vegetation;
    v.seed = 0xB2u;
    v.treeCount = 2000;
    v.forestWavelength = 450.0f;
    // Forest grows only where the patch noise exceeds 0.62, above the default 0.5, so the woods
    // stay in separate patches.
    v.forestThreshold = 0.62f;
    v.treeLine = 160.0f;
    v.cornFields = 45;
    // A field covers 9600 square metres, so 45 of them come to about 43 hectares.
    v.cornFieldSize = {120.0f, 80.0f};
    v.extraPlants = 80;
    v.spruce = {0.14f, 0.34f, 0.16f, 1.0f};
    v.corn = {0.80f, 0.74f, 0.30f, 1.0f};

    ObstacleDefinition& o = map.obstacles;
    o.seed = 0xB3u;
    // The town and villages come first, while their small circles are still free; the scattered
    // kinds then fit around them. Some houses may stand up to 220 m out, past the 160 m that is
    // fully level, on the blended edge.
    o.groups = {
        {ObstacleKind::ApartmentBlock, 7, {300.0f, -1100.0f}, 200.0f},
        {ObstacleKind::House, 24, {-500.0f, 500.0f}, 220.0f},
        {ObstacleKind::House, 20, {900.0f, -500.0f}, 200.0f},
        {ObstacleKind::Barn, 14, {0.0f, 0.0f}, 0.0f},
        {ObstacleKind::Silo, 10, {0.0f, 0.0f}, 0.0f},
        {ObstacleKind::WaterTower, 3, {0.0f, 0.0f}, 0.0f},
        {ObstacleKind::WindTurbine, 6, {-1100.0f, 1100.0f}, 500.0f},
        {ObstacleKind::RadioMast, 3, {0.0f, 0.0f}, 0.0f},
        {ObstacleKind::Rock, 12, {0.0f, 0.0f}, 0.0f},
    };

    map.tracks.tracks = kTracks;
    // The rim begins at 2560 - 650 = 1910 m from the centre, so gates kept within 1800 m do not
    // meet it.
    map.tracks.keepInside = 1800.0f;
    return map;
}

}  // namespace velkor::content
