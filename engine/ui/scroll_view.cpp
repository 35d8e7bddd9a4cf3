/*
 * Keeps a scrolled content rect and its bar in step. Drags, wheel movement, bar changes and the
 * sync after layout all end in MoveContentTo, which clamps the content's anchored y, writes the
 * bar silently and then runs the view's own handler. The bar reports back through the handler that
 * SetVerticalScrollbar installs, and the silent write is what stops the two from calling each
 * other in a circle. Bounds are computed afresh from the rects on each use, so nothing has to be
 * invalidated when the content grows or shrinks.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Not-a-number fails the comparison and so becomes 0, as negative values do.
float Clamp01OrZero(float v) {
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f;
}

RectTransform* ParentRectOf(const RectTransform& r) {
    const GameObject* parent = r.Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Screen pixels per canvas unit along a rect's own y.
float VerticalPixels(const RectTransform& r) {
    // The length of the transformed y axis takes in the canvas scale factor and the scales up the
    // chain.
    return glm::length(r.LocalToScreen().y);
}

}  // namespace

// --- Scrollbar ---------------------------------------------------------------------------------

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares after clamping, so asking for 1.5 on a bar already at 1 runs no handler.
    if (value_ != before && onValueChanged) {
        // Runs a copy, since the handler may replace onValueChanged while it is running.
        const auto handler = onValueChanged;
        handler(value_);
    }
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value = Clamp01OrZero(value);
    if (value == value_) return;
    value_ = value;
    UpdateVisuals();
    Changed();
}

void Scrollbar::SetSize(float size) {
    size = Clamp01OrZero(size);
    if (size == size_) return;
    size_ = size;
    UpdateVisuals();
    Changed();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = Ref<RectTransform>(handle);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() const {
    RectTransform* handle = handle_.Get();
    if (!handle) return;
    // The handle's share is taken off first, so it stays within the track: with size 0.2, value
    // 0.5 spans 0.4 to 0.6 and value 1 spans 0.8 to 1.
    const float bottom = value_ * (1.0f - size_);
    handle->SetAnchorMin(Vec2{handle->AnchorMin().x, bottom});
    handle->SetAnchorMax(Vec2{handle->AnchorMax().x, bottom + size_});
}

// A track 200 units tall at 2 pixels per unit with size 0.2 gives 320 pixels. The result is 0
// without a handle or a track, or when the handle fills the track, and OnDrag then does nothing.
float Scrollbar::TrackPixels() const {
    const RectTransform* handle = handle_.Get();
    const RectTransform* track = handle ? ParentRectOf(*handle) : nullptr;
    if (!track) return 0.0f;
    return track->Size().y * VerticalPixels(*track) * (1.0f - size_);
}

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractableNow()) return;
    // A press on the track beside the handle brings the handle's middle under the finger.
    RectTransform* handle = handle_.Get();
    const RectTransform* track = handle ? ParentRectOf(*handle) : nullptr;
    // A press on the handle itself leaves the value alone, so a drag can start without a jump.
    if (!track || handle->ContainsScreenPoint(event.position)) return;
    const Rect rect = track->LocalRect();
    const float travel = rect.Size().y * (1.0f - size_);
    if (travel <= 0.0f) return;
    const Vec2 local = track->LocalToScreen().Inverse().Apply(event.position);
    // Half the handle is taken off to centre it. On a track 100 tall with size 0.2, a press 50
    // above the bottom gives (50 - 10) / 80 = 0.5; presses closer to an end than half a handle
    // fall outside [0, 1] and are clamped.
    SetValue((local.y - rect.min.y - rect.Size().y * size_ * 0.5f) / travel);
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    const float travel = TrackPixels();
    // Adds to the clamped value, so movement past an end is not remembered and the handle follows
    // as soon as the finger turns back.
    if (IsInteractableNow() && travel > 0.0f) SetValue(value_ + event.delta.y / travel);
}

// --- ScrollRect --------------------------------------------------------------------------------

void ScrollRect::SetContent(RectTransform* content) {
    content_ = Ref<RectTransform>(content);
    Changed();
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return Object().GetComponent<RectTransform>();
}

// The scroll bounds are measured against the content's parent rect, not against what is set here.
void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = Ref<RectTransform>(viewport);
    Changed();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    scrollbar_ = Ref<Scrollbar>(scrollbar);
    if (scrollbar) {
        // The handler holds a Ref and tests it at each call, because the bar may outlive this
        // view.
        Ref<ScrollRect> self(this);
        scrollbar->onValueChanged = [self](float value) {
            if (ScrollRect* view = self.Get()) view->SetVerticalNormalizedPosition(value);
        };
    }
    // Gives the new bar its size and value at once instead of waiting for the next layout.
    SyncAfterLayout();
    Changed();
}

// The content is laid out in its parent (the viewport): the anchored y at which its top meets
// the viewport's top, and the one at which its bottom meets the viewport's bottom.
bool ScrollRect::GetBounds(Bounds& bounds) const {
    const RectTransform* content = content_.Get();
    const RectTransform* frame = content ? ParentRectOf(*content) : nullptr;
    if (!frame) return false;
    const Rect view = frame->LocalRect();
    // Subtracting the present offset below gives the edges as they would be at y = 0. For a view
    // from -50 to 50 and centred content 300 tall, they are 150 and -150, so y runs from -100 (top
    // showing) to 100 (bottom showing).
    const RectTransform::Placement at = content->PlaceIn(view);
    const float offsetY = content->AnchoredPosition().y;
    const float topAtZero = at.pivotInParent.y - offsetY + at.rect.max.y;
    const float bottomAtZero = at.pivotInParent.y - offsetY + at.rect.min.y;
    bounds.viewHeight = view.Size().y;
    bounds.contentHeight = at.rect.Size().y;
    bounds.yMin = view.max.y - topAtZero;
    // Content shorter than the view would put the bottom stop below the top stop; the max makes
    // them equal, which pins the content to the top.
    bounds.yMax = std::max(bounds.yMin, view.min.y - bottomAtZero);
    return true;
}

float ScrollRect::VerticalNormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b) || b.yMax <= b.yMin) return 1.0f;
    // y grows as the content moves up, so the position runs the other way: with stops -100 and
    // 100, y = 50 gives 50 / 200 = 0.25.
    return Clamp01OrZero((b.yMax - content_.Get()->AnchoredPosition().y) / (b.yMax - b.yMin));
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    Bounds b;
    if (!GetBounds(b)) return;
    MoveContentTo(b.yMax - Clamp01OrZero(position) * (b.yMax - b.yMin));
}

void ScrollRect::ScrollBy(float pixels) {
    RectTransform* content = content_.Get();
    const float perUnit = PixelsPerUnit();
    // Pixels become units of the content's parent, the space its anchored position is in: 30
    // pixels at 2 per unit move it by 15.
    if (content && perUnit > 0.0f) MoveContentTo(content->AnchoredPosition().y + pixels / perUnit);
}

void ScrollRect::MoveContentTo(float y) {
    RectTransform* content = content_.Get();
    Bounds b;
    if (!content || !GetBounds(b)) return;
    // std::clamp would let not-a-number through into the layout; the top stop is used instead.
    if (!(y == y)) y = b.yMin;
    const float before = content->AnchoredPosition().y;
    content->SetAnchoredPosition(
        Vec2{content->AnchoredPosition().x, std::clamp(y, b.yMin, b.yMax)});
    if (Scrollbar* bar = scrollbar_.Get()) {
        // A view of 100 over content of 300 gives a handle of a third; a ratio above 1, from short
        // content, is clamped by SetSize.
        bar->SetSize(b.contentHeight > 0.0f ? b.viewHeight / b.contentHeight : 1.0f);
        // SetValue here would run the bar's handler, which leads back into this method.
        bar->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
    // Compares what was really stored, so pushing against a stop runs no handler.
    if (content->AnchoredPosition().y != before && onValueChanged) {
        const auto handler = onValueChanged;
        handler(VerticalNormalizedPosition());
    }
}

bool ScrollRect::SyncAfterLayout() {
    const RectTransform* content = content_.Get();
    if (!content) return false;
    const std::uint32_t contentVersion = content->Version();
    const Scrollbar* bar = scrollbar_.Get();
    const std::uint32_t barVersion = bar ? bar->Version() : 0;
    // Moving to the present y clamps it again to bounds that the layout may have changed, and may
    // run the handler.
    MoveContentTo(content->AnchoredPosition().y);
    // Versions are compared rather than y, as the bar can change while the content stays put.
    return content->Version() != contentVersion || (bar && bar->Version() != barVersion);
}

float ScrollRect::PixelsPerUnit() const {
    const RectTransform* content = content_.Get();
    const RectTransform* frame = content ? ParentRectOf(*content) : nullptr;
    return frame ? VerticalPixels(*frame) : 0.0f;
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    dragStartPointerY_ = event.position.y;
    if (const RectTransform* content = content_.Get()) dragStartY_ = content->AnchoredPosition().y;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const float perUnit = PixelsPerUnit();
    if (perUnit <= 0.0f || !IsActiveAndEnabled()) return;
    // Measured from the start of the drag, not step by step: a finger that overshoots a stop has
    // to come back to where the content stopped before it moves again.
    MoveContentTo(dragStartY_ + (event.position.y - dragStartPointerY_) / perUnit);
}

}  // namespace engine
