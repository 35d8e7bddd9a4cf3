#pragma once
// The arithmetic of the two square touch sticks, in screen pixels (origin bottom-left): where the
// squares lie, the four direction triangles each square is cut into by its diagonals, the
// point-in-triangle test, how far from the centre a touch reads, and where a knob may stand.
//
//   StickGeometry        both squares, their triangles and the knob bounds
//   BuildStickGeometry   from the screen width, the square's size and its bottom edge
//   Sign, IsPointInTri   the triangle test
//   RawStrength          0 at a square's centre, 1 at its edge
//   ClampKnob            a knob kept a margin inside its square
//   Bottom/MiddleLayoutHeightOffset   the squares' bottom edge in each layout
//
// The squares hug the left and right screen edges; they come from the screen width, the frame
// size and the bottom edge, never from where the stick pictures stand, so the scene places the
// frames to match.

#include <array>

#include "engine/base/math.h"

namespace velkor::controls {

// The eight triangles, four per stick. P1 of each is its stick's centre.
enum class StickTriangle : int {
    TakeOff,   // left stick, top
    Land,      // left stick, bottom
    LeftRot,   // left stick, left
    RightRot,  // left stick, right
    Up,        // right stick, top
    Down,      // right stick, bottom
    Left,      // right stick, left
    Right,     // right stick, right
};
inline constexpr int kStickTriangleCount = 8;

constexpr bool IsLeftStick(StickTriangle t) {
    return static_cast<int>(t) < 4;
}

struct Triangle {
    engine::Vec2 p1{0.0f}, p2{0.0f}, p3{0.0f};
};

struct StickGeometry {
    float screenWidth = 0.0f;  // W
    // cw, ch: one square's size, pixels.
    float controllerWidth = 0.0f;
    float controllerHeight = 0.0f;
    float heightOffset = 0.0f;       // f: the bottom edge of both squares
    engine::Vec2 centreLeft{0.0f};   // CL = (cw / 2, f + ch / 2)
    engine::Vec2 centreRight{0.0f};  // CR = (W − cw / 2, f + ch / 2)
    // arrowP1TakeOff … arrowP3Right, by StickTriangle.
    std::array<Triangle, kStickTriangleCount> triangles{};
    // The knob bounds: x of the left square, x of the right square, y of both.
    float arrowLeftWidthMin = 0.0f, arrowRightWidthMax = 0.0f;
    float arrowLeftWidthMin_Right = 0.0f, arrowRightWidthMax_Right = 0.0f;
    float arrowDownHeightMin = 0.0f, arrowUpHeightMax = 0.0f;

    const Triangle& Of(StickTriangle t) const { return triangles[static_cast<int>(t)]; }
    // A square without area takes no touches (and reads no strength).
    bool HasArea() const { return controllerWidth > 0.0f && controllerHeight > 0.0f; }
};

StickGeometry BuildStickGeometry(float screenWidth, float controllerWidth, float controllerHeight,
                                 float heightOffset);

// (p1.x − p3.x)(p2.y − p3.y) − (p2.x − p3.x)(p1.y − p3.y)
float Sign(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
// Inside when the three edge signs are all negative or all not negative: a point on an edge
// (sign exactly 0) counts as not negative for that edge.
bool IsPointInTri(engine::Vec2 pt, engine::Vec2 v1, engine::Vec2 v2, engine::Vec2 v3);

// How far the touch at `point` reaches from the centre towards the triangle's edge of the
// square: 0 at the centre, 1 at the edge (more beyond it). 0 for a square without area.
float RawStrength(const StickGeometry& geometry, StickTriangle triangle, engine::Vec2 point);

// x raised to at least xMin + margin, then lowered to at most xMax − margin; y likewise. A square
// narrower than two margins puts the knob at xMax − margin.
engine::Vec2 ClampKnob(engine::Vec2 point, float xMin, float xMax, float yMin, float yMax,
                       float margin);

// Bottom layout: the frames' centres stand kBottomLayoutY canvas units above the screen's bottom.
inline constexpr float kBottomLayoutY = 200.0f;
// The squares' bottom edge: the frame's centre y (pixels) less half its height (canvas units
// hb at scale s).
float BottomLayoutHeightOffset(float frameCentreY, float frameHeight, float scale);
// Middle layout: the squares centred on half the screen height H.
float MiddleLayoutHeightOffset(float screenHeight, float frameHeight, float scale);

}  // namespace velkor::controls
