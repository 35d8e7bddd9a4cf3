// The chase camera's spring: the critically damped step with a speed limit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/math.h"

namespace engine {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

struct Spring {
    double position = 0.0;
    double velocity = 0.0;
};

// Reference for one step, worked out in double from the spring itself. Over one step the spring is
// pulled towards a fixed goal, and a critically damped spring with rate w = 2 / smoothTime moves
// as offset(t) = (o + (v + w o) t) e^(-wt), velocity(t) = (v - w (v + w o) t) e^(-wt). The step
// uses the usual cubic stand-in for the exponential, 1 / (1 + x + 0.48 x^2 + 0.235 x^3), x = w t.
// The goal is never further away than the speed limit allows in one smoothTime, and a step that
// would carry past the target stops on it.
Spring ReferenceStep(Spring s, double target, double smoothTime, double maxSpeed, double dt) {
    const double w = 2.0 / smoothTime;
    const double x = w * dt;
    const double decay = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double reach = maxSpeed * smoothTime;
    const double offset = std::clamp(s.position - target, -reach, reach);
    const double goal = s.position - offset;
    const double pull = s.velocity + w * offset;
    Spring next{goal + (offset + pull * dt) * decay, (s.velocity - w * pull * dt) * decay};
    if ((target - s.position) * (next.position - target) > 0.0) next = {target, 0.0};
    return next;
}

// Chasing a far target at the speed limit, the goal stays `reach` ahead and the step settles into
// a fixed per-step movement. Solving the step above for that fixed point (velocity unchanged from
// one step to the next) gives this; it is a little below maxSpeed * dt and tends to it as dt -> 0.
double SteadyStepAtSpeedLimit(double smoothTime, double maxSpeed, double dt) {
    const double w = 2.0 / smoothTime;
    const double x = w * dt;
    const double e = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double reach = maxSpeed * smoothTime;
    return reach * ((1.0 - e - e * x) + e * e * x * x / (1.0 - e + e * x));
}

TEST(SmoothDamp, FollowsTheSpringStepByStep) {
    struct Case {
        float current, target, smoothTime, maxSpeed, dt;
        int steps;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 0.5f, kNoLimit, 1.0f / 60.0f, 90},
        {5.0f, -3.0f, 0.2f, 4.0f, 1.0f / 30.0f, 60},  // speed limit binds at first
        {0.0f, 100.0f, 1.0f, 5.0f, 1.0f / 60.0f, 120},
        {2.0f, 2.5f, 0.3f, kNoLimit, 0.1f, 20},  // long frames
        {-1.0f, 1.0f, 0.05f, 100.0f, 1.0f / 120.0f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " -> " + std::to_string(c.target) + " in " +
                     std::to_string(c.smoothTime) + " s, dt " + std::to_string(c.dt));
        float position = c.current, velocity = 0.0f;
        Spring reference{c.current, 0.0};
        for (int i = 0; i < c.steps; ++i) {
            position = SmoothDamp(position, c.target, velocity, c.smoothTime, c.maxSpeed, c.dt);
            reference = ReferenceStep(reference, c.target, c.smoothTime, c.maxSpeed, c.dt);
            ASSERT_NEAR(position, reference.position, 1e-4 * (1.0 + std::fabs(reference.position)))
                << "step " << i;
            ASSERT_NEAR(velocity, reference.velocity, 1e-3 * (1.0 + std::fabs(reference.velocity)))
                << "step " << i;
        }
    }
}

TEST(SmoothDamp, ArrivesAfterAFewSmoothTimesWithoutOvershoot) {
    struct Case {
        float smoothTime, dt;
    };
    const Case cases[] = {
        {0.5f, 1.0f / 60.0f}, {0.3f, 1.0f / 30.0f}, {1.0f, 1.0f / 144.0f}, {0.2f, 0.05f}};
    const float start = 0.0f, target = 10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.smoothTime) + " s, dt " + std::to_string(c.dt));
        const double w = 2.0 / c.smoothTime;
        float position = start, velocity = 0.0f, previous = start;
        const int steps = static_cast<int>(std::lround(6.0f * c.smoothTime / c.dt));
        for (int i = 1; i <= steps; ++i) {
            position = SmoothDamp(position, target, velocity, c.smoothTime, kNoLimit, c.dt);
            ASSERT_GE(position, previous) << "step " << i;
            ASSERT_LE(position, target) << "step " << i;
            previous = position;
            // From rest the spring's gap shrinks as (1 + wt) e^(-wt).
            const double t = i * static_cast<double>(c.dt);
            const double gap = (target - start) * (1.0 + w * t) * std::exp(-w * t);
            ASSERT_NEAR(target - position, gap, 5e-3 * (target - start)) << "step " << i;
            if (std::fabs(t - c.smoothTime) < 0.5 * c.dt) {
                // After one smoothTime it is well on its way but not there yet.
                EXPECT_GT(target - position, 0.35f * (target - start));
                EXPECT_LT(target - position, 0.45f * (target - start));
            }
            if (t >= 5.0 * c.smoothTime) {
                EXPECT_LT(target - position, 1e-3f * (target - start)) << "step " << i;
            }
        }
    }
}

