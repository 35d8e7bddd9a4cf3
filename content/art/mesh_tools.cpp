/*
 * Builds vertex-coloured meshes as parallel position, normal and colour arrays plus a triangle
 * index list. Cones and polygons are made triangle by triangle through AddFacet, which gives each
 * triangle its own three vertices so that edges stay hard; digits are engine boxes merged through
 * Append. One index addresses all three arrays, so they must always grow together. The facet
 * helpers leave the bounds alone, so a function that adds or moves vertices recalculates them once
 * its geometry is complete.
 */
#include "content/art/mesh_tools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace velkor::content {
namespace {

std::uint32_t AddVertex(Mesh& mesh, const Vec3& position, const Vec3& normal, const Color& color) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.colors.push_back(color);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// A flat triangle whose front faces `outward` (the winding is swapped when needed).
void AddFacet(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, const Vec3& outward, const Color& color) {
    // The cross product points to the side set by the winding. For a = (0,0,0), b = (1,0,0), c =
    // (0,0,1) it is (0,-1,0); with `outward` +y the dot product is negative, so b and c swap and
    // the normal becomes +y.
    Vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, outward) < 0.0f) {
        std::swap(b, c);
        normal = -normal;
    }
    const float length = glm::length(normal);
    // A triangle without area has no direction, and dividing by its zero length would put NaN into
    // the normals, so it is dropped.
    if (length <= 0.0f) return;
    normal /= length;
    const std::uint32_t i = AddVertex(mesh, a, normal, color);
    AddVertex(mesh, b, normal, color);
    AddVertex(mesh, c, normal, color);
    mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 2});
}

}  // namespace

void Append(Mesh& into, const Mesh& part, const Placement& placement) {
    // Applied right to left: scale in the part's own axes, then rotate, then move.
    const Mat4 model = glm::translate(Mat4(1.0f), placement.position) *
                       glm::mat4_cast(placement.rotation) * glm::scale(Mat4(1.0f), placement.scale);
    // The inverse transpose keeps normals perpendicular to their surface when the scale differs by
    // axis. No scale component may be zero, or the matrix has no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    // Must be read before the loop adds vertices: the part's indices count from 0, so with 24
    // vertices already here its index 5 becomes 29.
    const auto base = static_cast<std::uint32_t>(into.positions.size());
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        into.positions.push_back(Vec3(model * engine::Vec4(part.positions[i], 1.0f)));
        into.normals.push_back(engine::Normalized(normalMatrix * part.normals[i]));
        into.colors.push_back(part.colors[i]);
    }
    for (std::uint32_t index : part.indices)
        into.indices.push_back(base + index);
    into.RecalculateBounds();
}

Mesh Painted(Mesh mesh, const Color& color) {
    std::fill(mesh.colors.begin(), mesh.colors.end(), color);
    return mesh;
}

