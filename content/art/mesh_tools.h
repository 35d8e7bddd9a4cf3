#pragma once
// Small tools for building the content's low-poly meshes out of the engine's generators: placing
// a part inside a bigger mesh, cones and tapered prisms, flat polygons, and seven-segment digits.
// Everything here is flat or smooth vertex-coloured geometry; nothing is textured.

#include <vector>

#include "engine/render/mesh_generators.h"

namespace velkor::content {

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// Where a part goes inside the mesh it is added to.
struct Placement {
    Vec3 position{0.0f};           // [origin]
    Quat rotation{1.0f, 0, 0, 0};  // [none]
    Vec3 scale{1.0f};              // [1, 1, 1]
};

// Adds `part`, moved by `placement`, to `into` (normals follow the rotation and scale).
void Append(Mesh& into, const Mesh& part, const Placement& placement = {});
// The same mesh with every vertex colour replaced.
Mesh Painted(Mesh mesh, const Color& color);
// Lifts every vertex by `offset` (a template whose origin sits below its base).
Mesh Shifted(Mesh mesh, const Vec3& offset);

// A prism tapering from `bottomRadius` at y = 0 to `topRadius` at y = height: a cone when the top
// radius is 0. Flat-shaded sides. Cones: s triangles; frusta 2 s; the bottom cap adds s - 2.
struct ConeDefinition {
    float bottomRadius = 0.5f;  // metres [0.5]
    float topRadius = 0.0f;     // metres; 0 makes a cone [0]
    float height = 1.0f;        // metres [1]
    int segments = 6;           // sides, at least 3 [6]
    bool bottomCap = false;     // close the base (when it can be seen from below) [false]
    Color color{};              // [white]
};
Mesh MakeCone(const ConeDefinition& definition);

// A flat polygon facing +y (water, pads, decals), fanned from its first point; `outline` in the
// xz plane (Vec2 x = x, y = z), convex, either orientation.
Mesh MakeFlatPolygon(const std::vector<Vec2>& outline, float height, const Color& color);

// Seven-segment digits made of boxes, in a plane: digits run along +`across` and stand along
// +`up`, each `digitHeight` tall, centred on the origin; `depth` is the boxes' thickness along
// the third axis. An empty mesh for a negative number.
struct DigitsDefinition {
    int number = 0;
    float digitHeight = 2.0f;  // metres [2]
    float stroke = 0.35f;      // segment width, metres [0.35]
    float depth = 0.3f;        // metres [0.3]
    Vec3 across = {0, 0, 1};   // reading direction [+z]
    Vec3 up = {0, 1, 0};       // [+y]
    Color color{};             // [white]
};
Mesh MakeDigits(const DigitsDefinition& definition);

}  // namespace velkor::content
