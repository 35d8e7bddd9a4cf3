// The sticks' arithmetic: squares and triangles from the screen, the triangle test with its edge
// rule, raw strength, and where a knob may stand.

#include "game/controls/stick_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using engine::Vec2;
using velkor::controls::BuildStickGeometry;
using velkor::controls::ClampKnob;
using velkor::controls::IsPointInTri;
using velkor::controls::RawStrength;
using velkor::controls::StickGeometry;
using velkor::controls::StickTriangle;
using T = StickTriangle;

constexpr std::array<T, 8> kAll{T::TakeOff, T::Land, T::LeftRot, T::RightRot,
                                T::Up,      T::Down, T::Left,    T::Right};

bool Inside(const StickGeometry& g, T t, Vec2 p) {
    const auto& tri = g.Of(t);
    return IsPointInTri(p, tri.p1, tri.p2, tri.p3);
}

TEST(StickGeometry, SquaresHugTheScreenEdgesAtAnySize) {
    struct Case {
        float w, cw, ch, f;
    };
    for (const Case c : {Case{1280, 300, 300, 210}, Case{1920, 450, 450, 75},
                         Case{2400, 450, 300, 315}, Case{960, 225, 225, 37.5f}}) {
        SCOPED_TRACE(c.w);
        const StickGeometry g = BuildStickGeometry(c.w, c.cw, c.ch, c.f);
        EXPECT_EQ(g.centreLeft, (Vec2{c.cw / 2, c.f + c.ch / 2}));
        EXPECT_EQ(g.centreRight, (Vec2{c.w - c.cw / 2, c.f + c.ch / 2}));
        EXPECT_EQ(g.arrowLeftWidthMin, 0.0f);
        EXPECT_EQ(g.arrowRightWidthMax, c.cw);
        EXPECT_EQ(g.arrowLeftWidthMin_Right, c.w - c.cw);
        EXPECT_EQ(g.arrowRightWidthMax_Right, c.w);
        EXPECT_EQ(g.arrowDownHeightMin, c.f);
        EXPECT_EQ(g.arrowUpHeightMax, c.f + c.ch);
        // Every triangle starts at its stick's centre and has its other corners on the square.
        for (const T t : kAll) {
            const auto& tri = g.Of(t);
            EXPECT_EQ(tri.p1, velkor::controls::IsLeftStick(t) ? g.centreLeft : g.centreRight);
        }
        EXPECT_EQ(g.Of(T::TakeOff).p2, (Vec2{0, c.f + c.ch}));
        EXPECT_EQ(g.Of(T::TakeOff).p3, (Vec2{c.cw, c.f + c.ch}));
        EXPECT_EQ(g.Of(T::Land).p3, (Vec2{c.cw, c.f}));
        EXPECT_EQ(g.Of(T::LeftRot).p3, (Vec2{0, c.f}));
        EXPECT_EQ(g.Of(T::RightRot).p2, (Vec2{c.cw, c.f + c.ch}));
        EXPECT_EQ(g.Of(T::Up).p2, (Vec2{c.w - c.cw, c.f + c.ch}));
        EXPECT_EQ(g.Of(T::Down).p2, (Vec2{c.w - c.cw, c.f}));
        EXPECT_EQ(g.Of(T::Left).p3, (Vec2{c.w - c.cw, c.f}));
        EXPECT_EQ(g.Of(T::Right).p2, (Vec2{c.w, c.f + c.ch}));
        EXPECT_EQ(g.Of(T::Right).p3, (Vec2{c.w, c.f}));
    }
}

