/*
 * Computes a mesh's bounding box and checks that its arrays fit together.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex instead of zero keeps the origin out of the box when the mesh
    // lies away from it.
    bounds.min = bounds.max = positions.front();
    for (const Vec3& p : positions) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
}

bool Mesh::IsValid() const {
    if (normals.size() != positions.size() || colors.size() != positions.size()) return false;
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(),
                       [&](std::uint32_t i) { return i < positions.size(); });
}

}  // namespace engine
