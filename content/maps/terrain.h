#pragma once
// The ground of a map: a grid of heights from layered value noise, a raised rim, levelled areas;
// drawn as chunks of one coloured height field (so the renderer can cull what the camera does not
// see) and carried by one solid height-field collider.

#include <vector>

#include "content/maps/map_definition.h"
#include "engine/scene/scene.h"

namespace velkor::content {

// The generated heights and how to read them between samples.
class HeightMap {
public:
    explicit HeightMap(const TerrainDefinition& definition);

    int Points() const { return points_; }
    float CellSize() const { return cellSize_; }
    Vec3 Origin() const { return origin_; }  // world position of sample (0, 0) at height 0
    float HalfExtent() const { return 0.5f * cellSize_ * static_cast<float>(points_ - 1); }
    const std::vector<float>& Heights() const { return heights_; }

    // The ground height under (x, z), read as the drawn triangles show it; clamped at the edges.
    float Height(float x, float z) const;
    // The highest ground along the straight line from a to b (samples every few metres).
    float HighestAlong(Vec2 a, Vec2 b) const;
    // The surface normal's y at (x, z): 1 on flat ground, lower on slopes.
    float Flatness(float x, float z) const;

private:
    float Sample(int i, int j) const;
    int points_;
    float cellSize_;
    Vec3 origin_;
    std::vector<float> heights_;
};

// Adds "Terrain" (the collider) with its "TerrainChunk" children (the meshes).
void BuildTerrain(engine::Scene& scene, const TerrainDefinition& definition,
                  const HeightMap& heights);

}  // namespace velkor::content
