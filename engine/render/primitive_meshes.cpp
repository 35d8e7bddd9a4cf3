// Box, cylinder, sphere and torus. Quads are written corner by corner as (a, b, c, d) with
// (b - a) x (d - a) pointing out of the face; they split into (a, b, c) and (a, c, d).

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/mesh_generators.h"

namespace engine {
namespace {

// Appends to the three vertex arrays together, so they stay equal in length and the returned index
// fits all of them.
std::uint32_t AddVertex(Mesh& mesh, const Vec3& position, const Vec3& normal, const Color& color) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.colors.push_back(color);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

void Reserve(Mesh& mesh, std::size_t vertices, std::size_t indices) {
    mesh.positions.reserve(vertices);
    mesh.normals.reserve(vertices);
    mesh.colors.reserve(vertices);
    mesh.indices.reserve(indices);
}

float Angle(int step, int steps) {
    return 2.0f * kPi * static_cast<float>(step) / static_cast<float>(steps);
}

}  // namespace

// Each face gets its own four corners, 6 * 4 = 24 vertices, because a shared corner could carry
// only one normal and the edges would shade round.
Mesh MakeBox(const BoxDefinition& definition) {
    Mesh mesh;
    Reserve(mesh, 24, 36);
    const Vec3 half = definition.size * 0.5f;
    static constexpr Vec3 kNormals[] = {kRight, -kRight, kUp, -kUp, kForward, -kForward};
    for (const Vec3& n : kNormals) {
        // v runs "up" the face and u across it so that v x u is the outward normal.
        const Vec3 v = std::fabs(n.y) > 0.5f ? kForward : kUp;
        // For the +y and -y faces v is kForward, as kUp would be parallel to n and make this cross
        // product zero.
        const Vec3 u = glm::cross(n, v);
        auto corner = [&](float su, float sv) {
            return AddVertex(mesh, definition.center + half * (n + u * su + v * sv), n,
                             definition.color);
        };
        const std::uint32_t a = corner(-1, -1), b = corner(-1, 1), c = corner(1, 1),
                            d = corner(1, -1);
        AddQuad(mesh, a, b, c, d);
    }
    mesh.RecalculateBounds();
    return mesh;
}

// Centred on the origin with its axis along y. Sides and caps have separate rim vertices, since
// the side normals point outwards and the cap normals along the axis.
Mesh MakeCylinder(const CylinderDefinition& definition) {
    Mesh mesh;
    const int s = std::max(definition.segments, 3);
    // Counts both caps: 2 * (s + 1) vertices and 6 * s indices for the side, and the same again
    // for the caps; without caps, half stays spare.
    Reserve(mesh, static_cast<std::size_t>(4 * (s + 1)), static_cast<std::size_t>(12 * s));
    const float r = definition.radius;
    const float top = definition.height * 0.5f;
    const Color& color = definition.color;

    // k runs to s inclusive, repeating the first column at the end, so the last side quad needs no
    // wrap-around.
    for (int k = 0; k <= s; ++k) {
        const Vec3 n{std::cos(Angle(k, s)), 0.0f, std::sin(Angle(k, s))};
        AddVertex(mesh, Vec3{n.x * r, -top, n.z * r}, n, color);
        AddVertex(mesh, Vec3{n.x * r, top, n.z * r}, n, color);
    }
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(s); ++k) {
        const std::uint32_t bottom = 2 * k, next = 2 * (k + 1);
        AddQuad(mesh, bottom, bottom + 1, next + 1, next);
    }
    if (definition.caps) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 n = kUp * side;
            const std::uint32_t centre = AddVertex(mesh, n * top, n, color);
            for (int k = 0; k < s; ++k) {
                AddVertex(mesh,
                          Vec3{std::cos(Angle(k, s)) * r, top * side, std::sin(Angle(k, s)) * r}, n,
                          color);
            }
            for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(s); ++k) {
                const std::uint32_t here = centre + 1 + k;
                // The cap rim has no repeated vertex, so the last triangle wraps to the first:
                // with s = 8, k = 7 gives centre + 1.
                const std::uint32_t next = centre + 1 + (k + 1) % static_cast<std::uint32_t>(s);
                // Angles grow from +x towards +z, which is clockwise seen from below.
                if (side > 0)
                    AddTriangle(mesh, centre, next, here);
                else
                    AddTriangle(mesh, centre, here, next);
            }
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

// Builds a grid of rings + 1 rows by s + 1 columns from the +y pole to the -y pole; each pole is a
// whole row of vertices at one point.
Mesh MakeSphere(const SphereDefinition& definition) {
    Mesh mesh;
    const int s = std::max(definition.segments, 3);
    const int rings = std::max(definition.rings, 2);
    // Each of the two pole bands has s triangles instead of 2 * s, hence rings - 1: 8 segments and
    // 4 rings give 144 indices.
    Reserve(mesh, static_cast<std::size_t>((rings + 1) * (s + 1)),
            static_cast<std::size_t>(6 * s * (rings - 1)));
    for (int i = 0; i <= rings; ++i) {
        const float phi = kPi * static_cast<float>(i) / static_cast<float>(rings);  // from +y
        for (int k = 0; k <= s; ++k) {
            const Vec3 n{std::sin(phi) * std::cos(Angle(k, s)), std::cos(phi),
                         std::sin(phi) * std::sin(Angle(k, s))};
            AddVertex(mesh, n * definition.radius, n, definition.color);
        }
    }
    const auto at = [&](int i, int k) { return static_cast<std::uint32_t>(i * (s + 1) + k); };
    for (int i = 0; i < rings; ++i) {
        for (int k = 0; k < s; ++k) {
            const std::uint32_t a = at(i + 1, k), b = at(i, k), c = at(i, k + 1),
                                d = at(i + 1, k + 1);
            // Next to a pole one of the two triangles has no area; leave it out.
            if (i != 0) AddTriangle(mesh, a, b, c);
            if (i != rings - 1) AddTriangle(mesh, a, c, d);
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

// Sweeps a circle of minorRadius around a ring of majorRadius in the xy plane; both directions
// repeat their first vertices at the end to close the seam.
Mesh MakeTorus(const TorusDefinition& definition) {
    Mesh mesh;
    const int major = std::max(definition.majorSegments, 3);
    const int minor = std::max(definition.minorSegments, 3);
    Reserve(mesh, static_cast<std::size_t>((major + 1) * (minor + 1)),
            static_cast<std::size_t>(6 * major * minor));
    for (int j = 0; j <= major; ++j) {
        const Vec3 out{std::cos(Angle(j, major)), std::sin(Angle(j, major)), 0.0f};
        for (int k = 0; k <= minor; ++k) {
            // The tube's cross-section lies in the plane of out and kForward, so n has unit length
            // and is also the direction from the tube's centre line to the surface.
            const Vec3 n = out * std::cos(Angle(k, minor)) + kForward * std::sin(Angle(k, minor));
            AddVertex(mesh, out * definition.majorRadius + n * definition.minorRadius, n,
                      definition.color);
        }
    }
    const auto at = [&](int j, int k) { return static_cast<std::uint32_t>(j * (minor + 1) + k); };
    for (int j = 0; j < major; ++j)
        for (int k = 0; k < minor; ++k)
            AddQuad(mesh, at(j, k), at(j + 1, k), at(j + 1, k + 1), at(j, k + 1));
    mesh.RecalculateBounds();
    return mesh;
}

// Takes the mesh by value and moves it on, so a caller passing a temporary copies no arrays; the
// result is const, so holders cannot change it under one another.
SharedMesh Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace engine
