// Scalar and vector helpers: interpolation, stepping towards a target, wrapping angles.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/math.h"
#include "vec_expect.h"

namespace engine {
namespace {

using velkor_test::ExpectVecNear;
// Runs small tables of hand-worked inputs through the scalar and vector helpers and compares the
// results within a tight tolerance. Where a result must be exact, such as arriving at a target,
// plain equality is used instead. Two tests add loops over many values, to check rules that a few
// rows cannot prove: steps never move away from the target, and wrapped values stay in range. The
// tests share no state, and Str only turns vectors into text so that a failure names its row.
constexpr auto Str = velkor_test::ToString;

// The factor is held to 0..1, so 0 to 10 at 2 gives 10 rather than 20, and at -1 gives 0 rather
// than -10. Falling ranges work the same way: 10 to 0 at 0.25 gives 7.5.
TEST(Lerp, ClampsFactorForScalarsAndVectors) {
    struct Case {
        float a, b, t, expected;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.0f, 0.0f},  {0.0f, 10.0f, 0.5f, 5.0f},  {0.0f, 10.0f, 1.0f, 10.0f},
        {0.0f, 10.0f, -1.0f, 0.0f}, {0.0f, 10.0f, 2.0f, 10.0f}, {10.0f, 0.0f, 0.25f, 7.5f},
        {-4.0f, 4.0f, 0.75f, 2.0f}, {3.0f, 3.0f, 0.4f, 3.0f},
    };
    // Interpolation is linear, so scaling this direction by both ends must scale the result alike,
    // and one table serves both overloads. The row -4 to 4 at 0.75 gives 2 for the scalar and (2,
    // -4, 1) for the vector.
    const Vec3 direction{1.0f, -2.0f, 0.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " -> " + std::to_string(c.b) + " at " +
                     std::to_string(c.t));
        EXPECT_FLOAT_EQ(Lerp(c.a, c.b, c.t), c.expected);
        ExpectVecNear(Lerp(c.a * direction, c.b * direction, c.t), c.expected * direction);
    }
}

// The step is a size without a sign; its direction comes from the target. From 0 to -10 by 3 gives
// -3, and from -9 to -10 by 3 stops at -10 instead of running on to -12.
TEST(MoveTowards, ScalarStopsAtTarget) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f},                                // a plain step
        {0.0f, 10.0f, 10.0f, 10.0f},                              // exactly reaches
        {0.0f, 10.0f, 25.0f, 10.0f},                              // would overshoot
        {9.5f, 10.0f, 1.0f, 10.0f},                               // near the target
        {0.0f, -10.0f, 3.0f, -3.0f},                              // downwards
        {-9.0f, -10.0f, 3.0f, -10.0f}, {5.0f, 5.0f, 1.0f, 5.0f},  // already there
        {0.0f, 10.0f, 0.0f, 0.0f},                                // no step allowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " -> " + std::to_string(c.target) + " by " +
                     std::to_string(c.maxDelta));
        EXPECT_FLOAT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
}

// The limit applies to the length of the move, not to each component. (3, 4, 0) is 5 away, so a
// step of 1 covers a fifth of it: (0.6, 0.8, 0). Where start and target are equal there is no
// direction to divide out, and the answer must be the target rather than NaN.
TEST(MoveTowards, VectorStopsAtTarget) {
    struct Case {
        Vec3 current, target;
        float maxDistance;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {3, 4, 0}, 1.0f, {0.6f, 0.8f, 0}},
        {{0, 0, 0}, {3, 4, 0}, 5.0f, {3, 4, 0}},
        {{0, 0, 0}, {3, 4, 0}, 100.0f, {3, 4, 0}},
        {{0, 0, 0}, {-6, 0, -8}, 2.0f, {-1.2f, 0, -1.6f}},
        {{1, 1, 1}, {1, 1, 1}, 2.0f, {1, 1, 1}},
        {{1, 2, 3}, {1, 2, 3.5f}, 1.0f, {1, 2, 3.5f}},
        {{0, 0, 0}, {3, 4, 0}, 0.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.current) + " -> " + Str(c.target));
        ExpectVecNear(MoveTowards(c.current, c.target, c.maxDistance), c.expected);
    }
}

TEST(MoveTowards, RepeatedStepsArriveExactlyWithoutPassing) {
    const float step = 0.7f;
    float scalar = -3.0f;
    Vec3 vector{-3.0f, 2.0f, 1.0f};
    const float scalarTarget = 4.0f;
    const Vec3 vectorTarget{1.0f, -1.0f, 4.0f};
    float lastScalarGap = std::fabs(scalarTarget - scalar);
    float lastVectorGap = Distance(vector, vectorTarget);
    // Twenty rounds are more than needed: the scalar gap of 7 takes about ten steps of 0.7, and
    // the vector gap of about 5.83 takes nine. The rounds left over check that a value at its
    // target stays there.
    for (int i = 0; i < 20; ++i) {
        scalar = MoveTowards(scalar, scalarTarget, step);
        vector = MoveTowards(vector, vectorTarget, step);
        // The scalar starts below its target, so passing it would show as a larger value. A vector
        // has no such order, and for it the shrinking gap has to do the job.
        EXPECT_LE(scalar, scalarTarget);
        const float scalarGap = std::fabs(scalarTarget - scalar);
        const float vectorGap = Distance(vector, vectorTarget);
        EXPECT_LE(scalarGap, lastScalarGap);
        EXPECT_LE(vectorGap, lastVectorGap);
        lastScalarGap = scalarGap;
        lastVectorGap = vectorGap;
    }
    // No tolerance here: the last step has to return the target itself, since adding a rounded
    // difference could leave a value that is close but never equal.
    EXPECT_EQ(scalar, scalarTarget);
    EXPECT_EQ(vector, vectorTarget);
}

