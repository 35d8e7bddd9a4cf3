/*
 * Turns the screen width and one square's pixel size into the squares, triangles and knob bounds,
 * and measures points against them. The functions keep no state: the geometry is a returned value,
 * so it must be built again whenever the screen, the scale or the bottom edge changes.
 */
#include "game/controls/stick_layout.h"

#include <algorithm>

namespace velkor::controls {

using engine::Vec2;

StickGeometry BuildStickGeometry(float screenWidth, float controllerWidth, float controllerHeight,
                                 float heightOffset) {
    const float w = screenWidth, cw = controllerWidth, ch = controllerHeight, f = heightOffset;
    StickGeometry g;
    g.screenWidth = w;
    g.controllerWidth = cw;
    g.controllerHeight = ch;
    g.heightOffset = f;
    // With w = 1280, cw = ch = 300 and f = 50 the centres are (150, 200) and (1130, 200), and the
    // right square runs from x = 980 to 1280.
    g.centreLeft = Vec2{cw / 2.0f, f + ch / 2.0f};
    g.centreRight = Vec2{w - cw / 2.0f, f + ch / 2.0f};

    g.arrowLeftWidthMin = 0.0f;
    g.arrowRightWidthMax = cw;
    g.arrowLeftWidthMin_Right = w - cw;
    g.arrowRightWidthMax_Right = w;
    g.arrowDownHeightMin = f;
    g.arrowUpHeightMax = f + ch;

    const Vec2 cl = g.centreLeft, cr = g.centreRight;
    // The order of p2 and p3 decides who owns an edge. Land runs anticlockwise, so its inside
    // signs are positive and a sign of 0 counts as inside; TakeOff runs clockwise, so its inside
    // signs are negative and a sign of 0 falls outside.
    auto set = [&g](StickTriangle t, Vec2 centre, Vec2 p2, Vec2 p3) {
        g.triangles[static_cast<int>(t)] = Triangle{centre, p2, p3};
    };
    set(StickTriangle::TakeOff, cl, Vec2{0.0f, f + ch}, Vec2{cw, f + ch});
    set(StickTriangle::Land, cl, Vec2{0.0f, f}, Vec2{cw, f});
    set(StickTriangle::LeftRot, cl, Vec2{0.0f, f + ch}, Vec2{0.0f, f});
    set(StickTriangle::RightRot, cl, Vec2{cw, f + ch}, Vec2{cw, f});
    set(StickTriangle::Up, cr, Vec2{w - cw, f + ch}, Vec2{w, f + ch});
    set(StickTriangle::Down, cr, Vec2{w - cw, f}, Vec2{w, f});
    set(StickTriangle::Left, cr, Vec2{w - cw, f + ch}, Vec2{w - cw, f});
    set(StickTriangle::Right, cr, Vec2{w, f + ch}, Vec2{w, f});
    return g;
}

// Twice the signed area of the triangle, positive when the points run anticlockwise with y up:
// (0,0), (1,0), (0,1) gives 1.
float Sign(Vec2 p1, Vec2 p2, Vec2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool IsPointInTri(Vec2 pt, Vec2 v1, Vec2 v2, Vec2 v3) {
    const bool b1 = Sign(pt, v1, v2) < 0.0f;
    const bool b2 = Sign(pt, v2, v3) < 0.0f;
    const bool b3 = Sign(pt, v3, v1) < 0.0f;
    return b1 == b2 && b2 == b3;
}

float RawStrength(const StickGeometry& g, StickTriangle t, Vec2 point) {
    // Keeps the divisions below from dividing by zero.
    if (!g.HasArea()) return 0.0f;
    // Only one axis counts for each triangle. With a centre at y = 200 and a half height of 150, a
    // touch at y = 275 reads 0.5 for TakeOff, however far sideways it lies, and −0.5 for Land.
    const float halfWidth = g.controllerWidth / 2.0f, halfHeight = g.controllerHeight / 2.0f;
    const Vec2 centre = IsLeftStick(t) ? g.centreLeft : g.centreRight;
    switch (t) {
        case StickTriangle::TakeOff:
        case StickTriangle::Up:
            return (point.y - centre.y) / halfHeight;
        case StickTriangle::Land:
        case StickTriangle::Down:
            return (centre.y - point.y) / halfHeight;
        case StickTriangle::LeftRot:
        case StickTriangle::Left:
            return (centre.x - point.x) / halfWidth;
        case StickTriangle::RightRot:
        case StickTriangle::Right:
            return (point.x - centre.x) / halfWidth;
    }
    return 0.0f;
}

Vec2 ClampKnob(Vec2 point, float xMin, float xMax, float yMin, float yMax, float margin) {
    // Not std::clamp: a square smaller than two margins has its low bound above its high one.
    const float x = std::min(std::max(point.x, xMin + margin), xMax - margin);
    // The upper bound is applied last and wins: from 0 to 80 with a margin of 50, any y ends at
    // 30.
    const float y = std::min(std::max(point.y, yMin + margin), yMax - margin);
    return Vec2{x, y};
}

float BottomLayoutHeightOffset(float frameCentreY, float frameHeight, float scale) {
    return frameCentreY - frameHeight * scale * 0.5f;
}

float MiddleLayoutHeightOffset(float screenHeight, float frameHeight, float scale) {
    return screenHeight * 0.5f - frameHeight * scale * 0.5f;
}

}  // namespace velkor::controls
