// Placing every rect of the canvases on the screen, and the layers they draw in.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_state.h"

namespace engine {
// One node from its parent's placement (a root canvas from the screen). An invisible node
// hides its whole subtree; the caller skips it.
void UiSystem::State::LayOutNode(std::size_t i) {
    UiNode& n = nodes[i];
    const GameObject& o = *n.object;
    bool visible =
        o.ActiveSelf() && !o.IsDestroyPending() && n.rect && (!n.canvas || n.canvas->Enabled());
    if (n.parent < 0) {
        visible = visible && (!o.Parent() || o.Parent()->ActiveInHierarchy());
    } else {
        visible = visible && nodes[static_cast<std::size_t>(n.parent)].visible;
    }
    if (!visible) {
        for (std::size_t k = i; k < static_cast<std::size_t>(n.end); ++k)
            nodes[k].visible = false;
        return;
    }
    n.visible = true;
    if (n.parent < 0) {
        n.canvas->screenSize_ = screen;
        n.scale = n.canvas->ScaleFactor();
        n.local = n.canvas->RootRect();
        n.world = n.canvas->RootAffine();
        n.clip = Rect{Vec2{0.0f}, screen};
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
}

// The interface turns and scales objects by their RectTransform; a turn or scale given to the
// scene Transform of a UI object has no effect, and is worth a line in the log.
void UiSystem::State::WarnAboutTransform(const UiNode& n) {
    const Transform& t = n.object->GetTransform();
    if (t.LocalScale() == Vec3{1.0f} && t.LocalRotation() == kIdentity) return;
    if (std::find(transformWarned.begin(), transformWarned.end(), n.handle) !=
        transformWarned.end())
        return;
    transformWarned.push_back(n.handle);
    Log(LogLevel::Warning,
        "ui: '%s' is turned or scaled through its scene Transform, which the interface does not "
        "read; use its RectTransform (SetLocalAngle, SetLocalScale)",
        n.object->Name().c_str());
}

void UiSystem::State::LayOut() {
    ++stats.layouts;
    layers.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        LayOutNode(i);
        UiNode& n = nodes[i];
        if (!n.visible) {
            i = static_cast<std::size_t>(n.end) - 1;
            continue;
        }
        if (n.parent >= 0) WarnAboutTransform(n);
        n.headsLayer = n.canvas && (n.parent < 0 || n.canvas->OverrideSorting());
        if (!n.headsLayer) continue;
        UiLayer layer;
        layer.node = static_cast<int>(i);
        layer.sortOrder = n.canvas->SortOrder();
        int root = static_cast<int>(i);
        while (nodes[static_cast<std::size_t>(root)].parent >= 0)
            root = nodes[static_cast<std::size_t>(root)].parent;
        layer.rootOrder = nodes[static_cast<std::size_t>(root)].canvas->Id();
        layers.push_back(layer);
    }
    std::sort(layers.begin(), layers.end(), [](const UiLayer& a, const UiLayer& b) {
        if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
        if (a.rootOrder != b.rootOrder) return a.rootOrder < b.rootOrder;
        return a.node < b.node;
    });
}

// A rect moved or resized: its subtree only. Visibility and layers do not change with a rect.
void UiSystem::State::LayOutSubtree(int node) {
    ++stats.subtreeLayouts;
    const auto end = static_cast<std::size_t>(nodes[static_cast<std::size_t>(node)].end);
    for (auto i = static_cast<std::size_t>(node); i < end; ++i) {
        if (!nodes[i].visible) {
            i = static_cast<std::size_t>(nodes[i].end) - 1;
            continue;
        }
        LayOutNode(i);
        Mark(static_cast<int>(i));
    }
}

bool UiSystem::State::SyncScrollViews() {
    bool moved = false;
    for (const int k : scrollNodes) {
        UiNode& n = nodes[static_cast<std::size_t>(k)];
        if (n.visible && n.scroll->Enabled()) moved = n.scroll->SyncAfterLayout() || moved;
    }
    return moved;
}

}  // namespace engine
