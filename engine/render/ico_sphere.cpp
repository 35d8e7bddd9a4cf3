// The icosphere: twelve corners of an icosahedron, each triangle split in four per subdivision,
// every new corner pushed out onto the sphere.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/render/mesh_generators.h"

namespace engine {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

// The middle of edge (a, b) on the unit sphere, made once for both triangles beside it.
std::uint32_t Midpoint(std::vector<Vec3>& points,
                       std::unordered_map<std::uint64_t, std::uint32_t>& made, std::uint32_t a,
                       std::uint32_t b) {
    // Ordering the ends makes the key the same from both sides: edges (3, 7) and (7, 3) both give
    // 3 in the high half and 7 in the low half.
    const std::uint64_t key = (std::uint64_t{std::min(a, b)} << 32) | std::max(a, b);
    if (auto found = made.find(key); found != made.end()) return found->second;
    // Normalising makes halving the sum unnecessary. The ends of an edge are never opposite each
    // other on the sphere, so the sum is not zero.
    points.push_back(glm::normalize(points[a] + points[b]));
    const auto index = static_cast<std::uint32_t>(points.size() - 1);
    made.emplace(key, index);
    return index;
}

}  // namespace

Mesh MakeIcoSphere(const IcoSphereDefinition& definition) {
    // The golden ratio, about 1.618, which makes all edges between the twelve corners equally
    // long.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vec3> points{{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                             {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                             {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& p : points)
        p = glm::normalize(p);
    std::vector<Triangle> triangles{{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                    {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                    {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                    {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Turn every face so that (b - a) x (c - a) points outwards, as mesh.h asks.
    for (Triangle& tri : triangles) {
        const Vec3 face =
            glm::cross(points[tri[1]] - points[tri[0]], points[tri[2]] - points[tri[0]]);
        // The solid surrounds the origin, so a corner's position also points outwards; a negative
        // dot product means the face looks inwards, and swapping two corners reverses it.
        if (glm::dot(face, points[tri[0]]) < 0.0f) std::swap(tri[1], tri[2]);
    }

    // Each level multiplies the triangles by four: from 20 at level 0 to 81920 at level 6, with
    // 40962 vertices.
    const int subdivisions = std::clamp(definition.subdivisions, 0, 6);
    for (int level = 0; level < subdivisions; ++level) {
        // A fresh map per level is enough, since every edge of the previous level has been split
        // and does not occur again.
        std::unordered_map<std::uint64_t, std::uint32_t> made;
        std::vector<Triangle> finer;
        finer.reserve(triangles.size() * 4);
        for (const Triangle& tri : triangles) {
            const std::uint32_t ab = Midpoint(points, made, tri[0], tri[1]);
            const std::uint32_t bc = Midpoint(points, made, tri[1], tri[2]);
            const std::uint32_t ca = Midpoint(points, made, tri[2], tri[0]);
            // Each new triangle lists its corners in the same turning direction as its parent, so
            // the outward winding set above survives every level.
            finer.push_back({tri[0], ab, ca});
            finer.push_back({tri[1], bc, ab});
            finer.push_back({tri[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        triangles = std::move(finer);
    }

    Mesh mesh;
    // The points still have unit length here, so they serve as normals; the radius is applied to
    // the positions alone.
    mesh.normals = points;
    mesh.positions.reserve(points.size());
    for (const Vec3& p : points)
        mesh.positions.push_back(p * definition.radius);
    mesh.colors.assign(points.size(), definition.color);
    mesh.indices.reserve(triangles.size() * 3);
    for (const Triangle& tri : triangles)
        mesh.indices.insert(mesh.indices.end(), tri.begin(), tri.end());
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace engine
