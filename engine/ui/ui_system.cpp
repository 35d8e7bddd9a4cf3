// The UI system's frame: noticing changes, rebuilding the node tree, selection, typed text.

#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/ui_state.h"
#include "engine/ui/ui_text.h"

namespace engine {
// The draw list points at the images owned by the resources, and the state refers to them too, so
// the resources must outlive this system. The frame style is also held by pointer, so a later edit
// of selectionFrame is what the next emission reads.
UiSystem::UiSystem(Scene& scene, UiResources& resources)
    : scene_(scene),
      resources_(resources),
      state_(std::make_unique<State>(scene, resources, stats_)) {
    state_->drawList.sprites = &resources.Sprites().Image();
    state_->drawList.glyphs = &resources.Fonts().Atlas().Image();
    state_->frameStyle = &selectionFrame;
}

// Defined here because the unique_ptr can delete a State only where its full definition is known.
UiSystem::~UiSystem() = default;

// --- The frame ---------------------------------------------------------------------------------

void UiSystem::BeginFrame(int screenWidth, int screenHeight) {
    // A minimised window may report a size of 0: at least 1 by 1 keeps the screen from being
    // empty.
    state_->screen = Vec2{static_cast<float>(std::max(screenWidth, 1)),
                          static_cast<float>(std::max(screenHeight, 1))};
    // Set-ups that read positions or the scale factor run before this frame's layout: new
    // canvases must know the screen already.
    if (state_->rescan || scene_.ObjectCount() != state_->objectCount) Refresh();
    // Covers the canvases already known when no refresh was needed above. The handle is checked
    // against the scene before the canvas is touched, since the object may be gone.
    for (const UiNode& n : state_->nodes)
        if (n.parent < 0 && n.canvas && scene_.Get(n.handle) == n.object)
            n.canvas->screenSize_ = state_->screen;
}

Vec2 UiSystem::ScreenSize() const {
    return state_->screen;
}

// Just sets a flag: the tree is rebuilt by the next refresh, so several calls cost one rebuild.
void UiSystem::Rescan() {
    state_->rescan = true;
}

// Brings nodes, layout, draw list and hit list up to date with the scene, doing the least that
// Validate asks for. Hit tests and navigation call it first, so it has to be cheap when nothing
// changed.
void UiSystem::Refresh() {
    State& s = *state_;
    ++stats_.refreshes;
    State::Dirty dirty = s.Validate();
    if (s.screen != s.laidOutScreen || s.resources.Fonts().Epoch() != s.fontEpoch ||
        s.resources.Sprites().Generation() != s.spriteGeneration)
        dirty = std::max(dirty, State::Dirty::Everything);
    if (dirty == State::Dirty::None) return;

    if (dirty == State::Dirty::Structure) s.Rebuild();
    // An open drop-down list was fitted to the old screen: fit it to this one (before the
    // layout below, which its new rects then join).
    if (s.screen != s.laidOutScreen)
        for (const UiNode& n : s.nodes)
            if (n.dropdown && n.dropdown->IsExpanded()) n.dropdown->PlaceOpenList();
    if (dirty == State::Dirty::Some) {
        s.UpdateSome();
    } else {
        // Scroll views can move their content only once sizes are known, and that move needs
        // another layout. It usually settles early; the limit of 3 stops views that keep moving
        // each other from looping for ever.
        for (int pass = 0; pass < 3; ++pass) {
            s.LayOut();
            if (!s.SyncScrollViews()) break;
        }
        s.Emit();
    }
    // Last, because it clears the queue: what the layout itself queued is already in the new draw
    // list and must not cause another refresh.
    s.Restamp();
}

const UiDrawList& UiSystem::BuildDrawList() {
    Refresh();
    return state_->drawList;
}

// --- Selection and typed text ------------------------------------------------------------------

void UiSystem::SetSelectedObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Stored before the callbacks run, so a component that asks during OnDeselect sees the new
    // selection.
    selected_ = ObjectRef(object);
    if (old)
        for (const auto& c : old->Components())
            if (auto* ui = dynamic_cast<UiComponent*>(c.get())) ui->OnDeselect();
    // OnDeselect may itself have selected something else. Then this object is no longer the
    // selection and must not be told that it is.
    if (object && selected_.Get() == object)
        for (const auto& c : object->Components())
            if (auto* ui = dynamic_cast<UiComponent*>(c.get())) ui->OnSelect();
}

