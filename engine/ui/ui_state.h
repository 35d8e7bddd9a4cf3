#pragma once
// Inside the UI system (not part of the module's interface): the flat copy of every canvas's
// object tree that each frame is compared against, and the passes run over it.
//
// Nodes are kept in pre-order (a node's subtree is [index, end)), so children and later siblings
// come after their parent and earlier siblings: drawing goes forwards, hit-testing backwards.
// A node's objects and components are touched only after its handle has been checked in this
// refresh, and never inside the subtree of an inactive node, so nothing freed is ever read.

#include <cstdint>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/affine2.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_system.h"

namespace engine {

class Canvas;
class Dropdown;
class Image;
class InputRaycaster;
class RectMask;
class RectTransform;
class ScrollRect;
class Selectable;
class Text;
class UiResources;

struct UiNode {
    GameObject* object = nullptr;
    ObjectHandle handle;
    const GameObject* parentObject = nullptr;  // a root canvas's parent, to notice a move
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    InputRaycaster* raycaster = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    RectMask* mask = nullptr;
    ScrollRect* scroll = nullptr;
    Dropdown* dropdown = nullptr;
    Selectable* tintedBy = nullptr;  // whose state tints this node's image
    int parent = -1, firstChild = -1, nextSibling = -1, end = 0;
    std::uint32_t componentCount = 0, childCount = 0;
    std::uint32_t stampBegin = 0, stampEnd = 0;
    std::uint32_t transformVersion = 0;
    bool alive = false;  // active itself and not being destroyed, when last stamped

    // Laid out:
    bool visible = false;
    Rect local;          // own rect around the pivot, canvas units
    Affine2 world;       // own space -> screen pixels
    Affine2 toLocal;     // screen pixels -> own space
    Rect clip;           // screen pixels
    float scale = 1.0f;  // the canvas scale factor s
};

struct UiStamp {
    UiComponent* component = nullptr;
    std::uint32_t version = 0;
    bool enabled = false;
    UiChange kind = UiChange::Content;
};

struct UiLayer {
    int node = 0;  // the canvas heading it
    int sortOrder = 0;
    std::uint64_t rootOrder = 0;  // the root canvas's component id: creation order
};

struct UiSystem::State {
    enum class Dirty { None, Content, Layout, Structure };

    State(Scene& s, UiResources& r, UiSystem::Stats& st) : scene(s), resources(r), stats(st) {}

    Dirty Validate() const;
    void Rebuild();
    void LayOut();
    bool SyncScrollViews();
    void Emit();
    void Restamp();
    int HitTest(Vec2 point) const;  // node index, or -1

    Scene& scene;
    UiResources& resources;
    UiSystem::Stats& stats;

    std::vector<UiNode> nodes;
    std::vector<UiStamp> stamps;
    std::vector<UiLayer> layers;         // sorted bottom to top
    std::vector<int> raycastTargets;     // node indices, bottom to top
    std::vector<int> expandedDropdowns;  // node indices
    std::vector<GameObject*> rootObjects;
    UiDrawList drawList;

    Vec2 screen{1280.0f, 720.0f};
    Vec2 laidOutScreen{-1.0f};
    std::size_t objectCount = static_cast<std::size_t>(-1);
    bool rescan = true;
    std::uint32_t fontEpoch = 0;
    std::uint32_t spriteGeneration = 0;

private:
    int AddNode(GameObject& object, int parent);
    void EmitNode(UiNode& node);
    void EmitImage(UiNode& node);
    void EmitText(UiNode& node);
    void ShapeText(UiNode& node);
};

}  // namespace engine
