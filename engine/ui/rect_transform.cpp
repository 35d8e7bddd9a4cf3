/*
 * Works out where a rect lies on the screen from its anchors, pivot, size, angle and scale. The
 * setters only store values and report the change; the queries keep no result but call Resolve,
 * which climbs to the root canvas and places each rect inside its parent on the way back down. An
 * ancestor's change therefore shows in the next query.
 */
#include "engine/ui/rect_transform.h"

#include <array>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 64;  // deeper chains are laid out from their 64th ancestor

// A canvas nested in another gives nullptr here and is laid out like any other rect.
const Canvas* RootCanvasOn(const GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

}  // namespace

// --- Anchoring ---------------------------------------------------------------------------------

void RectTransform::SetAnchorMin(Vec2 anchor) {
    if (anchor == anchorMin_) return;
    anchorMin_ = anchor;
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    if (anchor == anchorMax_) return;
    anchorMax_ = anchor;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    Changed();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    sizeDelta_ = sizeDelta;
    Changed();
}

void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->LocalRect().Size() : Vec2{0.0f};
    // Solves PlaceIn's size for the delta: in a parent 400 wide with anchors 0.25 and 0.75, a
    // width of 300 needs 300 - 200 = 100. It holds for the parent's present size; at 600 wide the
    // same delta gives 400.
    SetSizeDelta(size - parentSize * (anchorMax_ - anchorMin_));
}

void RectTransform::Stretch() {
    SetAnchors(Vec2{0.0f}, Vec2{1.0f});
    SetSizeDelta(Vec2{0.0f});
    SetAnchoredPosition(Vec2{0.0f});
}

// --- Turn and scale ----------------------------------------------------------------------------

void RectTransform::SetLocalAngle(float degrees) {
    // A value that is not finite would spread through the matrices of everything below this rect.
    if (!std::isfinite(degrees)) return;
    degrees = Repeat(degrees, 360.0f);
    if (degrees == angle_) return;
    angle_ = degrees;
    Changed();
}

void RectTransform::Rotate(float degrees) {
    SetLocalAngle(angle_ + degrees);
}

void RectTransform::SetLocalScale(const Vec3& scale) {
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y) || !std::isfinite(scale.z)) return;
    if (scale == scale_) return;
    scale_ = scale;
    Changed();
}

// --- Placement ---------------------------------------------------------------------------------

RectTransform::Placement RectTransform::PlaceIn(const Rect& parentRect) const {
    const Vec2 parentSize = parentRect.Size();
    const Vec2 boxMin = parentRect.min + anchorMin_ * parentSize;
    const Vec2 boxSize = (anchorMax_ - anchorMin_) * parentSize;
    const Vec2 size = boxSize + sizeDelta_;
    Placement placement;
    // The pivot is taken across the anchor box, not the rect. With a parent from 0 to 400, both
    // anchors and the pivot at 0.5, a size delta of 100 and a position of 10, the pivot lands at
    // 210 and the rect runs from -50 to 50 around it.
    placement.pivotInParent = boxMin + boxSize * pivot_ + anchoredPosition_;
    // Measured from the pivot, so that turning and scaling happen about it.
    placement.rect = Rect{-pivot_ * size, (Vec2{1.0f} - pivot_) * size};
    return placement;
}

Affine2 RectTransform::LocalAffine(const Placement& placement) const {
    return Affine2::Make(placement.pivotInParent, angle_, Vec2{scale_.x, scale_.y});
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Resolved RectTransform::Resolve() const {
    std::array<const RectTransform*, kMaxDepth> chain{};
    std::size_t depth = 0;
    const Canvas* root = nullptr;
    for (const RectTransform* r = this; r && depth < kMaxDepth; r = r->ParentRect()) {
        chain[depth++] = r;
        if ((root = RootCanvasOn(r->Object()))) break;
    }
    Resolved resolved;
    std::size_t level = depth;
    if (root) {
        resolved.rect = root->RootRect();
        // A root canvas takes its rect and matrix from the canvas, so its own anchors are skipped
        // by stepping past its level.
        resolved.toScreen = root->RootAffine();
        --level;
    }
    while (level-- > 0) {
        const RectTransform& r = *chain[level];
        const Placement placement = r.PlaceIn(resolved.rect);
        // The parent's matrix stands on the left: a point goes through the child's matrix first.
        resolved.toScreen = resolved.toScreen * r.LocalAffine(placement);
        resolved.rect = placement.rect;
    }
    return resolved;
}

// --- Computed from the chain -------------------------------------------------------------------

Rect RectTransform::LocalRect() const {
    return Resolve().rect;
}

Affine2 RectTransform::LocalToScreen() const {
    return Resolve().toScreen;
}

Vec3 RectTransform::Position() const {
    const Vec2 p = Resolve().toScreen.origin;
    return Vec3{p.x, p.y, 0.0f};
}

void RectTransform::SetPosition(const Vec3& screen) {
    if (RootCanvasOn(Object())) return;  // the screen places a root canvas
    Resolved parent;
    if (const RectTransform* p = ParentRect()) parent = p->Resolve();
    const Vec2 inParent = parent.toScreen.Inverse().Apply(Vec2{screen.x, screen.y});
    // Only the distance from the present pivot matters, so the anchors need not be undone: a pivot
    // at 210 with position 10, sent to 250, gets position 50.
    const Placement now = PlaceIn(parent.rect);
    SetAnchoredPosition(anchoredPosition_ + (inParent - now.pivotInParent));
}

void RectTransform::GetScreenCorners(Vec2 corners[4]) const {
    const Resolved r = Resolve();
    // The corners go round the rect from its local minimum, so they turn with it.
    corners[0] = r.toScreen.Apply(r.rect.min);
    corners[1] = r.toScreen.Apply(Vec2{r.rect.max.x, r.rect.min.y});
    corners[2] = r.toScreen.Apply(r.rect.max);
    corners[3] = r.toScreen.Apply(Vec2{r.rect.min.x, r.rect.max.y});
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const Resolved r = Resolve();
    // The point is brought into the rect's own space, where the test stays a plain box test even
    // for a turned rect.
    return r.rect.Contains(r.toScreen.Inverse().Apply(screen));
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // The climb does not stop at the first canvas: the outermost one wins.
    for (const GameObject* o = &Object(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float RectTransform::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    return root ? root->ScaleFactor() : 1.0f;
}

}  // namespace engine
