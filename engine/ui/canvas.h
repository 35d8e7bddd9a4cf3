#pragma once
// Canvases: the layers of the interface drawn over the scene, and what goes with them.
//
//   Canvas          a layer: drawn when enabled, ordered by sort order; a canvas on an object
//                   with no canvas above it is a root canvas, whose rect is the screen
//   CanvasScaler    "scale with screen size": the scale factor s from a reference resolution
//   InputRaycaster  lets the canvas take touches and clicks (its own enabled flag)
//   RectMask        clips everything below its object to its rect (scroll views)
//
// A panel is shown by enabling its canvas, scaler and raycaster together and hidden by
// disabling them: drawing, scaling and hit-testing follow their own flags. With the scaler
// disabled the canvas draws at s = 1. A panel the keys and a controller move through is marked
// navigable (navigation.h).

#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/affine2.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Selectable;

class Canvas final : public UiComponent {
public:
    UiChange ChangeKind() const override { return UiChange::Layout; }

    // Higher sort orders draw on top and take touches first; equal ones go by creation order,
    // later on top [0].
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);
    // A canvas inside another draws with its parent, unless it overrides the sorting: then it
    // is a layer of its own at its own sort order (an open drop-down list) [false].
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override);

    bool IsRoot() const;        // no canvas on any ancestor
    Canvas* RootCanvas();       // itself when root
    float ScaleFactor() const;  // s, the root canvas's
    // The screen as the UI system last reported it (the reference 1280 x 720 until then).
    Vec2 ScreenSize() const;
    // A root canvas's own space (canvas units around the screen's middle) -> screen pixels.
    Affine2 RootAffine() const;
    Rect RootRect() const;  // a root canvas's rect: the screen in canvas units

    // --- Keys and controller (navigation.h) ---------------------------------------------------
    // Whether the keys move among its selectables while it is the topmost navigable canvas
    // shown and taking input; on a root canvas or one sorting on its own [no: a flight's HUD
    // leaves the arrow keys to the drone].
    bool Navigable() const { return navigable_; }
    void SetNavigable(bool navigable) { navigable_ = navigable; }
    // The first choice of the keys on it: the first of these that can be selected then (none:
    // its topmost, then leftmost, selectable) [none].
    const std::vector<Ref<Selectable>>& FirstSelected() const { return firstSelected_; }
    void SetFirstSelected(std::vector<Ref<Selectable>> choices) {
        firstSelected_ = std::move(choices);
    }

private:
    friend class UiSystem;
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    bool navigable_ = false;
    std::vector<Ref<Selectable>> firstSelected_;
    Vec2 screenSize_{1280.0f, 720.0f};
};

// Scales a root canvas with the screen: s = (W / w0)^(1 - m) * (H / h0)^m for the reference
// resolution w0 x h0 and the match m (0 follows the width, 1 the height; values between blend
// the two in log space). The game's default follows the height: phones held sideways are 16:9
// or wider, so height is the tight side and a layout made for 720 units of height fits every
// one of them, wider screens simply gaining room at the sides.
class CanvasScaler final : public UiComponent {
public:
    UiChange ChangeKind() const override { return UiChange::Layout; }

    Vec2 ReferenceResolution() const { return reference_; }  // [1280 x 720]
    void SetReferenceResolution(Vec2 reference);
    float MatchWidthOrHeight() const { return match_; }  // [1: the height]
    void SetMatchWidthOrHeight(float match);             // clamped to [0, 1]
    float ScaleFactorFor(Vec2 screen) const;

private:
    Vec2 reference_{1280.0f, 720.0f};
    float match_ = 1.0f;
};

class InputRaycaster final : public UiComponent {};

class RectMask final : public UiComponent {
public:
    UiChange ChangeKind() const override { return UiChange::Layout; }
};

}  // namespace engine
