// Extruded outlines and height fields: the meshes whose shape comes from data.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/mesh_generators.h"

namespace engine {
namespace {

// Positive when b lies counter-clockwise of a, negative when clockwise, zero when parallel; the
// orientation tests below all rest on this sign.
float Cross2(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum over the closed outline, the last point joining back to the first. The unit square
// (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2 and gives 1; walked the other way it gives -1.
float SignedArea(const std::vector<Vec2>& outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twice += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    return twice * 0.5f;
}

bool InTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    // For a counter-clockwise (positive area) triangle, inside means left of every edge.
    return Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f &&
           Cross2(a - c, p - c) >= 0.0f;
}

// Ear clipping: triangles of a simple polygon, as index triples into `outline`, each with
// positive area in the (x, z) plane.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::uint32_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0u);
    // Turning the index ring round, not the points, gives the tests below a positive area while
    // the results still index the caller's outline.
    if (SignedArea(outline) < 0.0f) std::reverse(ring.begin(), ring.end());
    std::vector<std::uint32_t> triangles;
    // Needs three points or more, as the unsigned subtraction would wrap below two; MakeExtrusion
    // has already turned smaller outlines away. Six points give 4 triangles, so 12 indices.
    triangles.reserve(3 * (outline.size() - 2));
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size() && !clipped; ++i) {
            // The size is added before 1 is taken off so that i = 0 does not wrap below zero: in a
            // ring of 5 it gives 4.
            const std::size_t prev = (i + ring.size() - 1) % ring.size();
            const std::size_t next = (i + 1) % ring.size();
            const Vec2& a = outline[ring[prev]];
            const Vec2& b = outline[ring[i]];
            const Vec2& c = outline[ring[next]];
            if (Cross2(b - a, c - b) <= 0.0f) continue;  // a reflex corner is no ear
            bool empty = true;
            for (std::uint32_t other : ring) {
                // InTriangle counts the border as inside, so the ear's own corners must be left
                // out or no ear would ever be empty.
                if (other == ring[prev] || other == ring[i] || other == ring[next]) continue;
                if (InTriangle(outline[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {ring[prev], ring[i], ring[next]});
            // The erase shifts the places after i, so the scan stops here and starts again on the
            // smaller ring.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) {
            // Only a self-touching or collinear outline gets here; close it with a fan rather
            // than loop for ever.
            for (std::size_t i = 1; i + 1 < ring.size(); ++i)
                triangles.insert(triangles.end(), {ring[0], ring[i], ring[i + 1]});
            return triangles;
        }
    }
    triangles.insert(triangles.end(), ring.begin(), ring.end());
    return triangles;
}

Color Blend(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Expects the bands in ascending height: the first band at or above the height ends the search.
// Heights beyond either end take that end's colour.
Color ColorAtHeight(const HeightFieldDefinition& definition, float height) {
    const auto& bands = definition.colorBands;
    if (bands.empty()) return definition.color;
    if (height <= bands.front().height) return bands.front().color;
    for (std::size_t i = 1; i < bands.size(); ++i) {
        if (height <= bands[i].height) {
            const float span = bands[i].height - bands[i - 1].height;
            // The height is above the previous band here, as that band's test failed. Between
            // bands at 0 and 10, a height of 4 gives t = 0.4.
            const float t = span > 0.0f ? (height - bands[i - 1].height) / span : 1.0f;
            return Blend(bands[i - 1].color, bands[i].color, t);
        }
    }
    return bands.back().color;
}

}  // namespace

// Each wall gets four vertices of its own and each cap a full copy of the outline, so normals are
// not shared and the edges stay sharp. A capped triangle has 12 + 6 = 18 vertices and 18 + 6 = 24
// indices.
Mesh MakeExtrusion(const ExtrusionDefinition& definition) {
    Mesh mesh;
    const auto& outline = definition.outline;
    const std::size_t n = outline.size();
    if (n < 3) return mesh;
    // Counter-clockwise in (x, z) means the inside lies left of each edge; the wall faces right.
    const float orientation = SignedArea(outline) >= 0.0f ? 1.0f : -1.0f;
    const float h = definition.height;
    const Color& color = definition.color;
    auto add = [&](const Vec2& p, float y, const Vec3& normal) {
        mesh.positions.push_back({p.x, y, p.y});
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    };

    for (std::size_t i = 0; i < n; ++i) {
        const Vec2& from = outline[i];
        const Vec2& to = outline[(i + 1) % n];
        const Vec2 edge = to - from;
        // For a counter-clockwise outline an edge along +x has its inside towards +z, so the
        // normal is (0, 0, -1); orientation flips it for a clockwise one.
        const Vec3 normal = Normalized(Vec3{edge.y, 0.0f, -edge.x} * orientation);
        // Walk the wall so that (up) x (along) points out of it.
        const Vec2& first = orientation > 0 ? from : to;
        const Vec2& second = orientation > 0 ? to : from;
        const std::uint32_t a = add(first, 0.0f, normal), b = add(first, h, normal),
                            c = add(second, h, normal), d = add(second, 0.0f, normal);
        mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }

    if (definition.caps) {
        // One triangulation serves both caps, because each adds its vertices in outline order and
        // only base differs.
        const std::vector<std::uint32_t> triangles = Triangulate(outline);
        for (const float side : {1.0f, -1.0f}) {
            const std::uint32_t base = static_cast<std::uint32_t>(mesh.positions.size());
            for (const Vec2& p : outline)
                add(p, side > 0 ? h : 0.0f, kUp * side);
            for (std::size_t t = 0; t < triangles.size(); t += 3) {
                // The triangles run counter-clockwise in (x, z), which faces down (-y).
                const std::uint32_t a = base + triangles[t], b = base + triangles[t + 1],
                                    c = base + triangles[t + 2];
                // Swapping two corners turns the top cap's triangles to face up, matching its
                // normal.
                if (side > 0)
                    mesh.indices.insert(mesh.indices.end(), {a, c, b});
                else
                    mesh.indices.insert(mesh.indices.end(), {a, b, c});
            }
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MakeHeightField(const HeightFieldDefinition& definition) {
    Mesh mesh;
    const int columns = definition.columns;
    const int rows = definition.rows;
    // The counts are tested first, so a negative one never reaches the unsigned casts. Surplus
    // heights are ignored; too few give an empty mesh.
    if (columns < 2 || rows < 2 ||
        definition.heights.size() <
            static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return mesh;
    const float cell = definition.cellSize;
    // Heights are stored row by row. Clamping lets the slopes below ask for a neighbour one step
    // outside the grid and get the border value.
    const auto height = [&](int i, int j) {
        i = std::clamp(i, 0, columns - 1);
        j = std::clamp(j, 0, rows - 1);
        return definition.heights[static_cast<std::size_t>(j * columns + i)];
    };
    const std::size_t count = static_cast<std::size_t>(columns * rows);
    mesh.positions.reserve(count);
    mesh.normals.reserve(count);
    mesh.colors.reserve(count);
    mesh.indices.reserve(static_cast<std::size_t>(6 * (columns - 1) * (rows - 1)));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const float y = height(i, j);
            mesh.positions.push_back(definition.origin + Vec3{static_cast<float>(i) * cell, y,
                                                              static_cast<float>(j) * cell});
            // Central differences inside, one-sided at the border.
            const float dx =
                (height(i + 1, j) - height(i - 1, j)) /
                (static_cast<float>(std::min(i + 1, columns - 1) - std::max(i - 1, 0)) * cell);
            // The divisor is the distance really spanned: with 3 rows and a cell of 2, the middle
            // row divides by 4 and the border rows by 2.
            const float dz =
                (height(i, j + 1) - height(i, j - 1)) /
                (static_cast<float>(std::min(j + 1, rows - 1) - std::max(j - 1, 0)) * cell);
            // A surface y = f(x, z) has the normal (-df/dx, 1, -df/dz), so ground rising along +x
            // leans its normal towards -x.
            mesh.normals.push_back(glm::normalize(Vec3{-dx, 1.0f, -dz}));
            // The bands are matched against the stored height, without origin.y.
            mesh.colors.push_back(ColorAtHeight(definition, y));
        }
    }
    for (int j = 0; j + 1 < rows; ++j) {
        for (int i = 0; i + 1 < columns; ++i) {
            const auto at = [&](int di, int dj) {
                return static_cast<std::uint32_t>((j + dj) * columns + i + di);
            };
            // Both triangles share the diagonal from (0, 0) to (1, 1) and are ordered to face up
            // (+y).
            mesh.indices.insert(mesh.indices.end(),
                                {at(0, 0), at(0, 1), at(1, 1), at(0, 0), at(1, 1), at(1, 0)});
        }
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace engine
