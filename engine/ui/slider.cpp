/*
 * Turns pointer positions, key steps and direct calls into one constrained value and shows it
 * through the anchors of the fill and handle. Pointer input becomes a fraction of the area's
 * width, then a value; every change passes through SetValueWithoutNotify, and SetValue adds the
 * handler call.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::Constrain(float value) const {
    if (!(value == value)) value = min_;  // not a number
    value = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before && onValueChanged) {
        // The copy keeps the running handler alive if it replaces onValueChanged.
        const auto handler = onValueChanged;
        handler(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    value = Constrain(value);
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    Changed();
}

void Slider::SetRange(float min, float max) {
    // A limit that is not a number leaves the old range in place.
    if (!(min == min) || !(max == max)) return;
    if (max < min) std::swap(min, max);
    if (min == min_ && max == max_) return;
    min_ = min;
    max_ = max;
    Changed();
    SetValue(value_);  // keeps it inside
    // SetValue redraws only when the value changes, but the same value can sit elsewhere in the
    // new range: 5 moves from 0.5 to 0.25 when 0 to 10 becomes 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == wholeNumbers_) return;
    wholeNumbers_ = whole;
    Changed();
    SetValue(value_);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it counts as the minimum.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = Ref<RectTransform>(fill);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = Ref<RectTransform>(handle);
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    const float n = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        fill->SetAnchorMin(Vec2{0.0f, fill->AnchorMin().y});
        fill->SetAnchorMax(Vec2{n, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handle_.Get()) {
        // Both x anchors meet at one point, so the handle's width comes from its size delta alone,
        // while the fill stretches from 0 to n.
        handle->SetAnchorMin(Vec2{n, handle->AnchorMin().y});
        handle->SetAnchorMax(Vec2{n, handle->AnchorMax().y});
    }
}

// The value under the pointer along the area the handle (or else the fill) moves in.
void Slider::SetFromPointer(Vec2 screen) {
    const RectTransform* area = nullptr;
    // The handle's parent wins over the fill's; the slider's own rect serves when neither gives an
    // area.
    for (RectTransform* part : {handle_.Get(), fill_.Get()}) {
        if (area || !part || !part->Object().Parent()) continue;
        area = part->Object().Parent()->GetComponent<RectTransform>();
    }
    if (!area) area = Object().GetComponent<RectTransform>();
    if (!area) return;
    const Rect rect = area->LocalRect();
    if (rect.Size().x <= 0.0f) return;
    const Vec2 local = area->LocalToScreen().Inverse().Apply(screen);
    // On an area 200 wide with range 0 to 10, a press 50 from the left gives 0.25 and so 2.5, or 3
    // with whole numbers.
    SetNormalizedValue((local.x - rect.min.x) / rect.Size().x);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractableNow()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractableNow()) SetFromPointer(event.position);
}

bool Slider::OnNavigate(NavigationMove move) {
    if (move != NavigationMove::Left && move != NavigationMove::Right) return false;
    float step = (max_ - min_) * 0.1f;
    // For a range of 0 to 3 the tenth rounds to 0, which would leave the keys without effect.
    if (wholeNumbers_) step = std::max(std::round(step), 1.0f);
    if (IsInteractableNow()) SetValue(value_ + (move == NavigationMove::Right ? step : -step));
    // Taken even at the end of the range or when not interactable, so left and right do not move
    // the selection away.
    return true;
}

}  // namespace engine
