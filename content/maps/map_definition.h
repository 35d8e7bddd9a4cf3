#pragma once
// A gameplay map as data: every generator of the map reads one part of this definition. Map A
// and map B are two instances (map_a.cpp, map_b.cpp); nothing about a map lives in code but here.
// Units are metres and degrees; positions on the ground are (x, z) pairs in Vec2 (y holds z).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/mesh_generators.h"
#include "engine/render/scene_settings.h"

namespace velkor::content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// --- Terrain -----------------------------------------------------------------------------------
struct NoiseLayer {
    float wavelength = 400.0f;  // metres between the layer's lattice points [400]
    float amplitude = 20.0f;    // metres from its lowest to its highest [20]
};

// An area brought to one height: the start apron, a lake's basin, a village square.
struct LevelledArea {
    Vec2 centre{0.0f};      // [origin]
    float radius = 50.0f;   // fully levelled inside, metres [50]
    float blend = 100.0f;   // width of the smooth edge outside the radius, metres [100]
    float height = 0.0f;    // metres [0]
    bool relative = false;  // height counts from the unlevelled ground at the centre [false]
};

struct TerrainDefinition {
    std::uint32_t seed = 1;
    int points = 129;         // height samples per side; (points - 1) must divide by chunks [129]
    float cellSize = 40.0f;   // metres between samples: 129 points span 5120 m [40]
    int chunksPerSide = 8;    // render pieces per side, for culling [8]
    float baseHeight = 0.0f;  // metres [0]
    std::vector<NoiseLayer> layers{};      // summed [none]
    float rimHeight = 0.0f;                // extra height reached at the map's edge, metres [0]
    float rimWidth = 600.0f;               // the rim rises over this width, metres [600]
    std::vector<LevelledArea> levelled{};  // applied in order, after the noise [none]
    std::vector<engine::HeightColor> colorBands{};  // colour by height [white]
    Color rockColor{0.45f, 0.43f, 0.40f, 1.0f};     // on slopes steeper than rockSlope [grey]
    float rockSlope = 0.82f;  // surface normal's y below which the ground shows rock [0.82]
    // Patches of lighter and darker ground (meadows, fields, scrub) over the height colours.
    float patchWavelength = 300.0f;  // metres [300]
    float patchStrength = 0.0f;      // brightness swing, 0 none ... 0.5 strong [0]
};

// --- Sky, sun and fog --------------------------------------------------------------------------
struct AtmosphereDefinition {
    Color sky{0.55f, 0.70f, 0.88f, 1.0f};  // the cameras' clear colour [pale blue]
    engine::SceneSettings lighting{};      // sun, ambient and fog (fog on for the maps)
};

// --- Water -------------------------------------------------------------------------------------
// A lake: its basin is dug into the terrain (Basin() gives the levelled area), and the surface
// settles just below the lowest point of its shore, so no edge of water hangs in the air.
struct WaterBody {
    Vec2 centre{0.0f};      // [origin]
    float radius = 150.0f;  // of the surface outline, metres [150]
    float depth = 25.0f;    // basin bottom below the unlevelled ground at the centre, metres [25]
    int sides = 14;         // outline corners [14]
    float wobble = 0.15f;   // how far the outline strays from a circle, fraction of radius [0.15]
};
LevelledArea Basin(const WaterBody& lake);

struct WaterDefinition {
    std::vector<WaterBody> bodies{};
    Color surface{0.18f, 0.42f, 0.62f, 1.0f};  // the detailed water's colour [lake blue]
    Color simple{0.22f, 0.45f, 0.60f, 1.0f};   // the simple water's colour [flat blue]
    float crashDepth = 6.0f;  // depth of the crash volume below the surface, metres [6]
};

