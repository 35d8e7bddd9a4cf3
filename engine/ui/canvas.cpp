/*
 * Resolves a canvas's scale and space through its outermost canvas, which holds the screen size
 * and may carry the scaler. Setters call Changed() only when the stored value really differs.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

void Canvas::SetSortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    Changed();
}

void Canvas::SetOverrideSorting(bool override) {
    if (override == overrideSorting_) return;
    overrideSorting_ = override;
    Changed();
}

bool Canvas::IsRoot() const {
    for (const GameObject* o = Object().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

// Keeps overwriting the result on the way up, so the outermost canvas wins, not the nearest.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const GameObject* o = Object().Parent(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    const auto* scaler = root->Object().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1.0f;
    return scaler->ScaleFactorFor(root->screenSize_);
}

Vec2 Canvas::ScreenSize() const {
    return const_cast<Canvas*>(this)->RootCanvas()->screenSize_;
}

Affine2 Canvas::RootAffine() const {
    return Affine2::Scale(ScreenSize() * 0.5f, ScaleFactor());
}

// The rect that RootAffine maps onto the full screen: 1920 x 1080 at s = 1.5 gives -640 to 640 by
// -360 to 360.
Rect Canvas::RootRect() const {
    const Vec2 half = ScreenSize() * (0.5f / ScaleFactor());
    return Rect{-half, half};
}

void CanvasScaler::SetReferenceResolution(Vec2 reference) {
    reference = glm::max(reference, Vec2{1.0f});
    if (reference == reference_) return;
    reference_ = reference;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match = std::clamp(match, 0.0f, 1.0f);
    if (match == match_) return;
    match_ = match;
    Changed();
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    // Both sizes are kept at 1 or more so that the division and the logarithms stay finite.
    screen = glm::max(screen, Vec2{1.0f});
    const float logWidth = std::log2(screen.x / reference_.x);
    const float logHeight = std::log2(screen.y / reference_.y);
    // For 2560 x 720 against 1280 x 720 the logs are 1 and 0; a match of 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine
