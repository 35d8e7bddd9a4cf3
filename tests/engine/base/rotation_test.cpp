// Rotations: Euler angles in the game's z-x-y order, look rotations, interpolation and turning.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "vec_expect.h"

namespace engine {
namespace {

using velkor_test::ExpectVecNear;
// Checks the quaternion helpers in a left-handed frame with x right, y up and z forward. A
// rotation has two quaternions, q and -q, so results are compared by the angle left between them
// or by where they carry known directions, not by components. Tables hold worked cases, and sweeps
// cover the round trip through Euler angles and look rotations for awkward pairs of directions.
// Most tests lean on Angle to measure the error, so a fault there can make the others fail or pass
// wrongly.
constexpr auto Str = velkor_test::ToString;

// Same rotation, whichever of the two quaternions stands for it.
void ExpectSameRotation(const Quat& actual, const Quat& expected, float degrees = 1e-3f) {
    // The error is the turn, in degrees, that would take one rotation to the other. Callers pass a
    // wider limit for interpolated results, which carry more rounding.
    EXPECT_LE(Angle(actual, expected), degrees);
}

// Compares through DeltaAngle so that 359.999 and 0 count as close, which a plain difference would
// put almost a full turn apart.
void ExpectAnglesNear(const Vec3& actual, const Vec3& expected, float degrees) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(std::fabs(DeltaAngle(actual[i], expected[i])), degrees)
            << "component " << i << " of " << Str(actual) << ", expected " << Str(expected);
    }
}

// Needed beside the comparison above, which takes 360 for 0 and -30 for 330 and so cannot tell
// whether an angle was brought into 0 up to, but not including, 360.
void ExpectEachInTurn(const Vec3& angles) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(angles[i], 0.0f) << "component " << i << " of " << Str(angles);
        EXPECT_LT(angles[i], 360.0f) << "component " << i << " of " << Str(angles);
    }
}