// --- Vegetation --------------------------------------------------------------------------------
struct VegetationDefinition {
    std::uint32_t seed = 2;
    int treeCount = 1500;               // spruces placed [1500]
    float forestWavelength = 700.0f;    // size of the forest patches, metres [700]
    float forestThreshold = 0.5f;       // forest where the patch noise exceeds this, 0..1 [0.5]
    float treeLine = 220.0f;            // no trees above this height, metres [220]
    float maxSlope = 0.8f;              // no trees where the normal's y is below this [0.8]
    float tier1Share = 0.35f;           // of the trees, the share kept at low detail [0.35]
    float tier2Share = 0.35f;           // the share added at medium detail [0.35]
    int cornFields = 24;                // fields of corn [24]
    Vec2 cornFieldSize{120.0f, 80.0f};  // metres [120 x 80]
    int extraPlants = 80;               // bushes and rocks under "PapildomiAugalai" [80]
    Color spruce{0.12f, 0.32f, 0.16f, 1.0f};  // [dark green]
    Color trunk{0.35f, 0.24f, 0.14f, 1.0f};   // [brown]
    Color corn{0.78f, 0.72f, 0.28f, 1.0f};    // [ripe yellow]
    Color bush{0.25f, 0.45f, 0.18f, 1.0f};    // [green]
};

// --- Obstacles ---------------------------------------------------------------------------------
enum class ObstacleKind {
    WindTurbine,     // tall tower and a three-bladed rotor
    RadioMast,       // thin lattice-like mast with red bands
    Rock,            // boulder or crag
    House,           // small house with a pitched roof
    Barn,            // long barn
    Silo,            // pair of grain silos
    ApartmentBlock,  // tall block of flats
    WaterTower,      // tank on legs
};

struct ObstacleGroup {
    ObstacleKind kind = ObstacleKind::Rock;
    int count = 10;
    // Where they go: around `centre` within `radius` (a village), or anywhere when radius is 0.
    Vec2 centre{0.0f};
    float radius = 0.0f;
};

struct ObstacleDefinition {
    std::uint32_t seed = 3;
    std::vector<ObstacleGroup> groups{};
    float corridorMargin = 12.0f;  // kept free around every track line, metres [12]
    float spacing = 30.0f;         // least distance between two obstacles, metres [30]
};

// --- Tracks ------------------------------------------------------------------------------------
// One course of twenty gates, laid out by steering from gate to gate. Harder tracks turn harder,
// climb and dive more and are longer.
struct TrackDefinition {
    std::uint32_t seed = 4;
    Vec2 start{0.0f};         // ground position of gate 1 [origin]
    float heading = 0.0f;     // direction from gate 1 to gate 2, degrees from +z towards +x [0]
    float spacing = 200.0f;   // distance between gates, metres [200]
    float maxTurn = 15.0f;    // largest change of heading at a gate, degrees [15]
    float altitude = 70.0f;   // height of the course above the ground at gate 1, metres [70]
    float climb = 0.0f;       // the course swings up and down by this much, metres [0]
    float clearance = 40.0f;  // least height of a gate line above the ground, metres [40]
};

struct TracksDefinition {
    std::array<TrackDefinition, 10> tracks{};
    float keepInside = 2000.0f;  // gates stay within this distance of the centre, metres [2000]
    float ceiling = 360.0f;      // highest gate centre, metres (gates stay below 380) [360]
};

// --- The map -----------------------------------------------------------------------------------
struct MapDefinition {
    std::string name;
    TerrainDefinition terrain;
    AtmosphereDefinition atmosphere;
    WaterDefinition water;
    VegetationDefinition vegetation;
    ObstacleDefinition obstacles;
    TracksDefinition tracks;
    Vec2 apron{60.0f, -20.0f};  // where the ten drones stand; levelled by the terrain [near centre]
    float cameraFar = 900.0f;   // the flight cameras' far clipping distance, metres [900]
};

MapDefinition MapA();  // gameplay scene 2: alpine lakes, spruce forest, wind farm
MapDefinition MapB();  // gameplay scene 1: farmland, corn, villages and silos

}  // namespace velkor::content
