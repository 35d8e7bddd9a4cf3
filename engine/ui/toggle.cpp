/*
 * Keeps the stored state and the graphic's enabled state in step; presses and submits both go
 * through SetIsOn, which stores the new state before it calls the handler.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/image.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    if (onValueChanged) {
        // The copy lets the handler reassign onValueChanged while it runs.
        const auto handler = onValueChanged;
        handler(isOn_);
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    Changed();
}

void Toggle::SetGraphic(Image* graphic) {
    graphic_ = Ref<Image>(graphic);
    ShowGraphic();
    Changed();
}

void Toggle::ShowGraphic() const {
    if (Image* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

void Toggle::OnClick(const PointerEventData& /*event*/) {
    OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsInteractableNow()) SetIsOn(!isOn_);
}

}  // namespace engine
