// Placing every rect of the canvases on the screen, and the layers they draw in.

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_state.h"

namespace engine {
namespace {

Rect ScreenBounds(const Affine2& world, const Rect& local) {
    const Vec2 a = world.Apply(local.min), b = world.Apply(Vec2{local.max.x, local.min.y});
    const Vec2 c = world.Apply(local.max), d = world.Apply(Vec2{local.min.x, local.max.y});
    return Rect{glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

void HideSubtree(std::vector<UiNode>& nodes, std::size_t from, std::size_t end) {
    for (std::size_t k = from; k < end; ++k)
        nodes[k].visible = false;
}

}  // namespace

void UiSystem::State::LayOut() {
    ++stats.layouts;
    layers.clear();
    const Rect screenRect{Vec2{0.0f}, screen};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        UiNode& n = nodes[i];
        const GameObject& o = *n.object;
        const bool aliveSelf = o.ActiveSelf() && !o.IsDestroyPending();
        bool visible = aliveSelf && n.rect && (!n.canvas || n.canvas->Enabled());
        if (n.parent < 0) {
            visible = visible && (!o.Parent() || o.Parent()->ActiveInHierarchy());
        } else {
            visible = visible && nodes[static_cast<std::size_t>(n.parent)].visible;
        }
        if (!visible) {
            HideSubtree(nodes, i, static_cast<std::size_t>(n.end));
            i = static_cast<std::size_t>(n.end) - 1;
            continue;
        }
        n.visible = true;
        if (n.parent < 0) {
            n.canvas->screenSize_ = screen;
            n.scale = n.canvas->ScaleFactor();
            n.local = n.canvas->RootRect();
            n.world = n.canvas->RootAffine();
            n.clip = screenRect;
        } else {
            const UiNode& p = nodes[static_cast<std::size_t>(n.parent)];
            const RectTransform::Placement placement = n.rect->PlaceIn(p.local);
            n.local = placement.rect;
            n.world = p.world * n.rect->LocalAffine(placement);
            n.scale = p.scale;
            n.clip = p.clip;
        }
        n.toLocal = n.world.Inverse();
        if (n.mask && n.mask->Enabled()) n.clip = Intersect(n.clip, ScreenBounds(n.world, n.local));
        if (n.canvas && (n.parent < 0 || n.canvas->OverrideSorting())) {
            UiLayer layer;
            layer.node = static_cast<int>(i);
            layer.sortOrder = n.canvas->SortOrder();
            int root = static_cast<int>(i);
            while (nodes[static_cast<std::size_t>(root)].parent >= 0)
                root = nodes[static_cast<std::size_t>(root)].parent;
            layer.rootOrder = nodes[static_cast<std::size_t>(root)].canvas->Id();
            layers.push_back(layer);
        }
    }
    std::stable_sort(layers.begin(), layers.end(), [](const UiLayer& a, const UiLayer& b) {
        if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
        if (a.rootOrder != b.rootOrder) return a.rootOrder < b.rootOrder;
        return a.node < b.node;
    });
}

bool UiSystem::State::SyncScrollViews() {
    bool moved = false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        UiNode& n = nodes[i];
        if (!n.visible) {
            i = static_cast<std::size_t>(n.end) - 1;
            continue;
        }
        if (n.scroll && n.scroll->Enabled()) moved = n.scroll->SyncAfterLayout() || moved;
    }
    return moved;
}

}  // namespace engine