Mesh Shifted(Mesh mesh, const Vec3& offset) {
    for (Vec3& p : mesh.positions)
        p += offset;
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MakeCone(const ConeDefinition& definition) {
    Mesh mesh;
    const int s = std::max(definition.segments, 3);
    const float h = definition.height;
    auto ring = [&](int k, float radius, float y) {
        // k = s comes round to the angle of k = 0, so the last side closes the prism.
        const float angle = 2.0f * engine::kPi * static_cast<float>(k) / static_cast<float>(s);
        return Vec3{radius * std::cos(angle), y, radius * std::sin(angle)};
    };
    for (int k = 0; k < s; ++k) {
        const Vec3 b0 = ring(k, definition.bottomRadius, 0.0f);
        const Vec3 b1 = ring(k + 1, definition.bottomRadius, 0.0f);
        const Vec3 t0 = ring(k, definition.topRadius, h);
        const Vec3 t1 = ring(k + 1, definition.topRadius, h);
        // Points from the axis to the middle of the base edge. AddFacet uses it only to choose the
        // front side, so it can ignore the slope of the side.
        const Vec3 outward = engine::Normalized((b0 + b1) * 0.5f);
        if (definition.topRadius <= 0.0f) {
            AddFacet(mesh, b0, b1, Vec3{0.0f, h, 0.0f}, outward, definition.color);
        } else {
            AddFacet(mesh, b0, b1, t1, outward, definition.color);
            AddFacet(mesh, b0, t1, t0, outward, definition.color);
        }
    }
    // A tapered prism is always closed on top, with a fan of s - 2 triangles: 4 for six sides.
    // Only the bottom cap is optional.
    if (definition.topRadius > 0.0f)
        for (int k = 1; k + 1 < s; ++k)
            AddFacet(mesh, ring(0, definition.topRadius, h), ring(k, definition.topRadius, h),
                     ring(k + 1, definition.topRadius, h), engine::kUp, definition.color);
    if (definition.bottomCap)
        for (int k = 1; k + 1 < s; ++k)
            AddFacet(mesh, ring(0, definition.bottomRadius, 0.0f),
                     ring(k, definition.bottomRadius, 0.0f),
                     ring(k + 1, definition.bottomRadius, 0.0f), -engine::kUp, definition.color);
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MakeFlatPolygon(const std::vector<Vec2>& outline, float height, const Color& color) {
    Mesh mesh;
    if (outline.size() < 3) return mesh;
    auto at = [&](std::size_t i) { return Vec3{outline[i].x, height, outline[i].y}; };
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4. The fan covers the outline exactly
    // only while it is convex.
    for (std::size_t k = 1; k + 1 < outline.size(); ++k)
        AddFacet(mesh, at(0), at(k), at(k + 1), engine::kUp, color);
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MakeDigits(const DigitsDefinition& d) {
    Mesh mesh;
    if (d.number < 0) return mesh;
    // Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static constexpr std::array<std::uint8_t, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                            0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const std::string text = std::to_string(d.number);
    // With a height of 2 a digit is 1.1 wide and the gap 0.6, so "12" is 2.8 wide: its cells start
    // at -1.4 and 0.3.
    const float h = d.digitHeight, w = h * 0.55f, gap = h * 0.3f;
    const float total =
        static_cast<float>(text.size()) * w + static_cast<float>(text.size() - 1) * gap;
    const Vec3 across = engine::Normalized(d.across), up = engine::Normalized(d.up);
    // `across` and `up` must be perpendicular, or the three axes do not form a rotation.
    const Vec3 normal = glm::cross(across, up);
    // The basis that takes a box's x, y, z to across, up and the plane's normal.
    const Quat basis = glm::quat_cast(glm::mat3(across, up, normal));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t bits = kSegments[static_cast<std::size_t>(text[i] - '0')];
        // A "1" lights only its right-hand segments: move it over so it sits in its cell's middle.
        const float shift = text[i] == '1' ? -w * 0.5f : 0.0f;
        const float left = -total * 0.5f + static_cast<float>(i) * (w + gap) + shift;
        // Each segment: centre (u, v) in the digit's plane and its extent along u and v.
        const std::array<std::array<float, 4>, 7> segments{{
            {left + w * 0.5f, h, w, d.stroke},
            {left + w, h * 0.75f, d.stroke, h * 0.5f},
            {left + w, h * 0.25f, d.stroke, h * 0.5f},
            {left + w * 0.5f, 0.0f, w, d.stroke},
            {left, h * 0.25f, d.stroke, h * 0.5f},
            {left, h * 0.75f, d.stroke, h * 0.5f},
            {left + w * 0.5f, h * 0.5f, w, d.stroke},
        }};
        for (int s = 0; s < 7; ++s) {
            // Bit s lights row s of `segments`, so the rows must stay in the order of the bits.
            if (!(bits & (1u << s))) continue;
            const auto& seg = segments[static_cast<std::size_t>(s)];
            engine::BoxDefinition box;
            // Half a stroke more in both directions makes neighbouring segments overlap at the
            // corners instead of leaving notches.
            box.size = {seg[2] + d.stroke * 0.5f, seg[3] + d.stroke * 0.5f, d.depth};
            box.color = d.color;
            Placement where;
            where.rotation = basis;
            where.position = across * seg[0] + up * (seg[1] - h * 0.5f);
            Append(mesh, engine::MakeBox(box), where);
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace velkor::content
