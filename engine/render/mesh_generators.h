#pragma once
// Procedural meshes from definitions. Every field gives its unit and default; sizes are metres
// in the mesh's own space (x right, y up, z forward). Each generator paints every vertex with
// the definition's colour (the height field can paint by height instead), returns a mesh with
// unit outward normals, front faces wound as mesh.h describes, and its bounds set.
//
// Vertex and index counts (s = segments, r = rings, and so on) are part of the contract: they
// are what the content's triangle budget is counted in.

#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// A box centred on `center`. Flat faces: 24 vertices, 36 indices.
struct BoxDefinition {
    Vec3 size{1.0f};    // edge lengths, metres [1, 1, 1]
    Vec3 center{0.0f};  // [origin]
    Color color{};      // [white]
};

// An upright cylinder around the y axis, from y = -height/2 to +height/2. The side is smooth;
// caps are flat. Side: 2 (s + 1) vertices, 6 s indices; each cap adds s + 1 vertices, 3 s indices.
struct CylinderDefinition {
    float radius = 0.5f;  // metres [0.5]
    float height = 1.0f;  // metres [1]
    int segments = 16;    // around the axis, at least 3 [16]
    bool caps = true;     // close both ends [true]
    Color color{};        // [white]
};

// A sphere of latitude rings and longitude segments ("UV sphere") around the origin; smooth.
// (r + 1)(s + 1) vertices; 6 s (r - 1) indices (the poles have one triangle per segment).
struct SphereDefinition {
    float radius = 0.5f;  // metres [0.5]
    int segments = 16;    // around the y axis, at least 3 [16]
    int rings = 8;        // from pole to pole, at least 2 [8]
    Color color{};        // [white]
};

// A sphere from a subdivided icosahedron around the origin: even triangles, no poles; smooth.
// 10 x 4^n + 2 vertices, 60 x 4^n indices for n subdivisions.
struct IcoSphereDefinition {
    float radius = 0.5f;   // metres [0.5]
    int subdivisions = 1;  // n, each splits every triangle in four; 0 to 6 [1]
    Color color{};         // [white]
};

// A ring in the xy plane around the origin: a gate one flies through along z; smooth.
// (M + 1)(m + 1) vertices, 6 M m indices.
struct TorusDefinition {
    float majorRadius = 1.0f;  // centre of the ring to the centre of its tube, metres [1]
    float minorRadius = 0.1f;  // the tube's radius, metres [0.1]
    int majorSegments = 24;    // M, around the ring, at least 3 [24]
    int minorSegments = 8;     // m, around the tube, at least 3 [8]
    Color color{};             // [white]
};

// A 2D outline in the xz plane (Vec2 x = x, y = z) pulled up along y from y = 0 to `height`:
// walls, buildings, track borders. The outline is a simple polygon of either orientation,
// convex or not. Flat walls: 4 n vertices, 6 n indices; each cap adds n vertices and 3 (n - 2)
// indices. An outline of fewer than 3 points gives an empty mesh.
struct ExtrusionDefinition {
    std::vector<Vec2> outline{};  // metres, no repeated closing point [empty]
    float height = 1.0f;          // metres [1]
    bool caps = true;             // close the bottom and the top [true]
    Color color{};                // [white]
};

// A colour the height field takes at a height; between two bands the colour blends linearly.
struct HeightColor {
    float height = 0.0f;  // metres
    Color color{};
};

// Terrain: a grid of `columns` x `rows` heights, `cellSize` apart, starting at `origin` and
// running along +x (columns) and +z (rows). Point (i, j) sits at origin + (i cellSize,
// heights[j columns + i], j cellSize). Smooth normals from the neighbouring heights. One-sided:
// seen from below it is culled. columns * rows vertices, 6 (columns - 1)(rows - 1) indices.
// Fewer than 2 x 2 points, or heights that do not fill the grid, give an empty mesh.
struct HeightFieldDefinition {
    int columns = 2;               // points along x [2]
    int rows = 2;                  // points along z [2]
    float cellSize = 1.0f;         // metres between neighbouring points [1]
    std::vector<float> heights{};  // row by row, metres [empty]
    Vec3 origin{0.0f};             // where point (0, 0) lies at height 0 [origin]
    Color color{};                 // used when colorBands is empty [white]
    // Colour by height, lowest band first; below the first or above the last, the end colour.
    std::vector<HeightColor> colorBands{};  // [empty]
};

Mesh MakeBox(const BoxDefinition& definition = {});
Mesh MakeCylinder(const CylinderDefinition& definition = {});
Mesh MakeSphere(const SphereDefinition& definition = {});
Mesh MakeIcoSphere(const IcoSphereDefinition& definition = {});
Mesh MakeTorus(const TorusDefinition& definition = {});
Mesh MakeExtrusion(const ExtrusionDefinition& definition);
Mesh MakeHeightField(const HeightFieldDefinition& definition);

// Shares a finished mesh: MeshRenderer keeps it as std::shared_ptr<const Mesh>.
SharedMesh Share(Mesh mesh);

}  // namespace engine