// Which of the eight triangles hold a point: 1280 wide, 300-pixel squares from y 210 to 510.
TEST(StickGeometry, EachPointLiesInTheTrianglesItFaces) {
    const StickGeometry g = BuildStickGeometry(1280, 300, 300, 210);
    struct Case {
        Vec2 point;
        std::array<bool, 8> in;  // TakeOff, Land, LeftRot, RightRot, Up, Down, Left, Right
        const char* what;
    };
    const Case cases[] = {
        {{150, 450}, {1, 0, 0, 0, 0, 0, 0, 0}, "left stick, above the centre"},
        {{150, 250}, {0, 1, 0, 0, 0, 0, 0, 0}, "left stick, below"},
        {{40, 360}, {0, 0, 1, 0, 0, 0, 0, 0}, "left stick, left of it"},
        {{260, 360}, {0, 0, 0, 1, 0, 0, 0, 0}, "left stick, right of it"},
        {{1130, 500}, {0, 0, 0, 0, 1, 0, 0, 0}, "right stick, above"},
        {{1130, 220}, {0, 0, 0, 0, 0, 1, 0, 0}, "right stick, below"},
        {{990, 360}, {0, 0, 0, 0, 0, 0, 1, 0}, "right stick, left"},
        {{1270, 360}, {0, 0, 0, 0, 0, 0, 0, 1}, "right stick, right"},
        {{640, 360}, {0, 0, 0, 0, 0, 0, 0, 0}, "between the sticks"},
        {{150, 600}, {0, 0, 0, 0, 0, 0, 0, 0}, "above the left square"},
        {{150, 100}, {0, 0, 0, 0, 0, 0, 0, 0}, "below the left square"},
        {{1130, 520}, {0, 0, 0, 0, 0, 0, 0, 0}, "above the right square"},
        // A sign of exactly 0 counts as not negative, so the rule depends on which way round
        // a triangle's corners go: the bottom and left triangles keep their outer edge and the
        // centre, the top and right ones do not.
        {{150, 210}, {0, 1, 0, 0, 0, 0, 0, 0}, "on the bottom edge"},
        {{150, 510}, {0, 0, 0, 0, 0, 0, 0, 0}, "on the top edge"},
        {{0, 360}, {0, 0, 1, 0, 0, 0, 0, 0}, "on the left edge"},
        {{300, 360}, {0, 0, 0, 0, 0, 0, 0, 0}, "on the right edge"},
        {{150, 360}, {0, 1, 1, 0, 0, 0, 0, 0}, "the left centre"},
        {{1130, 360}, {0, 0, 0, 0, 0, 1, 1, 0}, "the right centre"},
        {{100, 310}, {0, 1, 1, 0, 0, 0, 0, 0}, "on the diagonal between bottom and left"},
    };
    for (const Case& c : cases)
        for (std::size_t k = 0; k < kAll.size(); ++k)
            EXPECT_EQ(Inside(g, kAll[k], c.point), c.in[k]) << c.what << ", triangle " << k;
}

TEST(StickGeometry, StrengthGrowsFromTheCentreToTheEdge) {
    const StickGeometry g = BuildStickGeometry(1280, 300, 200, 100);  // cy = 200
    struct Case {
        T triangle;
        Vec2 point;
        float strength;
    };
    for (const Case c : {Case{T::TakeOff, {150, 200}, 0.0f},
                         {T::TakeOff, {150, 250}, 0.5f},
                         {T::TakeOff, {150, 300}, 1.0f},
                         {T::Land, {150, 190}, 0.1f},
                         {T::LeftRot, {75, 200}, 0.5f},
                         {T::RightRot, {300, 200}, 1.0f},
                         {T::Up, {1130, 280}, 0.8f},
                         {T::Down, {1130, 100}, 1.0f},
                         {T::Left, {1100, 200}, 0.2f},
                         {T::Right, {1160, 200}, 0.2f}}) {
        EXPECT_FLOAT_EQ(RawStrength(g, c.triangle, c.point), c.strength)
            << static_cast<int>(c.triangle) << " at " << c.point.x << ", " << c.point.y;
    }
}

TEST(StickGeometry, ASquareWithoutAreaHoldsNothingAndReadsNoStrength) {
    const StickGeometry g = BuildStickGeometry(1280, 0, 0, 100);
    EXPECT_FALSE(g.HasArea());
    const float r = RawStrength(g, T::TakeOff, Vec2{10, 500});
    EXPECT_EQ(r, 0.0f);
    EXPECT_FALSE(std::isnan(r));
}

TEST(KnobPlacement, KnobStaysAMarginInsideItsSquare) {
    struct Case {
        Vec2 point, placed;
    };
    // The left square of a 1280 x 720 screen, x 0 … 300, y 210 … 510, margin 50.
    for (const Case c : {Case{{150, 360}, {150, 360}},
                         {{10, 360}, {50, 360}},
                         {{299, 360}, {250, 360}},
                         {{150, 215}, {150, 260}},
                         {{150, 700}, {150, 460}},
                         {{-40, 900}, {50, 460}},
                         {{50, 260}, {50, 260}}}) {
        EXPECT_EQ(ClampKnob(c.point, 0, 300, 210, 510, 50), c.placed)
            << c.point.x << ", " << c.point.y;
    }
    // A square narrower than two margins: raised first, then lowered, so the high bound wins.
    EXPECT_EQ(ClampKnob(Vec2{0, 0}, 0, 60, 0, 80, 50), (Vec2{10, 30}));
    EXPECT_EQ(ClampKnob(Vec2{100, 100}, 0, 60, 0, 80, 50), (Vec2{10, 30}));
}

}  // namespace
