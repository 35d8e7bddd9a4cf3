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
namespace {

bool AliveSelf(const GameObject& o) {
    return o.ActiveSelf() && !o.IsDestroyPending();
}

// A root canvas also needs every object above it active.
bool AliveNode(const UiNode& node) {
    const GameObject& o = *node.object;
    if (!AliveSelf(o)) return false;
    return node.parent >= 0 || !o.Parent() || o.Parent()->ActiveInHierarchy();
}

}  // namespace

UiSystem::UiSystem(Scene& scene, UiResources& resources)
    : scene_(scene),
      resources_(resources),
      state_(std::make_unique<State>(scene, resources, stats_)) {
    state_->drawList.sprites = &resources.Sprites().Image();
    state_->drawList.glyphs = &resources.Fonts().Atlas().Image();
}

UiSystem::~UiSystem() = default;

// --- The frame ---------------------------------------------------------------------------------

void UiSystem::BeginFrame(int screenWidth, int screenHeight) {
    state_->screen = Vec2{static_cast<float>(std::max(screenWidth, 1)),
                          static_cast<float>(std::max(screenHeight, 1))};
    // Set-ups that read positions or the scale factor run before this frame's layout: new
    // canvases must know the screen already.
    if (state_->rescan || scene_.ObjectCount() != state_->objectCount) Refresh();
    for (const UiNode& n : state_->nodes)
        if (n.parent < 0 && n.canvas && scene_.Get(n.handle) == n.object)
            n.canvas->screenSize_ = state_->screen;
}

Vec2 UiSystem::ScreenSize() const {
    return state_->screen;
}

void UiSystem::Rescan() {
    state_->rescan = true;
}

void UiSystem::Refresh() {
    State& s = *state_;
    ++stats_.refreshes;
    State::Dirty dirty = s.Validate();
    if (s.screen != s.laidOutScreen) dirty = std::max(dirty, State::Dirty::Layout);
    if (s.resources.Fonts().Epoch() != s.fontEpoch ||
        s.resources.Sprites().Generation() != s.spriteGeneration)
        dirty = std::max(dirty, State::Dirty::Content);
    if (dirty == State::Dirty::None) return;

    if (dirty == State::Dirty::Structure) s.Rebuild();
    if (dirty >= State::Dirty::Layout) {
        for (int pass = 0; pass < 3; ++pass) {
            s.LayOut();
            if (!s.SyncScrollViews()) break;
        }
    }
    s.Emit();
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
    selected_ = ObjectRef(object);
    if (old)
        for (const auto& c : old->Components())
            if (auto* ui = dynamic_cast<UiComponent*>(c.get())) ui->OnDeselect();
    if (object && selected_.Get() == object)
        for (const auto& c : object->Components())
            if (auto* ui = dynamic_cast<UiComponent*>(c.get())) ui->OnSelect();
}

namespace {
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

UiSystem::State::Dirty UiSystem::State::Validate() const {
    if (rescan || scene.ObjectCount() != objectCount) return Dirty::Structure;
    Dirty dirty = Dirty::None;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const UiNode& n = nodes[i];
        if (scene.Get(n.handle) != n.object) return Dirty::Structure;
        const GameObject& o = *n.object;
        if (o.Components().size() != n.componentCount || o.Children().size() != n.childCount)
            return Dirty::Structure;
        int child = n.firstChild;
        for (const GameObject* c : o.Children()) {
            if (child < 0 || nodes[static_cast<std::size_t>(child)].object != c)
                return Dirty::Structure;
            child = nodes[static_cast<std::size_t>(child)].nextSibling;
        }
        if (n.parent < 0 && o.Parent() != n.parentObject) return Dirty::Structure;

        const bool alive = AliveNode(n);
        if (alive != n.alive) dirty = std::max(dirty, Dirty::Layout);
        if (!alive && !n.alive) {
            i = static_cast<std::size_t>(n.end) - 1;  // nothing under it shows
            continue;
        }
        if (o.GetTransform().Version() != n.transformVersion)
            dirty = std::max(dirty, Dirty::Layout);
        for (std::uint32_t k = n.stampBegin; k < n.stampEnd; ++k) {
            const UiStamp& stamp = stamps[k];
            if (stamp.component->Version() != stamp.version ||
                stamp.component->Enabled() != stamp.enabled)
                dirty = std::max(dirty,
                                 stamp.kind == UiChange::Layout ? Dirty::Layout : Dirty::Content);
        }
    }
    return dirty;
}