TEST(SmoothDamp, SpeedLimitBoundsEveryStep) {
    struct Case {
        float smoothTime, dt;
    };
    const Case cases[] = {{0.05f, 1.0f / 240.0f}, {0.3f, 1.0f / 60.0f}, {0.3f, 1.0f / 30.0f},
                          {1.0f, 1.0f / 240.0f},  {0.1f, 0.1f},         {0.1f, 0.25f}};
    const float maxSpeed = 2.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.smoothTime) + " s, dt " + std::to_string(c.dt));
        const double steady = SteadyStepAtSpeedLimit(c.smoothTime, maxSpeed, c.dt);
        ASSERT_LT(steady, maxSpeed * c.dt);
        float position = 0.0f, velocity = 0.0f, step = 0.0f;
        for (int i = 0; i < 1500; ++i) {
            const float next = SmoothDamp(position, 1e4f, velocity, c.smoothTime, maxSpeed, c.dt);
            step = next - position;
            ASSERT_GT(step, 0.0f) << "step " << i;
            ASSERT_LE(step, maxSpeed * c.dt * (1.0f + 1e-4f)) << "step " << i;
            position = next;
        }
        EXPECT_NEAR(step, steady, 1e-3 * steady);
    }
    // With a fine step the limit is the speed actually reached.
    EXPECT_GT(SteadyStepAtSpeedLimit(0.3, maxSpeed, 1.0 / 240.0), 0.99 * maxSpeed / 240.0);
}

TEST(SmoothDamp, StopsOnTheTargetInsteadOfPassingIt) {
    struct Case {
        float current, target, velocity;
    };
    const Case cases[] = {{0.0f, 1.0f, 50.0f}, {1.0f, 0.0f, -50.0f}, {-2.0f, -1.9f, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " -> " + std::to_string(c.target));
        float velocity = c.velocity;
        EXPECT_EQ(SmoothDamp(c.current, c.target, velocity, 0.3f, kNoLimit, 1.0f / 30.0f),
                  c.target);
        EXPECT_EQ(velocity, 0.0f);
        const Vec3 axis = Normalized({1.0f, -2.0f, 2.0f});
        Vec3 vectorVelocity = c.velocity * axis;
        EXPECT_EQ(SmoothDamp(c.current * axis, c.target * axis, vectorVelocity, 0.3f, kNoLimit,
                             1.0f / 30.0f),
                  c.target * axis);
        EXPECT_EQ(vectorVelocity, Vec3(0.0f));
    }
}

TEST(SmoothDamp, VectorMatchesScalarAlongALine) {
    const Vec3 axis = Normalized({1.0f, 2.0f, 2.0f});
    const float target = 9.0f, smoothTime = 0.3f, maxSpeed = 10.0f, dt = 1.0f / 60.0f;
    float scalar = 0.0f, scalarVelocity = 0.0f;
    Vec3 vector{0.0f}, vectorVelocity{0.0f};
    for (int i = 0; i < 120; ++i) {
        scalar = SmoothDamp(scalar, target, scalarVelocity, smoothTime, maxSpeed, dt);
        vector = SmoothDamp(vector, target * axis, vectorVelocity, smoothTime, maxSpeed, dt);
        ASSERT_LE(glm::length(vector - scalar * axis), 1e-4f) << "step " << i;
        ASSERT_LE(glm::length(vectorVelocity - scalarVelocity * axis), 1e-3f) << "step " << i;
    }
    EXPECT_GT(scalar, 0.99f * target);
}

TEST(SmoothDamp, DegenerateTimesStayFinite) {
    float velocity = 0.0f;
    // No time passes: nothing moves.
    EXPECT_EQ(SmoothDamp(3.0f, 7.0f, velocity, 0.3f, kNoLimit, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
    // No smoothing time: it jumps to (nearly) the target instead of dividing by zero.
    const float jumped = SmoothDamp(3.0f, 7.0f, velocity, 0.0f, kNoLimit, 1.0f / 60.0f);
    EXPECT_TRUE(std::isfinite(jumped));
    EXPECT_TRUE(std::isfinite(velocity));
    EXPECT_NEAR(jumped, 7.0f, 1e-3f);
    Vec3 vectorVelocity{0.0f};
    const Vec3 vectorJumped =
        SmoothDamp(Vec3{3.0f}, Vec3{7.0f}, vectorVelocity, 0.0f, kNoLimit, 1.0f / 60.0f);
    EXPECT_LE(glm::length(vectorJumped - Vec3{7.0f}), 1e-3f);
    EXPECT_TRUE(std::isfinite(glm::length(vectorVelocity)));
}

}  // namespace
}  // namespace engine
