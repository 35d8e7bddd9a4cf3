#pragma once
// Inside the UI system (not part of the module's interface): the flat copy of every canvas's
// object tree that each frame is compared against, and the passes run over it.
//
// Nodes are kept in pre-order (a node's subtree is [index, end)), so children and later siblings
// come after their parent and earlier siblings: drawing goes forwards, hit-testing backwards.
//
// Nothing is polled per object. Changes arrive in the change sink that every known UI component
// shares: widget setters queue their component, the scene reports SetActive, SetEnabled and
// Destroy through the watcher, and new objects change the scene's object count. A refresh with
// nothing queued and the same count, screen and atlases returns at once; one with a few queued
// components lays out again only the subtrees of changed rects and draws again only the nodes
// concerned, patching the draw list in place. Objects are freed only at the end of a frame
// (after Destroy, which the watcher reports) or by a scene load, which the watcher also hears
// of: the copy is dropped at once (Forget), since the next scene's set-ups report their changes
// before any refresh and must not meet the old scene's objects.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene_observer.h"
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
    Selectable* selectable = nullptr;  // the first on the object: what the keys may select
    Selectable* tintedBy = nullptr;    // whose state tints this node's image
    int tintNode = -1;                 // a selectable's target image's node
    int parent = -1, end = 0;
    bool headsLayer = false;  // a root canvas, or a nested one sorting on its own

    // Laid out:
    bool visible = false;
    Rect local;          // own rect around the pivot, canvas units
    Affine2 world;       // own space -> screen pixels
    Affine2 toLocal;     // screen pixels -> own space
    Rect clip;           // screen pixels
    float scale = 1.0f;  // the canvas scale factor s
};

// A raycast target in draw order: its screen bounds first, for a quick rejection.
struct UiHitEntry {
    Rect bounds;
    int node = 0;
};

struct UiLayer {
    int node = 0;  // the canvas heading it
    int sortOrder = 0;
    std::uint64_t rootOrder = 0;  // the root canvas's component id: creation order
};

struct UiSystem::State {
    enum class Dirty { None, Some, Everything, Structure };

    State(Scene& s, UiResources& r, UiSystem::Stats& st);
    ~State();

    Dirty Validate() const;
    void Rebuild();
    void LayOut();                 // every node
    void LayOutSubtree(int node);  // a node whose parent is laid out, and everything under it
    bool SyncScrollViews();
    void Emit();       // the whole draw list
    bool EmitNodes();  // only the marked nodes; false when it must be done whole
    void BuildHitList();
    Rect HitBounds(const UiNode& node) const;
    void UpdateSome();  // the queued components' subtrees and nodes
    void Restamp();
    bool IsUiOrAboveACanvas(const GameObject& object) const;
    int HitTest(Vec2 point) const;  // node index, or -1
    void Forget();                  // the scene was emptied: drops every node, rescans later
    // Navigation: the canvas node the keys act on (or -1); whether node k holds a selectable
    // they may go to there; a component's node (or -1).
    int NavigationCanvas() const;
    bool CanNavigateTo(int k, int canvas) const;
    int NodeOf(const UiComponent& component) const;

    Scene& scene;
    UiResources& resources;
    UiSystem::Stats& stats;

    // The scene's reports of SetActive, SetEnabled, Destroy and loads.
    struct Watcher final : SceneObserver {
        State* state = nullptr;
        void OnActiveChanged(GameObject& object) override;
        void OnEnabledChanged(Component& component) override;
        void OnDestroying(GameObject& object) override;
        void OnSceneEmptied() override;
    };

    std::shared_ptr<UiChangeSink> sink = std::make_shared<UiChangeSink>();
    Watcher watcher;
    std::vector<UiNode> nodes;
    std::vector<UiLayer> layers;         // sorted bottom to top
    std::vector<int> drawOrder;          // visible nodes, bottom to top
    std::vector<UiHitEntry> hitList;     // raycast targets, bottom to top
    std::vector<int> expandedDropdowns;  // node indices
    std::vector<int> scrollNodes;        // nodes with a scroll view
    // Per node, compact: where its quads are in the draw list, whether it takes touches.
    std::vector<std::uint32_t> quadBegin, quadCount;
    std::vector<std::uint8_t> hitFlags;  // 1: a raycast target; 2: its layer takes input
    std::vector<int> hitSlot;            // its entry in hitList, or -1
    std::vector<int> marked;             // 1 + its place in markedList; 0: not marked
    std::vector<int> markedList;         // nodes to draw again
    std::vector<std::uint32_t> markedStart, markedCount;  // their new quads in `scratch`
    bool hitListStale = false;
    std::vector<UiComponent*> processing;  // the queue being worked through
    std::vector<int> pendingRects;
    std::vector<UiQuad> scratch, spare;
    std::vector<ObjectHandle> transformWarned;
    std::vector<GameObject*> rootObjects;
    UiDrawList drawList;
    // The highlight of the keys' selection: the component whose node draws the frame, and how.
    Ref<UiComponent> lit;
    const GameObject* litObject = nullptr;  // lit's object, resolved for each emission
    const UiSystem::SelectionFrame* frameStyle = nullptr;

    Vec2 screen{1280.0f, 720.0f};
    Vec2 laidOutScreen{-1.0f};
    std::size_t objectCount = static_cast<std::size_t>(-1);
    bool rescan = true;
    std::uint32_t fontEpoch = 0;
    std::uint32_t spriteGeneration = 0;

private:
    int AddNode(GameObject& object, int parent);
    void LayOutNode(std::size_t index);
    void WarnAboutTransform(const UiNode& node);
    void Mark(int node);
    void EmitNode(UiNode& node, std::vector<UiQuad>& out);
    void EmitImage(UiNode& node, std::vector<UiQuad>& out);
    void EmitText(UiNode& node, std::vector<UiQuad>& out);
    void EmitFrame(UiNode& node, std::vector<UiQuad>& out);
    void ShapeText(UiNode& node);
    std::uint8_t HitFlagsOf(const UiNode& node, bool layerTakesInput) const;
};

}  // namespace engine
