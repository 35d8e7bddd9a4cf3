// Keys and the controller: the canvas they act on, the selection they move and what submit does
// (navigation.h has the rules), and where the highlight's frame is drawn.

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_state.h"

namespace engine {

// Up is +y, so a larger y is higher on the screen throughout this file. None falls out of the
// switch to the zero vector.
Vec2 NavigationDirection(NavigationMove move) {
    switch (move) {
        case NavigationMove::Up:
            return Vec2{0.0f, 1.0f};
        case NavigationMove::Down:
            return Vec2{0.0f, -1.0f};
        case NavigationMove::Left:
            return Vec2{-1.0f, 0.0f};
        case NavigationMove::Right:
            return Vec2{1.0f, 0.0f};
        case NavigationMove::None:
            break;
    }
    return Vec2{0.0f};
}

// Distance along the move plus twice the sideways miss, so lower is better. The miss is counted
// from the target's near edge, not its centre. Moving Right from (0, 0) to a rect centred at (100,
// 30) and 80 by 40: along is 100, half the height is 20, across is 30 - 20 = 10, and the score is
// 120.
float NavigationScore(Vec2 from, const Rect& to, NavigationMove move) {
    const Vec2 d = NavigationDirection(move);
    const Vec2 side{-d.y, d.x};  // across the direction
    const Vec2 v = to.Center() - from;
    const float along = glm::dot(v, d);
    const float halfWidth = 0.5f * std::abs(glm::dot(to.Size(), side));
    const float across = std::max(std::abs(glm::dot(v, side)) - halfWidth, 0.0f);
    // Rejects what lies behind or level with the start, and what is further aside than ahead.
    // Written as !(along > 0) it also rejects a NaN, and a move of None, whose zero direction
    // gives along = 0.
    if (!(along > 0.0f) || across > along) return kNotThatWay;
    return along + 2.0f * across;
}

namespace {

Vec2 CentreOf(const UiNode& n) {
    return n.world.Apply(n.local.Center());
}

}  // namespace

// --- Where the keys act ------------------------------------------------------------------------

int UiSystem::State::NavigationCanvas() const {
    // Layers are sorted bottom to top, so this walks from the topmost down. A canvas that is not
    // navigable, or has no enabled raycaster, is passed over and the one below it gets the keys.
    for (auto k = layers.size(); k-- > 0;) {
        const UiNode& head = nodes[static_cast<std::size_t>(layers[k].node)];
        if (head.visible && head.canvas->Navigable() && head.raycaster && head.raycaster->Enabled())
            return layers[k].node;
    }
    return -1;
}

bool UiSystem::State::CanNavigateTo(int k, int canvas) const {
    // A subtree is the index range [canvas, end), so this is the whole descendant test. It also
    // turns away the -1 that NodeOf gives for an unknown component, before it can be used as an
    // index.
    if (canvas < 0 || k < canvas || k >= nodes[static_cast<std::size_t>(canvas)].end) return false;
    const UiNode& n = nodes[static_cast<std::size_t>(k)];
    if (!n.visible || !n.selectable || !n.selectable->TakesNavigation() ||
        !n.selectable->IsInteractableNow())
        return false;
    // Ends at the canvas because k is known to lie in its subtree. The canvas itself is not
    // tested: it heads a layer and would refuse all of its own widgets.
    for (int p = k; p != canvas; p = nodes[static_cast<std::size_t>(p)].parent)
        if (nodes[static_cast<std::size_t>(p)].headsLayer) return false;  // a layer of its own
    const Vec2 shown = HitBounds(n).Size();  // on the screen and not scrolled out of view
    return shown.x > 0.0f && shown.y > 0.0f;
}

// The index stored in a component can outlive the node list it was made for, so it counts only
// when it is in range and that node still belongs to the component's object.
int UiSystem::State::NodeOf(const UiComponent& component) const {
    const int k = component.node_;
    const bool known = k >= 0 && static_cast<std::size_t>(k) < nodes.size() &&
                       nodes[static_cast<std::size_t>(k)].object == &component.Object();
    return known ? k : -1;
}

// --- The selection -----------------------------------------------------------------------------

Selectable* UiSystem::NavigableSelection(int canvas) const {
    GameObject* object = selected_.Get();
    // The selection belongs to the keys only while they are navigating and on the same canvas as
    // when it was made. If another canvas has come on top this gives null, and Navigate chooses
    // again. The canvas < 0 test must come before the index.
    if (!navigating_ || !object || canvas < 0 ||
        navigatedCanvas_.Get() != state_->nodes[static_cast<std::size_t>(canvas)].object)
        return nullptr;
    auto* selectable = object->GetComponent<Selectable>();
    if (!selectable || !state_->CanNavigateTo(state_->NodeOf(*selectable), canvas)) return nullptr;
    return selectable;
}

// The canvas's own list wins, in its order, skipping entries that cannot be reached now. Otherwise
// the choice is by position. The caller must pass a valid canvas node, not -1.
Selectable* UiSystem::FirstChoice(int canvas) const {
    const State& s = *state_;
    const UiNode& head = s.nodes[static_cast<std::size_t>(canvas)];
    for (const Ref<Selectable>& choice : head.canvas->FirstSelected())
        if (Selectable* c = choice.Get(); c && s.CanNavigateTo(s.NodeOf(*c), canvas)) return c;
    // The topmost row (centres less than half the topmost's height below its), then its leftmost.
    const auto centre = [&s](int k) { return CentreOf(s.nodes[static_cast<std::size_t>(k)]); };
    int top = -1;
    for (int k = canvas; k < head.end; ++k)
        if (s.CanNavigateTo(k, canvas) && (top < 0 || centre(k).y > centre(top).y)) top = k;
    if (top < 0) return nullptr;
    // With the topmost centre at y = 600 and a shown height of 40, the row reaches down to 580: a
    // widget centred at 590 competes for leftmost, one at 570 does not. Equal x keeps the one
    // found first.
    const float row =
        centre(top).y - 0.5f * s.HitBounds(s.nodes[static_cast<std::size_t>(top)]).Size().y;
    int first = top;
    for (int k = canvas; k < head.end; ++k)
        if (s.CanNavigateTo(k, canvas) && centre(k).y > row && centre(k).x < centre(first).x)
            first = k;
    return s.nodes[static_cast<std::size_t>(first)].selectable;
}

Selectable* UiSystem::Nearest(const Selectable& from, NavigationMove move, int canvas) const {
    const State& s = *state_;
    const int origin = s.NodeOf(from);
    if (origin < 0) return nullptr;
    // From the middle of its edge that faces the way: a widget beside a wide one (a page's tab
    // over the right end of a switch's row) is not "to the right" of it.
    const UiNode& o = s.nodes[static_cast<std::size_t>(origin)];
    const Rect box = ScreenBounds(o.world, o.local);
    const Vec2 d = NavigationDirection(move);
    // Half the box's extent along the move, added to its centre. A box centred at (100, 50) and 80
    // by 20 starts a Right move at (140, 50) and an Up move at (100, 60).
    const Vec2 start = box.Center() + d * (0.5f * std::abs(glm::dot(box.Size(), d)));
    Selectable* best = nullptr;
    float bestScore = kNotThatWay;
    for (int k = canvas; k < s.nodes[static_cast<std::size_t>(canvas)].end; ++k) {
        if (k == origin || !s.CanNavigateTo(k, canvas)) continue;
        const UiNode& n = s.nodes[static_cast<std::size_t>(k)];
        const float score = NavigationScore(start, ScreenBounds(n.world, n.local), move);
        // A strict comparison, so equal scores keep the earlier node, and a target scored
        // kNotThatWay can never replace the starting value. With no candidate the result is null
        // and the highlight stays put.
        if (score < bestScore) {
            bestScore = score;
            best = n.selectable;
        }
    }
    return best;
}

Dropdown* UiSystem::OpenList(int canvas) const {
    const State& s = *state_;
    const int end = s.nodes[static_cast<std::size_t>(canvas)].end;
    // The indices come from the last refresh, so the list may have closed since: IsExpanded is
    // asked again.
    for (const int d : s.expandedDropdowns) {
        if (d < canvas || d >= end) continue;
        Dropdown* dropdown = s.nodes[static_cast<std::size_t>(d)].dropdown;
        if (dropdown->IsExpanded() && dropdown->IsInteractableNow()) return dropdown;
    }
    return nullptr;
}

// The keys' canvas is remembered by object, not by node index, because a rebuild renumbers the
// nodes. The object is selected before it is lit, so its select callbacks run first.
void UiSystem::Select(Selectable& selectable, int canvas) {
    navigating_ = true;
    navigatedCanvas_ = ObjectRef(state_->nodes[static_cast<std::size_t>(canvas)].object);
    SetSelectedObject(&selectable.Object());
    Light(&selectable);
}

// Moves the one highlight. The old holder goes dark before the new one lights, and lighting what
// is already lit returns early without queuing a redraw. Null just puts the highlight out.
void UiSystem::Light(UiComponent* target) {
    State& s = *state_;
    UiComponent* old = s.lit.Get();
    if (old == target) return;
    // Either way the node is drawn again: a selectable through its own change (its tint
    // follows), an option of a list by being queued.
    const auto relight = [&s](UiComponent& c, bool on) {
        if (auto* selectable = dynamic_cast<Selectable*>(&c)) {
            selectable->SetHighlighted(on);
        } else {
            s.sink->Mark(c);
        }
    };
    if (old) relight(*old, false);
    s.lit = Ref<UiComponent>(target);
    if (target) relight(*target, true);
}

// Leaves the selected object alone: callers that also want it dropped call SetSelectedObject
// themselves.
void UiSystem::EndNavigation() {
    navigating_ = false;
    navigatedCanvas_ = ObjectRef{};
    Light(nullptr);
}

// --- A frame's keys ----------------------------------------------------------------------------

bool UiSystem::Navigate(const NavigationInput& input) {
    Refresh();
    const int canvas = state_->NavigationCanvas();
    Selectable* current = NavigableSelection(canvas);
    if (navigating_ && !current) {
        // Dropped: while the keys' canvas is still up, its first choice takes the highlight.
        const bool stillUp =
            canvas >= 0 &&
            navigatedCanvas_.Get() == state_->nodes[static_cast<std::size_t>(canvas)].object;
        current = stillUp ? FirstChoice(canvas) : nullptr;
        if (current) {
            Select(*current, canvas);
        } else {
            EndNavigation();
            SetSelectedObject(nullptr);
        }
    }
    if (current) {  // the frame goes to the open list's option, and back when it closes
        auto* dropdown = dynamic_cast<Dropdown*>(current);
        DropdownItem* option = dropdown ? dropdown->OptionItem(listCursor_) : nullptr;
        // Light does nothing when its target is unchanged, so this can run each time without
        // redrawing.
        Light(option ? static_cast<UiComponent*>(option) : current);
    }
    if (canvas < 0) return false;
    if (input.move == NavigationMove::None && !input.submit) return true;

    // An open list takes the keys before the widgets around it, so moves walk its options and do
    // not leave the drop-down.
    if (Dropdown* open = OpenList(canvas)) {
        NavigateList(*open, input, canvas);
        return true;
    }
    Selectable* from = current ? current : FirstChoice(canvas);
    if (!from) return true;
    Selectable* to = from;
    // A widget that returns true from OnNavigate has used the move itself and keeps the highlight.
    // Otherwise the nearest neighbour that way takes it, if there is one.
    if (input.move != NavigationMove::None && !from->OnNavigate(input.move))
        if (Selectable* next = Nearest(*from, input.move, canvas)) to = next;
    Select(*to, canvas);
    // Submit comes after the move, so when both arrive together it acts on the widget just
    // reached.
    if (input.submit) {
        to->OnSubmit();
        if (auto* dropdown = dynamic_cast<Dropdown*>(to); dropdown && dropdown->IsExpanded()) {
            // The submit may have opened the list: the cursor starts at its current value and the
            // highlight goes straight to that option.
            listCursor_ = dropdown->Value();
            if (DropdownItem* option = dropdown->OptionItem(listCursor_)) Light(option);
        }
    }
    return true;
}

void UiSystem::NavigateList(Dropdown& dropdown, const NavigationInput& input, int canvas) {
    if (!navigating_ || selected_.Get() != &dropdown.Object()) {
        Select(dropdown, canvas);  // opened by a pointer: the keys start at the chosen option
        listCursor_ = dropdown.Value();
    }
    if (input.move == NavigationMove::Up) --listCursor_;
    if (input.move == NavigationMove::Down) ++listCursor_;
    // Moves stop at the ends and do not wrap: with 5 options, Down at 4 gives 5 and is clamped
    // back to 4. An empty list makes last -1, and the inner max keeps the clamp's upper bound from
    // falling below its lower one.
    const int last = static_cast<int>(dropdown.Options().size()) - 1;
    listCursor_ = std::clamp(listCursor_, 0, std::max(last, 0));
    if (input.submit) {
        dropdown.Choose(listCursor_);
        // The highlight returns to the drop-down itself once an option is chosen.
        Light(&dropdown);
        return;
    }
    dropdown.ScrollToOption(listCursor_);
    if (DropdownItem* option = dropdown.OptionItem(listCursor_)) Light(option);
}

}  // namespace engine
