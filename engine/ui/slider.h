#pragma once
// A value in a range, set by pressing or dragging along the slider, or by the keys: left and
// right on the selected slider move it a tenth of its range (at least one for whole numbers).
// The fill rect's right anchor and the handle's anchors follow the value. The change handler
// runs whenever the value changes, by pointer, keys or SetValue.

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    float Value() const { return value_; }  // [0]
    void SetValue(float value);             // clamped to the range, rounded for whole numbers
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }              // [0]
    float MaxValue() const { return max_; }              // [1]
    void SetRange(float min, float max);                 // swapped when given the wrong way round
    bool WholeNumbers() const { return wholeNumbers_; }  // [no]
    void SetWholeNumbers(bool whole);
    float NormalizedValue() const;  // 0 at the minimum, 1 at the maximum
    void SetNormalizedValue(float normalized);

    RectTransform* FillRect() const { return fill_.Get(); }  // [none]
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return handle_.Get(); }  // [none]
    void SetHandleRect(RectTransform* handle);

    std::function<void(float)> onValueChanged;  // [none]

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool OnNavigate(NavigationMove move) override;

private:
    float Constrain(float value) const;
    void UpdateVisuals() const;
    void SetFromPointer(Vec2 screen);

    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace engine