// Direction is kept and only the length cut: (3, 4, 0) has length 5, so a limit of 2.5 halves it
// to (1.5, 2, 0). A limit equal to the length changes nothing, and a zero vector must come back as
// zero without a division by its length.
TEST(ClampMagnitude, ShortensOnlyLongVectors) {
    struct Case {
        Vec3 v;
        float maxLength;
        Vec3 expected;
    };
    const Case cases[] = {
        {{3, 4, 0}, 10.0f, {3, 4, 0}},   {{3, 4, 0}, 5.0f, {3, 4, 0}},
        {{3, 4, 0}, 2.5f, {1.5f, 2, 0}}, {{0, -6, 8}, 1.0f, {0, -0.6f, 0.8f}},
        {{0, 0, 0}, 1.0f, {0, 0, 0}},    {{3, 4, 0}, 0.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.v) + " to " + std::to_string(c.maxLength));
        ExpectVecNear(ClampMagnitude(c.v, c.maxLength), c.expected);
    }
}

// The result lies above -180 and up to 180, so a half turn is +180 whichever way it is asked for.
// From 1000 to -1000 the plain difference is -2000; adding six turns, 2160, gives 160.
TEST(DeltaAngle, GivesShortestSignedTurn) {
    struct Case {
        float from, to, expected;
    };
    const Case cases[] = {
        {0, 90, 90},   {90, 0, -90},   {350, 10, 20},  {10, 350, -20},     {0, 180, 180},
        {180, 0, 180}, {0, 181, -179}, {0, 540, 180},  {-720, 30, 30},     {0, -180, 180},
        {720, 721, 1}, {45, 45, 0},    {-90, 90, 180}, {1000, -1000, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const float delta = DeltaAngle(c.from, c.to);
        EXPECT_NEAR(delta, c.expected, 1e-3f);
        EXPECT_GT(delta, -180.0f);
        EXPECT_LE(delta, 180.0f);
    }
}

// Negative values wrap upwards, unlike with std::fmod, which keeps the sign: -10 in 360 gives 350
// and -0.5 in 2 gives 1.5. The length itself wraps to 0.
TEST(Repeat, WrapsIntoHalfOpenRange) {
    struct Case {
        float value, length, expected;
    };
    const Case cases[] = {
        {370, 360, 10}, {-10, 360, 350}, {0, 360, 0},      {360, 360, 0},       {720, 360, 0},
        {-360, 360, 0}, {5.5f, 2, 1.5f}, {-0.5f, 2, 1.5f}, {1e-7f, 360, 1e-7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.length));
        EXPECT_NEAR(Repeat(c.value, c.length), c.expected, 1e-4f);
    }
    // Tiny negatives round to the length itself; they must come back as 0, never as 360.
    for (const float tiny : {-1e-5f, -1e-7f, -1e-9f, -1e-30f}) {
        // Floats just below 360 are about 0.00003 apart, so 360 - 0.00001 is stored as 360. Adding
        // the length to a negative value is thus not enough to stay under it.
        const float wrapped = Repeat(tiny, 360.0f);
        EXPECT_GE(wrapped, 0.0f) << tiny;
        EXPECT_LT(wrapped, 360.0f) << tiny;
    }
    for (float value = -1000.0f; value < 1000.0f; value += 0.37f) {
        const float wrapped = Repeat(value, 360.0f);
        EXPECT_GE(wrapped, 0.0f) << value;
        EXPECT_LT(wrapped, 360.0f) << value;
        // Wrapping may only add or take whole turns. std::remainder goes to the nearest multiple,
        // so a small error on either side stays near 0, where std::fmod could report almost 360.
        EXPECT_NEAR(std::remainder(wrapped - value, 360.0f), 0.0f, 1e-3f) << value;
    }
}

TEST(VectorMeasures, DistanceMagnitudeNormalizedAngleBetween) {
    EXPECT_FLOAT_EQ(Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_FLOAT_EQ(Magnitude({0, -3, 4}), 5.0f);
    ExpectVecNear(Normalized({0, 0, -7}), {0, 0, -1});
    // A zero vector has no direction; the result is exactly zero, not NaN from dividing by its
    // length.
    EXPECT_EQ(Normalized({0, 0, 0}), Vec3(0.0f));
    struct Case {
        Vec3 from, to;
        float expected;
    };
    // Only directions count, so up against three times up is 0. A zero vector has no angle to
    // anything, and 0 is the answer expected for it.
    const Case cases[] = {
        {kForward, kRight, 90},    {kForward, -kForward, 180}, {kUp, kUp * 3.0f, 0},
        {kForward, {1, 0, 1}, 45}, {kRight, {-1, 1, 0}, 135},  {kRight, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.from) + " to " + Str(c.to));
        EXPECT_NEAR(AngleBetween(c.from, c.to), c.expected, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