TEST(Euler, ReadsBackInsideOneTurn) {
    struct Case {
        Vec3 in;
        std::optional<Vec3> readBack;  // empty where several triples are equally right
    };
    // Each angle wraps by itself while the pitch stays within 90 of level: (-400, 1000, -1000)
    // reads back as (320, 280, 80). Beyond that, the pitch is mirrored and the other two gain half
    // a turn: (120, 10, 20) becomes (60, 190, 200). At a pitch of 90 only heading minus roll
    // counts, so (90, 30, 40) and (90, 0, 10) are one rotation and no single triple can be
    // demanded.
    const Case cases[] = {
        {{0, 0, 0}, Vec3{0, 0, 0}},
        {{0, 90, 0}, Vec3{0, 90, 0}},
        {{0, 0, 90}, Vec3{0, 0, 90}},
        {{0, 180, 0}, Vec3{0, 180, 0}},
        {{0, 0, 180}, Vec3{0, 0, 180}},
        {{0, 270, 0}, Vec3{0, 270, 0}},
        {{30, 45, 60}, Vec3{30, 45, 60}},
        {{359, 359, 359}, Vec3{359, 359, 359}},
        {{270, 10, 0}, Vec3{270, 10, 0}},
        {{-30, 0, 0}, Vec3{330, 0, 0}},
        {{-30, -45, -60}, Vec3{330, 315, 300}},
        {{400, 0, 0}, Vec3{40, 0, 0}},
        {{0, 400, 0}, Vec3{0, 40, 0}},
        {{0, 0, 400}, Vec3{0, 0, 40}},
        {{400, -400, 760}, Vec3{40, 320, 40}},
        {{-400, 1000, -1000}, Vec3{320, 280, 80}},
        // Pitched past straight up or down: the same rotation as a smaller pitch turned round.
        {{180, 0, 0}, Vec3{0, 180, 180}},
        {{120, 10, 20}, Vec3{60, 190, 200}},
        {{250, 0, 30}, Vec3{290, 180, 210}},
        // Near and at straight down / up, where heading and roll start to share an axis.
        {{89.9f, 30, 40}, Vec3{89.9f, 30, 40}},
        {{-89.9f, 200, 300}, Vec3{270.1f, 200, 300}},
        {{89.95f, 30, 40}, std::nullopt},
        {{89.99f, 123, 321}, std::nullopt},
        {{90, 0, 0}, Vec3{90, 0, 0}},
        {{90, 30, 40}, std::nullopt},
        {{-90, 30, 40}, std::nullopt},
        {{270, 300, 10}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Euler" + Str(c.in));
        const Quat rotation = Euler(c.in);
        const Vec3 angles = EulerAngles(rotation);
        ExpectEachInTurn(angles);
        // Holds even where the triple is not unique: whichever angles were chosen, they must
        // rebuild the same rotation.
        ExpectSameRotation(Euler(angles), rotation);
        if (c.readBack) ExpectAnglesNear(angles, *c.readBack, 0.01f);
    }
}

// Tries 8085 combinations without stating expected angles, just that they rebuild the rotation.
// The pitch steps of 7.5 land exactly on -90 and 90, where heading and roll merge, and run past
// them on both sides.
TEST(Euler, RoundTripsAcrossTheWholeSphere) {
    for (float x = -180.0f; x <= 180.0f; x += 7.5f) {
        for (float y = 0.0f; y < 360.0f; y += 25.0f) {
            for (float z = 0.0f; z < 360.0f; z += 35.0f) {
                SCOPED_TRACE("Euler" + Str({x, y, z}));
                const Quat rotation = Euler(x, y, z);
                const Vec3 angles = EulerAngles(rotation);
                ExpectEachInTurn(angles);
                ExpectSameRotation(Euler(angles), rotation);
            }
        }
    }
}

TEST(Euler, TurnsAboutZThenXThenY) {
    const Vec3 cases[] = {{30, 45, 60}, {-80, 10, 170}, {90, 90, 90}, {5, -120, 33}};
    for (const Vec3& e : cases) {
        SCOPED_TRACE("Euler" + Str(e));
        // In a quaternion product the right-hand factor acts first, so this reads z, then x, then
        // y.
        const Quat expected =
            AngleAxis(e.y, kUp) * AngleAxis(e.x, kRight) * AngleAxis(e.z, kForward);
        ExpectSameRotation(Euler(e), expected);
        ExpectSameRotation(Euler(e.x, e.y, e.z), expected);
    }
    // The order matters: y, x, z the other way round is a different rotation.
    const Vec3 e{30, 45, 60};
    const Quat reversed = AngleAxis(e.z, kForward) * AngleAxis(e.x, kRight) * AngleAxis(e.y, kUp);
    // Ten degrees is far more than rounding could cause, so this fails only if the two orders
    // really give the same turn.
    EXPECT_GT(Angle(Euler(e), reversed), 10.0f);
}

// Fixes the signs that a round trip cannot: if Euler and EulerAngles both turned the wrong way,
// they would still agree with each other.
TEST(Euler, CarriesKnownDirections) {
    struct Case {
        Vec3 angles, direction, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, kForward, kRight},  // turning right
        {{0, -90, 0}, kForward, -kRight},
        {{90, 0, 0}, kForward, -kUp},  // pitching +x tips the nose down
        {{90, 0, 0}, kUp, kForward},
        {{0, 0, 90}, kRight, kUp},  // rolling +z lifts the right side
        {{0, 0, 90}, kUp, -kRight},
        // Worked by hand, z first: right -> up (z), up -> forward (x), forward -> right (y).
        {{90, 90, 90}, kRight, kRight},
        {{90, 0, 90}, kRight, kForward},
        {{90, 90, 0}, kUp, kRight},
        // Nose 45 down, then heading 90 right: forward ends right and down.
        {{45, 90, 0}, kForward, {0.70710678f, -0.70710678f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Euler" + Str(c.angles) + " * " + Str(c.direction));
        // The operator and Rotate are separate ways to turn a vector, and both have to give the
        // same answer.
        ExpectVecNear(Euler(c.angles) * c.direction, c.expected);
        ExpectVecNear(Rotate(Euler(c.angles), c.direction), c.expected);
    }
}

// A positive turn about up takes forward to right. The axis is brought to unit length first, so
// (0, 5, 0) acts like up, and a zero axis gives no turn instead of NaN.
TEST(AngleAxis, FollowsTheLeftHandRule) {
    struct Case {
        float degrees;
        Vec3 axis, direction, expected;
    };
    const Case cases[] = {
        {90, kUp, kForward, kRight},
        {-90, kUp, kForward, -kRight},
        {90, kRight, kUp, kForward},
        {90, kForward, kRight, kUp},
        {90, {0, 5, 0}, kForward, kRight},  // the axis need not be unit length
        {180, kUp, kRight, -kRight},
        {360, {1, 2, 3}, {0.3f, -0.4f, 0.5f}, {0.3f, -0.4f, 0.5f}},
        {30, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},  // no axis: no turn
        {120, {1, 1, 1}, kRight, kUp},  // a third of a turn about the diagonal cycles the axes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + " about " + Str(c.axis));
        ExpectVecNear(Rotate(AngleAxis(c.degrees, c.axis), c.direction), c.expected);
    }
}

TEST(Angle, MeasuresTheTurnBetweenRotations) {
    struct Case {
        float degrees;
        Vec3 axis;
        float expected;
    };
    const Case cases[] = {
        {0, kUp, 0},        {0.01f, {1, 2, 3}, 0.01f}, {0.1f, {1, 2, 3}, 0.1f}, {1, kRight, 1},
        {45, kForward, 45}, {90, {0, 1, 1}, 90},       {179, kUp, 179},         {180, kUp, 180},
        {190, kUp, 170},    {350, kRight, 10},         {-30, kUp, 30},          {720.5f, kUp, 0.5f},
    };
    // A start other than the identity shows that only the relative turn is measured.
    const Quat base = Euler(10, 20, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + " about " + Str(c.axis));
        const Quat turn = AngleAxis(c.degrees, c.axis);
        // The allowance grows with the angle, from about 0.0005 degrees for the smallest to 0.0185
        // at 180. The 0.01 row is the hard one: the cosine of its half angle rounds to 1 in a
        // float, so a plain arc cosine would give 0 and miss the limit.
        const float tolerance = 1e-4f * c.expected + 5e-4f;
        EXPECT_NEAR(Angle(kIdentity, turn), c.expected, tolerance);
        EXPECT_NEAR(Angle(turn, kIdentity), c.expected, tolerance);
        EXPECT_NEAR(Angle(base, base * turn), c.expected, tolerance);
        EXPECT_NEAR(Angle(-turn, kIdentity), c.expected, tolerance);  // -q is the same rotation
    }
}

TEST(Slerp, ClampsAndTakesTheShortWay) {
    const Quat a = Euler(0, 0, 0), b = Euler(0, 90, 0);
    ExpectSameRotation(Slerp(a, b, -1.0f), a);
    ExpectSameRotation(Slerp(a, b, 0.0f), a);
    ExpectSameRotation(Slerp(a, b, 1.0f), b);
    ExpectSameRotation(Slerp(a, b, 3.0f), b);
    ExpectSameRotation(Slerp(a, b, 0.5f), Euler(0, 45, 0));
    for (const float t : {0.1f, 0.25f, 0.5f, 0.9f}) {
        SCOPED_TRACE(t);
        const Quat mid = Slerp(a, b, t);
        // The turn must grow in proportion to t: at 0.25 it is 22.5 from the start and 67.5 from
        // the end. Blending the components and normalising would give about 21.6 there, outside
        // the tolerance.
        EXPECT_NEAR(Angle(a, mid), 90.0f * t, 1e-2f);
        EXPECT_NEAR(Angle(mid, b), 90.0f * (1.0f - t), 1e-2f);
    }
    // -170 and +170 about y are 20 apart through 180, not 340 apart through 0.
    const Quat left = AngleAxis(-170, kUp), right = AngleAxis(170, kUp);
    ExpectSameRotation(Slerp(left, right, 0.5f), AngleAxis(180, kUp), 1e-2f);
    // A second check that does not go through Angle: halfway, forward has to point straight back.
    ExpectVecNear(Slerp(left, right, 0.5f) * kForward, -kForward, 1e-4f);
    // Negating one end names the same rotation, so it must not change the path.
    for (const float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
        SCOPED_TRACE(t);
        // Without a sign check, the path to -b would be the long one, 270 degrees instead of 90.
        // The ends t = 0 and 1 are included, since either quaternion is right there.
        ExpectSameRotation(Slerp(a, -b, t), Slerp(a, b, t), 1e-2f);
        ExpectSameRotation(Slerp(left, -right, t), Slerp(left, right, t), 1e-2f);
    }
}

TEST(RotateTowards, StepsAlongTheShortestTurnWithoutOvershoot) {
    const Quat from = Euler(0, 0, 0), to = Euler(0, 90, 0);
    struct Case {
        float maxDegrees, expectedFromStart;
    };
    // The limit caps the turn but never stretches it: with 90 to go, 30 turns 30, while 200 and a
    // million both stop at 90.
    const Case cases[] = {{0, 0}, {30, 30}, {89.5f, 89.5f}, {90, 90}, {200, 90}, {1e6f, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxDegrees);
        const Quat turned = RotateTowards(from, to, c.maxDegrees);
        EXPECT_NEAR(Angle(from, turned), c.expectedFromStart, 1e-2f);
        // Checked against the target too, because a turn of the right size about a wrong axis
        // would pass the check from the start alone.
        EXPECT_NEAR(Angle(turned, to), 90.0f - c.expectedFromStart, 1e-2f);
    }
    // The negated target is the same rotation, so the step must still go 30 towards it and not the
    // other way round.
    ExpectSameRotation(RotateTowards(from, -to, 30.0f), Euler(0, 30, 0), 1e-2f);

    const Quat target = Euler(40, 200, -70);
    Quat current = Euler(-10, 5, 15);
    float gap = Angle(current, target);
    // Full steps of 7 and one shorter step for the rest: a gap of 100 would take 15, the last
    // covering 2.
    const int expectedSteps = static_cast<int>(std::ceil(gap / 7.0f));
    for (int i = 0; i < expectedSteps; ++i) {
        current = RotateTowards(current, target, 7.0f);
        const float next = Angle(current, target);
        // The gap must shrink by the full step each time. A path that curved away from the
        // shortest turn would close it more slowly.
        EXPECT_NEAR(next, std::max(gap - 7.0f, 0.0f), 1e-2f) << "step " << i;
        gap = next;
    }
    // Tighter than the check inside the loop: the final step has to land on the target, not merely
    // near it.
    EXPECT_LE(Angle(current, target), 1e-3f);
}

// The offset from the pivot is turned and the pivot added back: (2, 0, 0) about (1, 0, 0) has
// offset (1, 0, 0), which turns to (0, 0, -1) and ends at (1, 0, -1). A point on the axis has an
// offset along it and stays put.
TEST(RotateAround, TurnsPointsAboutAPivot) {
    struct Case {
        Vec3 point, pivot, axis;
        float degrees;
        Vec3 expected;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 0}, kUp, 90, {0, 0, -1}},
        {{2, 0, 0}, {1, 0, 0}, kUp, 90, {1, 0, -1}},
        {{0, 1, 0}, {0, 0, 0}, kRight, 90, {0, 0, 1}},
        {{5, 3, 2}, {5, 0, 2}, kUp, 45, {5, 3, 2}},  // on the axis: stays
        {{1, 2, 3}, {-1, 4, 2}, {1, 1, 0}, 360, {1, 2, 3}},
        {{0, 0, 3}, {0, 0, 1}, {0, 10, 0}, 180, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.point) + " about " + Str(c.pivot) + " axis " + Str(c.axis));
        ExpectVecNear(RotateAround(c.point, c.pivot, c.axis, c.degrees), c.expected, 1e-4f);
    }
}

