/*
 * Holds the press, highlight and interactable flags of a widget and derives its state and tint
 * from them on demand. Setters that find nothing new return before Changed, so repeated calls cost
 * no update. A button's click and submit both go through Press.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    // Ends a press in progress, so the widget does not look pressed when made interactable again.
    if (!interactable) pressed_ = false;
    Changed();
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (colors == colors_) return;
    colors_ = colors;
    Changed();
}

Image* Selectable::TargetGraphic() const {
    // Once a target has been set, even to null, the Image on this object is no longer used as a
    // fallback.
    return hasTarget_ ? target_.Get() : Object().GetComponent<Image>();
}

void Selectable::SetTargetGraphic(Image* image) {
    target_ = Ref<Image>(image);
    hasTarget_ = true;
    Changed();
}

void Selectable::SetHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    Changed();
}

SelectionState Selectable::State() const {
    // The order is the priority: disabled hides pressed, and pressed hides the highlight.
    if (!interactable_) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    return highlighted_ ? SelectionState::Selected : SelectionState::Normal;
}

Color Selectable::StateTint() const {
    // A disabled component shows the normal colour; the disabled colour is for one that is not
    // interactable.
    if (!Enabled()) return colors_.normal;
    switch (State()) {
        case SelectionState::Pressed:
            return colors_.pressed;
        case SelectionState::Selected:
            return colors_.selected;
        case SelectionState::Disabled:
            return colors_.disabled;
        case SelectionState::Normal:
            break;
    }
    return colors_.normal;
}

void Selectable::OnPointerDown(const PointerEventData& event) {
    if (!IsInteractableNow()) return;
    pressed_ = true;
    Changed();
    if (event.system) event.system->SetSelectedObject(&Object());
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    // Does not ask whether the widget is still interactable, so a press begun before it was
    // disabled is still cleared.
    if (!pressed_) return;
    pressed_ = false;
    Changed();
}

void Button::OnClick(const PointerEventData& /*event*/) {
    Press();
}

void Button::Press() {
    if (!IsInteractableNow() || !onClick) return;
    const auto handler = onClick;  // the handler may replace itself
    handler();
}

}  // namespace engine
