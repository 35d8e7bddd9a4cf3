/*
 * Generates the height grid once, then answers height, ridge and slope queries from it and turns
 * it into a collider and coloured meshes. Layered noise and the rim give the natural ground, and
 * the levelled areas are blended over that before a sample is stored. Height reads the stored
 * samples, and both HighestAlong and Flatness go through it, so the three agree on one surface.
 * BuildTerrain takes its heights from the finished map and uses the definition just for colours
 * and chunking, so both must come from the same definition.
 */
#include "content/maps/terrain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/maps/noise.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"

namespace velkor::content {
namespace {

// Eases from 0 at edge0 to 1 at edge1 and stays flat outside. The edges must differ because their
// difference is the divisor; edge0 may be the larger, which makes the result fall as x grows.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = engine::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// The ground before any area is levelled.
float Natural(const TerrainDefinition& d, float half, float x, float z) {
    float h = d.baseHeight;
    std::uint32_t layerSeed = d.seed;
    for (const NoiseLayer& layer : d.layers) {
        h += layer.amplitude * (ValueNoise(layerSeed, x, z, layer.wavelength) - 0.5f);
        // Each layer gets its own seed by a step that wraps in 32 bits, so reordering the layers
        // changes the terrain.
        layerSeed = layerSeed * 747796405u + 2891336453u;
    }
    // The larger coordinate, not the radius, makes the rim follow the square border. With half 100
    // and rimWidth 20, a point at 90 gets half of rimHeight.
    const float edge = std::max(std::fabs(x), std::fabs(z));
    h += d.rimHeight * SmoothStep(half - d.rimWidth, half, edge);
    return h;
}

// Applies the areas in order, so a later one wins where they overlap. Inside the radius keep is 0
// and the ground equals the target; beyond radius + blend it is unchanged. Halfway through the
// blend, ground at 8 with target 4 becomes 6.
float Levelled(const TerrainDefinition& d, const std::vector<float>& targets, float h, float x,
               float z) {
    for (std::size_t k = 0; k < d.levelled.size(); ++k) {
        const LevelledArea& area = d.levelled[k];
        const float r = glm::length(Vec2{x, z} - area.centre);
        const float keep = SmoothStep(area.radius, area.radius + area.blend, r);
        h = targets[k] + (h - targets[k]) * keep;
    }
    return h;
}

}  // namespace

HeightMap::HeightMap(const TerrainDefinition& d)
    : points_(std::max(d.points, 2)), cellSize_(d.cellSize) {
    const float half = 0.5f * cellSize_ * static_cast<float>(points_ - 1);
    origin_ = {-half, 0.0f, -half};
    std::vector<float> targets;
    // Relative targets are measured on the natural ground at the area's centre, so they do not
    // depend on other levelled areas. The order matches d.levelled, which Levelled indexes in
    // parallel.
    for (const LevelledArea& area : d.levelled)
        targets.push_back(area.height +
                          (area.relative ? Natural(d, half, area.centre.x, area.centre.y) : 0.0f));
    heights_.resize(static_cast<std::size_t>(points_) * static_cast<std::size_t>(points_));
    for (int j = 0; j < points_; ++j)
        for (int i = 0; i < points_; ++i) {
            const float x = origin_.x + static_cast<float>(i) * cellSize_;
            const float z = origin_.z + static_cast<float>(j) * cellSize_;
            heights_[static_cast<std::size_t>(j * points_ + i)] =
                Levelled(d, targets, Natural(d, half, x, z), x, z);
        }
}

float HeightMap::Sample(int i, int j) const {
    i = std::clamp(i, 0, points_ - 1);
    j = std::clamp(j, 0, points_ - 1);
    return heights_[static_cast<std::size_t>(j * points_ + i)];
}

float HeightMap::Height(float x, float z) const {
    const float u =
        engine::Clamp((x - origin_.x) / cellSize_, 0.0f, static_cast<float>(points_ - 1));
    const float v =
        engine::Clamp((z - origin_.z) / cellSize_, 0.0f, static_cast<float>(points_ - 1));
    // Capping at the last cell keeps a full cell to read at the far edge: with 5 points, u = 4
    // gives i = 3 and fu = 1.
    const int i = std::min(static_cast<int>(u), points_ - 2);
    const int j = std::min(static_cast<int>(v), points_ - 2);
    const float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
    // The same split as the drawn grid: each cell is two triangles across its (0,0)-(1,1) diagonal.
    const float h00 = Sample(i, j), h10 = Sample(i + 1, j), h01 = Sample(i, j + 1),
                h11 = Sample(i + 1, j + 1);
    // On the diagonal both formulas give the same height, so the surface has no step there. With
    // h00 = 0, h10 = 4, h11 = 8, fu = 0.5 and fv = 0.25, the height is 3.
    if (fu >= fv) return h00 + (h10 - h00) * fu + (h11 - h10) * fv;
    return h00 + (h01 - h00) * fv + (h11 - h01) * fu;
}

float HeightMap::HighestAlong(Vec2 a, Vec2 b) const {
    const float length = glm::length(b - a);
    // Steps are about a quarter cell long and both ends are sampled. The minimum of one step
    // avoids dividing by zero when a and b coincide.
    const int steps = std::max(1, static_cast<int>(length / (cellSize_ * 0.25f)));
    float highest = -1e9f;
    for (int s = 0; s <= steps; ++s) {
        const Vec2 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
        highest = std::max(highest, Height(p.x, p.y));
    }
    return highest;
}

float HeightMap::Flatness(float x, float z) const {
    const float e = cellSize_;
    // Slopes are taken across two cells, centred on the point. Crossing dz with dx, in that order,
    // makes the normal point up; a 45 degree slope along x gives about 0.71.
    const Vec3 dx{2.0f * e, Height(x + e, z) - Height(x - e, z), 0.0f};
    const Vec3 dz{0.0f, Height(x, z + e) - Height(x, z - e), 2.0f * e};
    return engine::Normalized(glm::cross(dz, dx)).y;
}

void BuildTerrain(engine::Scene& scene, const TerrainDefinition& d, const HeightMap& map) {
    const int n = map.Points();
    engine::HeightFieldDefinition field;
    field.columns = n;
    field.rows = n;
    field.cellSize = map.CellSize();
    field.heights = map.Heights();
    field.origin = map.Origin();
    field.colorBands = d.colorBands;
    engine::Mesh whole = engine::MakeHeightField(field);
    for (std::size_t v = 0; v < whole.positions.size(); ++v) {
        // The edges run downwards: rock is 0 where the normal's y is at least rockSlope and
        // reaches 1 once it is 0.12 lower.
        const float rock = SmoothStep(d.rockSlope, d.rockSlope - 0.12f, whole.normals[v].y);
        engine::Color& c = whole.colors[v];
        const Vec3& p = whole.positions[v];
        const float patch =
            1.0f + d.patchStrength *
                       (2.0f * ValueNoise(d.seed ^ 0x5EEDu, p.x, p.z, d.patchWavelength) - 1.0f);
        // Hue pushes red and blue in opposite directions, while patch scales all three channels.
        // With strength 0.2 and both noises at 0.75, patch is 1.1 and hue 0.05.
        const float hue = d.patchStrength *
                          (ValueNoise(d.seed ^ 0xC0FEu, p.x, p.z, d.patchWavelength * 0.6f) - 0.5f);
        c.r = c.r * patch * (1.0f + hue);
        c.g = c.g * patch;
        c.b = c.b * patch * (1.0f - hue);
        // Blending rock in last lets the steepest ground show plain rockColor, without patches.
        c.r += (d.rockColor.r - c.r) * rock;
        c.g += (d.rockColor.g - c.g) * rock;
        c.b += (d.rockColor.b - c.b) * rock;
    }

    engine::GameObject& terrain = scene.CreateObject("Terrain");
    terrain.GetTransform().SetPosition(map.Origin());
    terrain.AddComponent<engine::HeightFieldCollider>(n, n, map.CellSize(), map.Heights());

    // Chunks copy their part of the whole grid so that normals and colours match at the seams.
    const int chunks = std::max(1, d.chunksPerSide);
    const int cells = (n - 1) / chunks;
    for (int cz = 0; cz < chunks; ++cz) {
        for (int cx = 0; cx < chunks; ++cx) {
            engine::Mesh chunk;
            const int i0 = cx * cells, j0 = cz * cells;
            // The last chunk on each side takes the cells left over by the division: 11 cells in 4
            // chunks split into 2, 2, 2 and 5.
            const int i1 = cx == chunks - 1 ? n - 1 : i0 + cells;
            const int j1 = cz == chunks - 1 ? n - 1 : j0 + cells;
            const int w = i1 - i0 + 1;
            for (int j = j0; j <= j1; ++j)
                for (int i = i0; i <= i1; ++i) {
                    const auto k = static_cast<std::size_t>(j * n + i);
                    // The grid's positions include the origin, which the parent object already
                    // applies, so it is taken off here to avoid shifting the mesh twice.
                    chunk.positions.push_back(whole.positions[k] - map.Origin());
                    chunk.normals.push_back(whole.normals[k]);
                    chunk.colors.push_back(whole.colors[k]);
                }
            for (int j = 0; j < j1 - j0; ++j)
                for (int i = 0; i < w - 1; ++i) {
                    // Indices count within the chunk, whose rows hold w vertices, not n.
                    const auto a = static_cast<std::uint32_t>(j * w + i);
                    const auto b = a + 1, c = a + static_cast<std::uint32_t>(w), e = c + 1;
                    // Front faces up: (a, c, e) and (a, e, b), as the height field winds them.
                    chunk.indices.insert(chunk.indices.end(), {a, c, e, a, e, b});
                }
            chunk.RecalculateBounds();
            engine::GameObject& piece = scene.CreateObject(
                "TerrainChunk" + std::to_string(cx) + "_" + std::to_string(cz), &terrain);
            piece.GetTransform().SetLocalPosition(Vec3{0.0f});
            piece.AddComponent<engine::MeshRenderer>().mesh = engine::Share(std::move(chunk));
        }
    }
}

}  // namespace velkor::content