TEST(Rotate, KeepsLengthAndCarriesTheBasis) {
    const Quat rotation = Euler(25, -140, 310);
    const Vec3 directions[] = {{1, 0, 0}, {0, 2, 0}, {-3, 4, 12}, {0.1f, 0.2f, -0.3f}};
    for (const Vec3& d : directions) {
        // The tolerance scales with the vector, since float error does: for (-3, 4, 12), of length
        // 13, it is 0.0014.
        EXPECT_NEAR(Magnitude(Rotate(rotation, d)), Magnitude(d), 1e-4f * (1 + Magnitude(d)));
    }
    const Vec3 right = Rotate(rotation, kRight), up = Rotate(rotation, kUp);
    // Right crossed with up gives forward before the turn, so it must do so after it. A mirrored
    // result would keep the lengths but flip this sign.
    ExpectVecNear(Rotate(rotation, kForward), glm::cross(right, up), 1e-5f);
}

// Forward is met exactly and up only as far as that allows. With forward (1, 1, 0) the nose rises
// 45, which reads as a pitch of 315 with heading 90. When forward lies along up, the roll is open
// and the expected choice is a pure pitch; (0, 1, 0.001) is 0.057 degrees short of vertical and
// must be close to that choice.
TEST(LookRotation, FacesForwardWithUpAsNearAsPossible) {
    struct Case {
        Vec3 forward, up;
        Vec3 expectedAngles;
    };
    const Case cases[] = {
        {{0, 0, 1}, kUp, {0, 0, 0}},
        {{1, 0, 0}, kUp, {0, 90, 0}},
        {{0, 0, -1}, kUp, {0, 180, 0}},
        {{-1, 0, 0}, kUp, {0, 270, 0}},
        {{0, 0, 5}, kUp, {0, 0, 0}},     // length does not matter
        {{1, 1, 0}, kUp, {315, 90, 0}},  // nose up 45 while facing right
        {{0, -1, 1}, kUp, {45, 0, 0}},
        {{0, 0, 1}, kRight, {0, 0, 270}},  // up leaning right means rolled
        {{0, 0, 1}, {0, 7, 0}, {0, 0, 0}},
        // Straight down or up with the usual up: a pure pitch, as just short of it from the front.
        {{0, -1, 0}, kUp, {90, 0, 0}},
        {{0, 1, 0}, kUp, {270, 0, 0}},
        {{0, 1, 0.001f}, kUp, {270.057f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("forward " + Str(c.forward) + " up " + Str(c.up));
        const Quat look = LookRotation(c.forward, c.up);
        // Compared as rotations, because near vertical several angle triples describe the same
        // one.
        ExpectSameRotation(look, Euler(c.expectedAngles), 0.01f);
    }
}

// Crosses seven forwards with five ups. Some pairs are parallel, such as (0, 1, 0) with up or (1,
// 2, 3) with itself, where the cross product is zero and normalising it would yield NaN.
TEST(LookRotation, MapsAxesForAnyDirections) {
    const Vec3 forwards[] = {{1, 2, 3},     {-4, 0.5f, -1}, {0, 1, 0}, {0, -3, 0},
                             {1e-3f, 1, 0}, {0, 0, -1},     {5, -5, 0}};
    const Vec3 ups[] = {kUp, {0, 1, 1}, kRight, {0.2f, -1, 0}, {1, 2, 3}};
    for (const Vec3& forward : forwards) {
        for (const Vec3& up : ups) {
            SCOPED_TRACE("forward " + Str(forward) + " up " + Str(up));
            const Quat look = LookRotation(forward, up);
            ASSERT_TRUE(std::isfinite(look.w) && std::isfinite(look.x) && std::isfinite(look.y) &&
                        std::isfinite(look.z));
            // A quaternion that is not of unit length would no longer stand for a pure rotation.
            EXPECT_NEAR(glm::length(look), 1.0f, 1e-5f);
            const Vec3 newForward = Rotate(look, kForward), newUp = Rotate(look, kUp);
            ExpectVecNear(newForward, Normalized(forward), 1e-5f);
            EXPECT_NEAR(glm::dot(newUp, newForward), 0.0f, 1e-5f);
            // Up, taken perpendicular to forward, is exactly where the new up points.
            const Vec3 upAcross = up - glm::dot(up, Normalized(forward)) * Normalized(forward);
            // Skipped when hardly anything of up remains across forward, as its direction is then
            // mostly rounding or a free choice. Forward (0.001, 1, 0) with plain up leaves about
            // 0.001, below the limit of 0.01.
            if (glm::length(upAcross) > 1e-2f) ExpectVecNear(newUp, Normalized(upAcross), 1e-4f);
        }
    }
    // With no direction to face, the result is the identity, whatever up is given. The tolerance
    // of 0 asks for an angle of exactly zero.
    ExpectSameRotation(LookRotation({0, 0, 0}), kIdentity, 0.0f);
    ExpectSameRotation(LookRotation({0, 0, 0}, kRight), kIdentity, 0.0f);
}

}  // namespace
}  // namespace engine