namespace {
// Typed text needs a field that is selected, focused and enabled. Otherwise this is null and the
// three calls below drop their input silently.
InputField* FocusedField(GameObject* selected) {
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->IsFocused() && field->IsActiveAndEnabled() ? field : nullptr;
}
}  // namespace

void UiSystem::TypeText(std::string_view utf8) {
    if (InputField* field = FocusedField(selected_.Get())) field->TypeText(utf8);
}

void UiSystem::Backspace() {
    if (InputField* field = FocusedField(selected_.Get())) field->Backspace();
}

void UiSystem::Submit() {
    if (InputField* field = FocusedField(selected_.Get())) field->Submit();
}

// --- Noticing changes --------------------------------------------------------------------------

UiSystem::State::State(Scene& s, UiResources& r, UiSystem::Stats& st)
    : scene(s), resources(r), stats(st) {
    // Set before registering, since each report goes through this pointer.
    watcher.state = this;
    scene.AddObserver(watcher);
}

UiSystem::State::~State() {
    // The scene would otherwise go on reporting to a watcher that no longer exists.
    scene.RemoveObserver(watcher);
}

// An object whose flags matter to the interface: a UI object, or one above a root canvas.
bool UiSystem::State::IsUiOrAboveACanvas(const GameObject& object) const {
    for (const auto& c : object.Components())
        if (dynamic_cast<const UiComponent*>(c.get())) return true;
    // A plain object above a canvas has no UI component of its own, yet switching it off hides the
    // canvas. Looking up from the roots finds it without searching its whole subtree.
    for (const GameObject* root : rootObjects)
        for (const GameObject* a = root->Parent(); a; a = a->Parent())
            if (a == &object) return true;
    return false;
}

// What shows and what takes touches may change anywhere below: everything is redone.
void UiSystem::State::Watcher::OnActiveChanged(GameObject& object) {
    if (state->IsUiOrAboveACanvas(object)) state->sink->MarkEverything();
}

void UiSystem::State::Watcher::OnEnabledChanged(Component& component) {
    // Only the component is queued: UpdateSome decides from its kind whether that means a new
    // layout, a redraw or doing it all.
    if (auto* ui = dynamic_cast<UiComponent*>(&component)) state->sink->Mark(*ui);
}

void UiSystem::State::Watcher::OnDestroying(GameObject& object) {
    // The object still exists at this point. The flag makes the next refresh rebuild the nodes, so
    // none is left pointing at it once it is freed.
    if (state->IsUiOrAboveACanvas(object)) state->sink->structure = true;
}

void UiSystem::State::Watcher::OnSceneEmptied() {
    state->Forget();
}

// Everything here that points at objects or components, or at the nodes that do, goes; the
// next refresh finds the new scene's canvases.
void UiSystem::State::Forget() {
    nodes.clear();
    rootObjects.clear();
    layers.clear();
    drawOrder.clear();
    hitList.clear();
    hitSlot.clear();
    expandedDropdowns.clear();
    scrollNodes.clear();
    marked.clear();
    markedList.clear();
    processing.clear();
    pendingRects.clear();
    // The queue holds raw component pointers, which would dangle after the load.
    sink->queued.clear();
    rescan = true;
}

// Tests run from the most work to the least, and the first that holds decides. A changed structure
// must win, because the other answers rely on the node indices still being right.
UiSystem::State::Dirty UiSystem::State::Validate() const {
    if (rescan || sink->structure || scene.ObjectCount() != objectCount) return Dirty::Structure;
    // Jumps from root to root through end: a first canvas with end 5 is followed by the next root
    // at index 5. Children are not visited, so the cost grows with the number of canvases, not of
    // widgets.
    for (std::size_t i = 0; i < nodes.size(); i = static_cast<std::size_t>(nodes[i].end)) {
        const UiNode& n = nodes[i];  // a root canvas, gone or moved elsewhere
        // The handle is looked up first, so Parent is not called on an object that is gone.
        if (scene.Get(n.handle) != n.object || n.object->Parent() != n.parentObject)
            return Dirty::Structure;
    }
    if (sink->everything) return Dirty::Everything;
    return sink->queued.empty() ? Dirty::None : Dirty::Some;
}

