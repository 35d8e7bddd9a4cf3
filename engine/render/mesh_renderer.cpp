/*
 * Reads the tint from the material afresh on each call, caching nothing.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

Color MeshRenderer::Tint() const {
    if (!material) return Color{};
    return slot == MaterialSlot::Accent ? material->accentColor : material->baseColor;
}

}  // namespace engine