void UiSystem::State::Restamp() {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        UiNode& n = nodes[i];
        n.alive = AliveNode(n);
        n.transformVersion = n.object->GetTransform().Version();
        for (std::uint32_t k = n.stampBegin; k < n.stampEnd; ++k) {
            stamps[k].version = stamps[k].component->Version();
            stamps[k].enabled = stamps[k].component->Enabled();
        }
        if (!n.alive) i = static_cast<std::size_t>(n.end) - 1;
    }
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
        UiNode& n = nodes.back();
        n.object = &object;
        n.handle = object.Handle();
        n.parent = parent;
        n.parentObject = object.Parent();
        n.componentCount = static_cast<std::uint32_t>(object.Components().size());
        n.childCount = static_cast<std::uint32_t>(object.Children().size());
        n.stampBegin = static_cast<std::uint32_t>(stamps.size());
        for (const auto& c : object.Components()) {
            auto* ui = dynamic_cast<UiComponent*>(c.get());
            if (!ui) continue;
            stamps.push_back(UiStamp{ui, ui->Version(), ui->Enabled(), ui->ChangeKind()});
            if (auto* r = dynamic_cast<RectTransform*>(ui); r && !n.rect) n.rect = r;
            if (auto* cv = dynamic_cast<Canvas*>(ui); cv && !n.canvas) n.canvas = cv;
            if (auto* ir = dynamic_cast<InputRaycaster*>(ui); ir && !n.raycaster) n.raycaster = ir;
            if (auto* im = dynamic_cast<Image*>(ui); im && !n.image) n.image = im;
            if (auto* t = dynamic_cast<Text*>(ui); t && !n.text) n.text = t;
            if (auto* m = dynamic_cast<RectMask*>(ui); m && !n.mask) n.mask = m;
            if (auto* sr = dynamic_cast<ScrollRect*>(ui); sr && !n.scroll) n.scroll = sr;
            if (auto* d = dynamic_cast<Dropdown*>(ui); d && !n.dropdown) n.dropdown = d;
        }
        n.stampEnd = static_cast<std::uint32_t>(stamps.size());
        n.alive = AliveSelf(object);
        n.transformVersion = object.GetTransform().Version();
    }
    int previous = -1;
    for (GameObject* child : object.Children()) {
        const int c = AddNode(*child, index);
        if (previous < 0) {
            nodes[static_cast<std::size_t>(index)].firstChild = c;
        } else {
            nodes[static_cast<std::size_t>(previous)].nextSibling = c;
        }
        previous = c;
    }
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
        for (const GameObject* a = o.Parent(); a; a = a->Parent())
            if (a->GetComponent<Canvas>()) return;
        roots->push_back(&o);
    });
    std::sort(rootObjects.begin(), rootObjects.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->Id() < b->GetComponent<Canvas>()->Id();
    });
    nodes.clear();
    stamps.clear();
    for (GameObject* root : rootObjects) {
        root->GetComponent<Canvas>()->screenSize_ = screen;
        AddNode(*root, -1);
    }
    // Which selectable tints which image: its target graphic, found among the nodes.
    for (UiNode& n : nodes) {
        for (std::uint32_t k = n.stampBegin; k < n.stampEnd; ++k) {
            auto* selectable = dynamic_cast<Selectable*>(stamps[k].component);
            Image* target = selectable ? selectable->TargetGraphic() : nullptr;
            if (!target) continue;
            if (n.image == target) {
                if (!n.tintedBy) n.tintedBy = selectable;
                continue;
            }
            for (UiNode& m : nodes)
                if (m.image == target && !m.tintedBy) m.tintedBy = selectable;
        }
    }
    rescan = false;
}

}  // namespace engine
