#pragma once
// A triangle mesh as the renderer draws it: positions, normals and RGBA colours per vertex, and
// three indices per triangle. Meshes are built once (by the generators in mesh_generators.h) and
// shared as std::shared_ptr<const Mesh>, so a thousand trees with one mesh cost one upload.
//
// Winding: a front face is clockwise as seen from in front of it, so for a triangle (a, b, c)
// the plain cross product (b - a) x (c - a) points out of the face, along its normal. The GL
// backend culls the other side.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// An axis-aligned box in the mesh's own space.
struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;           // unit length, one per position
    std::vector<Color> colors;           // one per position
    std::vector<std::uint32_t> indices;  // three per triangle
    Bounds bounds;                       // kept current by RecalculateBounds()

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    void RecalculateBounds();
    // True when every array matches the positions and every index is in range.
    bool IsValid() const;
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace engine
