// Map A (gameplay scene 2): high alpine valleys with lakes, dark spruce forest climbing to bare
// rock and snow, a wind farm on the eastern ridges and a small village by the water.

#include "content/maps/map_definition.h"

namespace velkor::content {
namespace {

// The ten courses, easiest first: longer gaps, harder turns and bigger climbs as they go.
constexpr std::array<TrackDefinition, 10> kTracks{{
    //  seed  start              heading spacing turn  altitude climb clearance
    {101, {-300.0f, -900.0f}, 20.0f, 200.0f, 8.0f, 60.0f, 0.0f, 40.0f},
    {102, {900.0f, -700.0f}, -40.0f, 220.0f, 12.0f, 60.0f, 5.0f, 40.0f},
    {103, {-1200.0f, 300.0f}, 100.0f, 245.0f, 16.0f, 70.0f, 12.0f, 40.0f},
    {104, {600.0f, 900.0f}, 200.0f, 270.0f, 20.0f, 70.0f, 20.0f, 40.0f},
    {105, {-800.0f, -1300.0f}, 60.0f, 295.0f, 25.0f, 80.0f, 30.0f, 40.0f},
    {106, {1300.0f, 200.0f}, -100.0f, 320.0f, 30.0f, 80.0f, 40.0f, 40.0f},
    {107, {-400.0f, 1300.0f}, 150.0f, 345.0f, 36.0f, 90.0f, 50.0f, 40.0f},
    {108, {1200.0f, -1200.0f}, -30.0f, 370.0f, 42.0f, 90.0f, 60.0f, 40.0f},
    {109, {-1500.0f, -300.0f}, 80.0f, 395.0f, 50.0f, 100.0f, 75.0f, 40.0f},
    {110, {200.0f, -1500.0f}, 0.0f, 420.0f, 58.0f, 100.0f, 90.0f, 40.0f},
}};

}  // namespace

// Fills in what is particular to this map; fields left alone keep their defaults, such as 129
// height samples 40 m apart. The apron and the lakes must be set before the terrain, which copies
// them into its levelled areas.
MapDefinition MapA() {
    MapDefinition map;
    map.name = "MapA";
    map.apron = {60.0f, -20.0f};

    WaterDefinition& water = map.water;
    // The village of the obstacle groups lies about 495 m from the first lake's centre, so its 260
    // m surface ends some 235 m away, give or take the wobble.
    water.bodies = {
        {{-700.0f, 500.0f}, 260.0f, 30.0f, 16, 0.15f},
        {{650.0f, 350.0f}, 170.0f, 22.0f, 14, 0.18f},
        {{-200.0f, -1500.0f}, 200.0f, 25.0f, 14, 0.15f},
    };
    water.surface = {0.16f, 0.40f, 0.58f, 1.0f};
    water.simple = {0.20f, 0.42f, 0.58f, 1.0f};

    TerrainDefinition& t = map.terrain;
    t.seed = 0xA11CEu;
    t.baseHeight = 70.0f;
    // The amplitudes add up to 386 m, the widest spread the summed noise can have before levelling
    // and the rim.
    t.layers = {{1800.0f, 230.0f}, {700.0f, 120.0f}, {260.0f, 30.0f}, {90.0f, 6.0f}};
    t.patchWavelength = 260.0f;
    t.patchStrength = 0.12f;
    t.rimHeight = 260.0f;
    t.rimWidth = 700.0f;
    // Relative with height 0 keeps the apron at the ground height of its own centre. It is flat
    // for 70 m and fades out by 210 m.
    t.levelled = {{map.apron, 70.0f, 140.0f, 0.0f, true}};
    // Basins go in after the apron, and areas are applied in that order.
    for (const WaterBody& lake : water.bodies)
        t.levelled.push_back(Basin(lake));
    t.colorBands = {{0.0f, {0.28f, 0.46f, 0.22f, 1.0f}},   {70.0f, {0.30f, 0.52f, 0.24f, 1.0f}},
                    {140.0f, {0.40f, 0.52f, 0.28f, 1.0f}}, {190.0f, {0.50f, 0.50f, 0.44f, 1.0f}},
                    {240.0f, {0.58f, 0.57f, 0.55f, 1.0f}}, {280.0f, {0.95f, 0.96f, 0.98f, 1.0f}}};

    engine::SceneSettings& light = map.atmosphere.lighting;
    map.atmosphere.sky = {0.52f, 0.70f, 0.92f, 1.0f};
    // Negative y sends the light downwards, here at about 48 degrees to the ground.
    light.sun.direction = engine::Normalized(Vec3{0.45f, -0.75f, 0.5f});
    light.sun.color = {1.0f, 0.97f, 0.90f, 1.0f};
    light.ambient = {0.36f, 0.40f, 0.48f, 1.0f};
    // The fog ends at 880 m, inside the default 900 m camera range, so the far clipping edge stays
    // hidden.
    light.fog = {true, {0.70f, 0.79f, 0.90f, 1.0f}, 250.0f, 880.0f};

    VegetationDefinition& v = map.vegetation;
    v.seed = 0xA2u;
    v.treeCount = 3500;
    v.forestWavelength = 650.0f;
    v.forestThreshold = 0.40f;
    v.treeLine = 210.0f;
    v.cornFields = 10;
    v.cornFieldSize = {100.0f, 64.0f};
    v.extraPlants = 80;
    v.spruce = {0.10f, 0.30f, 0.15f, 1.0f};

    ObstacleDefinition& o = map.obstacles;
    o.seed = 0xA3u;
    // Groups are placed in this order, each taking ground from those after it. Radius 0 scatters a
    // group over the whole map.
    o.groups = {
        {ObstacleKind::WindTurbine, 14, {1100.0f, -300.0f}, 650.0f},
        {ObstacleKind::RadioMast, 4, {0.0f, 0.0f}, 0.0f},
        {ObstacleKind::Rock, 45, {0.0f, 0.0f}, 0.0f},
        {ObstacleKind::House, 16, {-350.0f, 150.0f}, 260.0f},
        {ObstacleKind::Barn, 3, {-350.0f, 150.0f}, 320.0f},
        {ObstacleKind::WaterTower, 1, {-350.0f, 150.0f}, 200.0f},
    };

    map.tracks.tracks = kTracks;
    // The terrain reaches 2560 m from the centre and its rim begins 700 m before that, at 1860 m,
    // so the gates stay off the rising edge.
    map.tracks.keepInside = 1800.0f;
    return map;
}

}  // namespace velkor::content