// The queued components: changed rects lay their subtrees out again, changed graphics (and the
// images a changed selectable tints) are drawn again, in place in the standing list.
void UiSystem::State::UpdateSome() {
    bool rects = false, whole = false;
    // Each round may queue more work, since scroll views move their content after a layout.
    // Whatever is still queued after 3 rounds sends everything through the full layout below.
    for (int round = 0; round < 3 && !sink->queued.empty() && !whole; ++round) {
        processing.clear();
        // The queue is swapped out, so components queued while this batch is handled land in a
        // fresh list and do not disturb the loop.
        processing.swap(sink->queued);
        ++sink->generation;  // what changes from here on is queued afresh
        pendingRects.clear();
        for (UiComponent* c : processing) {
            const int k = c->node_;
            if (k < 0 || static_cast<std::size_t>(k) >= nodes.size() ||
                nodes[static_cast<std::size_t>(k)].object != &c->Object()) {
                whole = true;  // not where the tree says: do it all
                break;
            }
            if (c->ChangeKind() == UiChange::Layout) {
                // A root canvas is placed from the screen, not from a parent rect, so a change of
                // its own rect lays out nothing.
                if (nodes[static_cast<std::size_t>(k)].parent >= 0) pendingRects.push_back(k);
                continue;
            }
            Mark(k);
            Mark(nodes[static_cast<std::size_t>(k)].tintNode);
            if (dynamic_cast<InputRaycaster*>(c)) whole = true;  // a layer's input changed
        }
        if (whole) break;
        // Pre-order puts an ancestor before its descendants, so sorting lets one pass drop the
        // nested ones. With 3, 5 and 9 queued and node 3 ending at 7, 3 is laid out, 5 is skipped
        // as covered, and 9 is laid out. Duplicates fall out the same way.
        std::sort(pendingRects.begin(), pendingRects.end());
        int covered = -1;  // a subtree inside one already laid out is done with it
        for (const int k : pendingRects) {
            if (k < covered) continue;
            LayOutSubtree(k);
            covered = nodes[static_cast<std::size_t>(k)].end;
            rects = true;
        }
        if (rects) SyncScrollViews();  // may queue more rects: another round
    }
    // EmitNodes comes last so that patching is tried only when it can be enough. If it cannot
    // patch the list in place it returns false, and the whole interface is laid out and emitted
    // instead.
    if (whole || !sink->queued.empty() || !EmitNodes()) {
        for (int pass = 0; pass < 3; ++pass) {
            LayOut();
            if (!SyncScrollViews()) break;
        }
        Emit();
    } else if (hitListStale) {
        BuildHitList();
    } else if (rects) {  // the same targets; those laid out again have moved
        // LayOutSubtree marks each node it places, so the marked list holds all the moved ones.
        // Their bounds are updated in their slots and the order of the hit list stays as it was.
        for (const int k : markedList)
            if (const int slot = hitSlot[static_cast<std::size_t>(k)]; slot >= 0)
                hitList[static_cast<std::size_t>(slot)].bounds =
                    HitBounds(nodes[static_cast<std::size_t>(k)]);
    }
    hitListStale = false;
    // Resets just the entries in use, not the whole per-node array, so a small update stays small.
    for (const int k : markedList)
        marked[static_cast<std::size_t>(k)] = 0;
    markedList.clear();
}

// Records what this refresh was made from; Validate and Refresh compare against it next time. The
// new generation lets components changed from now on be queued again.
void UiSystem::State::Restamp() {
    sink->everything = false;
    sink->structure = false;
    sink->queued.clear();
    ++sink->generation;
    objectCount = scene.ObjectCount();
    laidOutScreen = screen;
    fontEpoch = resources.Fonts().Epoch();
    spriteGeneration = resources.Sprites().Generation();
}

// --- Rebuilding the node tree ------------------------------------------------------------------

