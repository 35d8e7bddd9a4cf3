// Pointers: hit-testing, and presses, clicks and drags delivered to the widgets.

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_state.h"

namespace engine {
namespace {

// The nearest enabled component, from `object` up through its ancestors, that takes presses
// (or drags).
UiComponent* FindHandler(GameObject* object, bool drag) {
    // The components of one object are tried in order before its parent, so a press on a label
    // inside a button reaches the button if the label takes no presses.
    for (GameObject* o = object; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            auto* ui = dynamic_cast<UiComponent*>(c.get());
            if (ui && ui->IsActiveAndEnabled() && (drag ? ui->TakesDrag() : ui->TakesPress()))
                return ui;
        }
    }
    return nullptr;
}

// The nearest enabled selectable: a press on it keeps (or takes) the selection.
Selectable* FindSelectable(GameObject* object) {
    // Disabled selectables are passed over, so an enabled one further up can still be found.
    for (GameObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->IsActiveAndEnabled())
                return s;
    return nullptr;
}

// A pointer keeps its handlers as an object reference and a component id, not as raw pointers,
// since they may be destroyed or disabled between two events. Each event resolves them again, and
// null means there is nobody left to tell. An id of 0 stands for no handler.
UiComponent* Resolve(const ObjectRef& object, std::uint64_t componentId) {
    GameObject* o = object.Get();
    if (!o || componentId == 0) return nullptr;
    for (const auto& c : o->Components())
        if (c->Id() == componentId) {
            auto* ui = dynamic_cast<UiComponent*>(c.get());
            return ui && ui->IsActiveAndEnabled() ? ui : nullptr;
        }
    return nullptr;
}

// An object counts as under itself. A null object, a press on no widget, is under nothing.
bool IsUnder(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

int UiSystem::State::HitTest(Vec2 point) const {
    // The list is in draw order, so going backwards finds what is drawn on top first.
    for (auto k = hitList.size(); k-- > 0;) {
        const UiHitEntry& entry = hitList[k];
        if (!entry.bounds.Contains(point)) continue;
        const UiNode& n = nodes[static_cast<std::size_t>(entry.node)];
        // The screen bounds of a turned rect are larger than the rect. A square of 100 pixels
        // turned by 45 degrees has bounds about 141 wide, and a point in their corners fails this
        // exact test in the rect's own space.
        if (n.local.Contains(n.toLocal.Apply(point))) return entry.node;
    }
    return -1;
}

GameObject* UiSystem::Raycast(Vec2 screen) {
    Refresh();
    const int hit = state_->HitTest(screen);
    return hit >= 0 ? state_->nodes[static_cast<std::size_t>(hit)].object : nullptr;
}

bool UiSystem::HandleScroll(Vec2 position, float pixels) {
    Refresh();
    const int hit = state_->HitTest(position);
    if (hit < 0) return false;
    // The nearest enabled scroll view from the hit object upwards takes the wheel. One that is
    // disabled lets it through to a view further out.
    for (GameObject* o = state_->nodes[static_cast<std::size_t>(hit)].object; o; o = o->Parent())
        if (auto* view = o->GetComponent<ScrollRect>(); view && view->IsActiveAndEnabled()) {
            view->ScrollBy(pixels);
            return true;
        }
    return true;  // over the interface, with nothing to scroll
}

// Finds the slot already following this id or, when asked to create, claims an idle one. A claimed
// slot is cleared first so nothing of an earlier press is left in it.
UiSystem::Pointer* UiSystem::FindPointer(int id, bool create) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    if (!create) return nullptr;
    for (Pointer& p : pointers_)
        if (p.id < 0 && !p.down) {
            p = Pointer{};
            p.id = id;
            return &p;
        }
    return nullptr;  // more fingers than anyone has
}

bool UiSystem::IsPointerOverUi(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return p.down && p.overUi;
    return false;
}

bool UiSystem::HandlePointer(const PointerInput& input) {
    if (input.id < 0) return false;
    Refresh();
    // Only a press may claim a slot. A move or release of a pointer that was never pressed finds
    // none and is reported as not handled.
    Pointer* pointer = FindPointer(input.id, input.phase == PointerPhase::Down);
    if (!pointer) return false;
    // Read before delivery because a release clears the slot. Moves and the release thus answer
    // for where the press began: a drag that started on a widget stays the interface's even when
    // it leaves it.
    const bool pressWasOverUi = pointer->down && pointer->overUi;
    Deliver(*pointer, input);
    return input.phase == PointerPhase::Down ? pointer->overUi : pressWasOverUi;
}

// Turns one input into widget callbacks and keeps the slot's state. Down picks the press and drag
// handlers, Move may turn the press into a drag, and Up or Cancel ends both.
void UiSystem::Deliver(Pointer& p, const PointerInput& input) {
    PointerEventData event;
    event.pointerId = input.id;
    event.position = input.position;
    event.delta = input.position - p.position;
    event.pressPosition = p.pressPosition;
    event.system = this;
    p.position = input.position;

    switch (input.phase) {
        case PointerPhase::Down: {
            if (p.down) {  // a second press without a release: the first one is cancelled
                // The cancel resets the whole slot, so the id has to be written again after it.
                Deliver(p, PointerInput{input.id, PointerPhase::Cancel, input.position});
                p.id = input.id;
            }
            p.down = true;
            p.dragging = false;
            p.pressPosition = event.pressPosition = input.position;
            EndNavigation();  // the pointer is in charge: the keys' highlight goes
            event.delta = Vec2{0.0f};
            const int hit = state_->HitTest(input.position);
            GameObject* hitObject =
                hit >= 0 ? state_->nodes[static_cast<std::size_t>(hit)].object : nullptr;
            p.overUi = hitObject != nullptr;
            p.pressObject = p.dragObject = ObjectRef{};
            p.pressComponent = p.dragComponent = 0;
            p.eligibleForClick = false;

            // An open list closes on a press outside it; that press does nothing else.
            bool closedList = false;
            // A press on no widget is also outside the list and closes it.
            for (const int d : state_->expandedDropdowns) {
                Dropdown* dropdown = state_->nodes[static_cast<std::size_t>(d)].dropdown;
                if (!dropdown->IsExpanded() || IsUnder(hitObject, dropdown->ListObject())) continue;
                dropdown->Hide();
                closedList = true;
            }
            if (closedList) {
                // Counts as over the interface even where nothing was hit, so the closing press is
                // not passed on. The handlers were cleared above, so the rest of this press
                // reaches no widget.
                p.overUi = true;
                return;
            }

            Selectable* selectable = FindSelectable(hitObject);
            // Runs before OnPointerDown, so the old selection is told it has lost its place before
            // the pressed widget reacts.
            if (!selectable || &selectable->Object() != selected_.Get()) SetSelectedObject(nullptr);
            // Press and drag handlers are looked up separately and may differ, as with a button
            // inside a scroll view.
            UiComponent* press = FindHandler(hitObject, false);
            UiComponent* drag = FindHandler(hitObject, true);
            if (press) {
                p.pressObject = ObjectRef(&press->Object());
                p.pressComponent = press->Id();
                p.eligibleForClick = true;
            }
            if (drag) {
                p.dragObject = ObjectRef(&drag->Object());
                p.dragComponent = drag->Id();
            }
            if (press) press->OnPointerDown(event);
            return;
        }
        case PointerPhase::Move: {
            if (!p.down) return;
            UiComponent* drag = Resolve(p.dragObject, p.dragComponent);
            // The drag begins once the pointer is far enough from where it was pressed, however
            // slowly it got there. With a threshold of 10, a total offset of (6, 8) has length 10
            // and begins it. The same event then also goes to OnDrag below.
            if (drag && !p.dragging &&
                glm::length(input.position - p.pressPosition) >= dragThreshold) {
                p.dragging = true;
                drag->OnBeginDrag(event);
                // A press that becomes somebody else's drag (a button in a scrolling list) is
                // released without a click.
                UiComponent* press = Resolve(p.pressObject, p.pressComponent);
                // When one widget takes both, it keeps its press and may still be clicked at the
                // end of the drag.
                if (press && press != drag) {
                    press->OnPointerUp(event);
                    p.pressObject = ObjectRef{};
                    p.pressComponent = 0;
                    p.eligibleForClick = false;
                }
            }
            if (p.dragging && drag) drag->OnDrag(event);
            return;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            if (!p.down) {
                p.id = -1;
                return;
            }
            UiComponent* press = Resolve(p.pressObject, p.pressComponent);
            UiComponent* drag = Resolve(p.dragObject, p.dragComponent);
            if (press) {
                press->OnPointerUp(event);
                if (input.phase == PointerPhase::Up && p.eligibleForClick) {
                    // OnPointerUp may have moved or hidden things, so the layout is brought up to
                    // date before asking what lies under the release.
                    Refresh();
                    const int hit = state_->HitTest(input.position);
                    GameObject* over =
                        hit >= 0 ? state_->nodes[static_cast<std::size_t>(hit)].object : nullptr;
                    // Handlers are compared, not hit objects: pressing a button's label and
                    // releasing on its background is still a click. Sliding off to another widget
                    // is not.
                    if (FindHandler(over, false) == press) press->OnClick(event);
                }
            }
            // A cancelled drag is ended the same way as a released one, so a widget that got
            // OnBeginDrag can count on OnEndDrag while it stays enabled.
            if (p.dragging && drag) drag->OnEndDrag(event);
            p = Pointer{};
            return;
        }
    }
}

}  // namespace engine
