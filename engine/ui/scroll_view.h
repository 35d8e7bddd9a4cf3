#pragma once
// A scroll view: content taller than its viewport, moved by dragging (inside the viewport or
// on the vertical scroll bar) and clipped to the viewport (give the viewport a RectMask).
//
//   Scrollbar   a handle in a track: value 0 at the bottom, 1 at the top; size is the handle's
//               share of the track
//   ScrollRect  moves its content (a child of the viewport) up and down within bounds: the
//               content never leaves a gap at the viewport's top or bottom; content shorter
//               than the viewport sits at its top. Its position is 1 at the top, 0 at the bottom.
// A press on a button inside the content that turns into a drag scrolls and presses nothing.

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;
class ScrollRect;

class Scrollbar : public Selectable {
public:
    float Value() const { return value_; }  // [0, 1], 1 at the top [0]
    void SetValue(float value);             // runs the handler when it changes
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }  // [0.2]
    void SetSize(float size);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* handle);

    std::function<void(float)> onValueChanged;  // [none; a scroll view sets its own]

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    // The keys go to the widgets in the view, not to its bar.
    bool TakesNavigation() const override { return false; }

private:
    void UpdateVisuals() const;
    float TrackPixels() const;  // the handle's travel on the screen

    float value_ = 0.0f;
    float size_ = 0.2f;
    Ref<RectTransform> handle_;
};

class ScrollRect : public UiComponent {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;  // [this object's rect]
    void SetViewport(RectTransform* viewport);
    Scrollbar* VerticalScrollbar() const { return scrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);  // takes over the bar's handler

    float VerticalNormalizedPosition() const;  // 1: the content's top shows [1]
    void SetVerticalNormalizedPosition(float position);
    void ScrollBy(float pixels);  // positive moves the content up (a mouse wheel)

    std::function<void(float)> onValueChanged;  // the position, after each move [none]

    // Keeps the content inside its bounds and the scroll bar in step with it; the UI system
    // calls it after laying out. True when it moved anything.
    bool SyncAfterLayout();

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    struct Bounds {
        float yMin = 0.0f, yMax = 0.0f;  // the content's anchored y at the top and bottom stops
        float viewHeight = 0.0f, contentHeight = 0.0f;
    };
    bool GetBounds(Bounds& bounds) const;
    void MoveContentTo(float y);  // clamped into the bounds; updates the bar
    float PixelsPerUnit() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> scrollbar_;
    float dragStartY_ = 0.0f;         // the content's y when the drag began
    float dragStartPointerY_ = 0.0f;  // the finger's y then
};

}  // namespace engine