int UiSystem::State::AddNode(GameObject& object, int parent) {
    const int index = static_cast<int>(nodes.size());
    nodes.emplace_back();
    {
        // The reference lives only in this block: adding the children below can reallocate the
        // vector and leave it dangling.
        UiNode& n = nodes.back();
        n.object = &object;
        n.handle = object.Handle();
        n.parent = parent;
        n.parentObject = object.Parent();
        for (const auto& c : object.Components()) {
            auto* ui = dynamic_cast<UiComponent*>(c.get());
            if (!ui) continue;
            // Each UI component gets the shared sink and its node index, so its setters can queue
            // it and UpdateSome can find its node.
            ui->sink_ = sink;
            ui->node_ = index;
            // The first component of each kind stands for the object; later ones of the same kind
            // are ignored here.
            if (auto* r = dynamic_cast<RectTransform*>(ui); r && !n.rect) n.rect = r;
            if (auto* cv = dynamic_cast<Canvas*>(ui); cv && !n.canvas) n.canvas = cv;
            if (auto* ir = dynamic_cast<InputRaycaster*>(ui); ir && !n.raycaster) n.raycaster = ir;
            if (auto* im = dynamic_cast<Image*>(ui); im && !n.image) n.image = im;
            if (auto* t = dynamic_cast<Text*>(ui); t && !n.text) n.text = t;
            if (auto* m = dynamic_cast<RectMask*>(ui); m && !n.mask) n.mask = m;
            if (auto* sr = dynamic_cast<ScrollRect*>(ui); sr && !n.scroll) n.scroll = sr;
            if (auto* d = dynamic_cast<Dropdown*>(ui); d && !n.dropdown) n.dropdown = d;
            if (auto* sel = dynamic_cast<Selectable*>(ui); sel && !n.selectable) n.selectable = sel;
        }
    }
    for (GameObject* child : object.Children())
        AddNode(*child, index);
    // Indexed afresh after the recursion. By now all descendants are in, so the size is one past
    // the last of them.
    nodes[static_cast<std::size_t>(index)].end = static_cast<int>(nodes.size());
    return index;
}

void UiSystem::State::Rebuild() {
    ++stats.rebuilds;
    ++stats.canvasScans;
    rootObjects.clear();
    std::vector<GameObject*>* roots = &rootObjects;
    scene.ForEachObject([roots](GameObject& o) {
        if (o.IsDestroyPending() || !o.GetComponent<Canvas>()) return;
        // A canvas below another canvas is not a root: AddNode reaches it as part of the outer
        // one's subtree.
        for (const GameObject* a = o.Parent(); a; a = a->Parent())
            if (a->GetComponent<Canvas>()) return;
        roots->push_back(&o);
    });
    // Sorted by component id so that the node order does not depend on how the scene walks its
    // objects.
    std::sort(rootObjects.begin(), rootObjects.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->Id() < b->GetComponent<Canvas>()->Id();
    });
    nodes.clear();
    for (GameObject* root : rootObjects) {
        // Set before the nodes are added, so a canvas that is new this frame can already answer
        // for its scale.
        root->GetComponent<Canvas>()->screenSize_ = screen;
        AddNode(*root, -1);
    }
    marked.assign(nodes.size(), 0);
    markedList.clear();
    scrollNodes.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].scroll) scrollNodes.push_back(static_cast<int>(i));
    // Which selectable tints which image: its target graphic, found among the nodes.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const auto& c : nodes[i].object->Components()) {
            auto* selectable = dynamic_cast<Selectable*>(c.get());
            Image* target = selectable ? selectable->TargetGraphic() : nullptr;
            if (!target) continue;
            // A target graphic is often on the selectable's own object, so that node is tried
            // first. Otherwise the search starts from the beginning.
            for (std::size_t m = nodes[i].image == target ? i : 0; m < nodes.size(); ++m) {
                if (nodes[m].image != target) continue;
                // When several selectables share an image, the first in node order tints it. Each
                // of them still records the image's node, so a change to it redraws that node.
                if (!nodes[m].tintedBy) nodes[m].tintedBy = selectable;
                if (nodes[i].tintNode < 0) nodes[i].tintNode = static_cast<int>(m);
                break;
            }
        }
    }
    rescan = false;
}

}  // namespace engine
