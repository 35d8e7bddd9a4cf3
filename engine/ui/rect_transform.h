#pragma once
// Where a user-interface object sits: a rectangle anchored in its parent's rectangle.
//
// Every object of a canvas carries a RectTransform, and for a UI object it is the transform:
// it places the object (anchors, pivot, anchored position, size delta), turns it about its
// pivot (the angle, counter-clockwise on the screen, as a turn about z) and scales it (the
// reward and prize-wheel animations). The object's scene Transform is not used by the
// interface; turn and scale UI objects here, where the UI system notices at once.
//
// The arithmetic, in canvas units (pixels divided by the canvas scale factor s):
//   anchor box    = parent rect's min + anchorMin * parent size  ...  anchorMax likewise
//   size          = anchor box size + sizeDelta
//   pivot point   = anchor box min + anchor box size * pivot + anchoredPosition (parent space)
//   own rect      = from -pivot * size to (1 - pivot) * size around the pivot point
// A root canvas's rect is the whole screen (W / s by H / s, pivot in the middle). Positions on
// the screen are pixels with the origin at the bottom-left corner.
//
// The screen values below are computed from the parent chain at the moment they are asked for,
// so they are right even before the UI system has laid the frame out.

#include "engine/base/math.h"
#include "engine/ui/affine2.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Canvas;

class RectTransform final : public UiComponent {
public:
    UiChange ChangeKind() const override { return UiChange::Layout; }
    bool ChangesOwnSubtreeOnly() const override { return true; }

    // --- Anchoring (canvas units) --------------------------------------------------------------
    Vec2 AnchorMin() const { return anchorMin_; }                // [0.5, 0.5]
    Vec2 AnchorMax() const { return anchorMax_; }                // [0.5, 0.5]
    Vec2 Pivot() const { return pivot_; }                        // [0.5, 0.5]
    Vec2 AnchoredPosition() const { return anchoredPosition_; }  // [0, 0]
    Vec2 SizeDelta() const { return sizeDelta_; }                // [100, 100]
    void SetAnchorMin(Vec2 anchor);  // the anchored position stays, so the rect may move
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    // Sets the size delta so that the rect has `size` within its present anchors.
    void SetSize(Vec2 size);
    // Fills the parent: anchors (0, 0) to (1, 1), no size delta, no offset.
    void Stretch();

    // --- Turn and scale (about the pivot; children turn and scale along) ------------------------
    float LocalAngle() const { return angle_; }  // degrees about z, in [0, 360) [0]
    void SetLocalAngle(float degrees);
    void Rotate(float degrees);                 // adds to the angle
    Vec3 LocalScale() const { return scale_; }  // z is kept but unused [1, 1, 1]
    void SetLocalScale(const Vec3& scale);

    // --- Computed from the chain -----------------------------------------------------------------
    Rect LocalRect() const;  // own rect around its pivot, canvas units
    Vec2 Size() const { return LocalRect().Size(); }
    Vec3 Position() const;  // the pivot on the screen, pixels (z is 0)
    // Moves the anchored position so that the pivot lands on `screen` (pixels; z is ignored).
    void SetPosition(const Vec3& screen);
    // The four corners on the screen: bottom-left, bottom-right, top-right, top-left.
    void GetScreenCorners(Vec2 corners[4]) const;
    Affine2 LocalToScreen() const;  // own canvas units around the pivot -> screen pixels
    bool ContainsScreenPoint(Vec2 screen) const;
    Canvas* RootCanvas() const;  // the outermost canvas above (or on) this object
    float ScaleFactor() const;   // s of that canvas (1 without one)

    // --- The placement arithmetic, shared with the UI system -------------------------------------
    struct Placement {
        Vec2 pivotInParent{0.0f};  // parent space, canvas units
        Rect rect;                 // own rect around the pivot
    };
    Placement PlaceIn(const Rect& parentRect) const;
    // Pivot translation, then the turn, then the x and y scale.
    Affine2 LocalAffine(const Placement& placement) const;

private:
    struct Resolved {
        Rect rect;
        Affine2 toScreen;
    };
    Resolved Resolve() const;
    RectTransform* ParentRect() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0.0f, 0.0f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    float angle_ = 0.0f;
    Vec3 scale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
