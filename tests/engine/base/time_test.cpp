// The game clock: frame time, smoothing, and how many fixed physics steps each frame owes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/time.h"

namespace engine {
namespace {

// Runs `frames` frames of `seconds` each and returns the physics steps each one asked for.
std::vector<int> RunFrames(Time& time, float seconds, int frames) {
    std::vector<int> steps;
    // The clock belongs to the caller, so time short of a full step carries from frame to frame,
    // and FrameCount() can still be read after the run.
    for (int i = 0; i < frames; ++i)
        steps.push_back(time.BeginFrame(seconds));
    return steps;
}

long long Total(const std::vector<int>& steps) {
    long long total = 0;
    for (const int s : steps)
        total += s;
    return total;
}

TEST(Time, FixedFrameTimesGiveSteadyStepCounts) {
    struct Case {
        float frameTime;
        std::vector<int> pattern;  // repeats from the first frame
    };
    // A new clock owes nothing, so short frames begin with zeros: at 1/240 s it takes four frames
    // to gather one 1/60 s step, and the fourth one returns it.
    const Case cases[] = {
        {1.0f / 60.0f, {1}}, {1.0f / 30.0f, {2}},           {1.0f / 120.0f, {0, 1}},
        {1.0f / 20.0f, {3}}, {1.0f / 240.0f, {0, 0, 0, 1}},
    };
    const int frames = 6000;
    for (const Case& c : cases) {
        SCOPED_TRACE("frame time " + std::to_string(c.frameTime));
        Time time;
        const std::vector<int> steps = RunFrames(time, c.frameTime, frames);
        for (int i = 0; i < frames; ++i) {
            ASSERT_EQ(steps[i], c.pattern[i % c.pattern.size()]) << "frame " << i;
        }
        long long perPattern = 0;
        for (const int s : c.pattern)
            perPattern += s;
        // Multiplying before dividing keeps the integer result exact: for the 1/240 s case 1 *
        // 6000 / 4 = 1500, while 1 / 4 first would give 0. The frame count is a multiple of each
        // pattern length (1, 2 and 4).
        EXPECT_EQ(Total(steps), perPattern * frames / static_cast<long long>(c.pattern.size()));
        EXPECT_EQ(time.FrameCount(), frames);
    }
}

TEST(Time, OddFrameTimesDoNotDrift) {
    // Frame times that do not divide the step: over a long run the steps taken match the time
    // that passed to within one step, and no frame takes more than it owes.
    const float frameTimes[] = {1.0f / 144.0f, 1.0f / 50.0f, 1.0f / 90.0f, 0.0173f, 1.0f / 45.0f};
    const int frames = 20000;
    for (const float frameTime : frameTimes) {
        SCOPED_TRACE("frame time " + std::to_string(frameTime));
        Time time;
        const std::vector<int> steps = RunFrames(time, frameTime, frames);
        // Worked out in double so that the reference itself does not drift. For 0.0173 s frames,
        // 20000 of them last 346 s, which is 20760 steps of 1/60 s.
        const double owed = frames * static_cast<double>(frameTime) / time.PhysicsStep();
        EXPECT_NEAR(static_cast<double>(Total(steps)), owed, 1.0);
        // A frame may finish one step begun by earlier leftovers, hence the rounding up: 1/50 s is
        // 1.2 steps, so at most 2, and 1/144 s is at most 1.
        const int most = static_cast<int>(std::ceil(frameTime / time.PhysicsStep()));
        for (int i = 0; i < frames; ++i)
            ASSERT_LE(steps[i], most) << "frame " << i;
    }
}

TEST(Time, LongStallIsClampedAndForgotten) {
    const float stalls[] = {10.0f, 0.2f, Time::kMaxFrameTime};
    for (const float stall : stalls) {
        SCOPED_TRACE("stall " + std::to_string(stall));
        Time time;
        EXPECT_EQ(time.BeginFrame(1.0f / 60.0f), 1);
        // At 1/60 s per step the 0.2 s stall alone spans 12 steps and the 10 s one 600, yet each
        // must return exactly the cap.
        EXPECT_EQ(time.BeginFrame(stall), Time::kMaxPhysicsStepsPerFrame);
        EXPECT_LE(time.DeltaTime(), Time::kMaxFrameTime);
        EXPECT_FLOAT_EQ(time.DeltaTime(), std::fmin(stall, Time::kMaxFrameTime));
        // Nothing carried over: the next frames are back to one step each.
        EXPECT_EQ(time.BeginFrame(0.0f), 0);
        // The zero-length frame just before adds no time, so a step there could only come from
        // leftover debt. These two show that ordinary counting resumes at once.
        EXPECT_EQ(time.BeginFrame(1.0f / 60.0f), 1);
        EXPECT_EQ(time.BeginFrame(1.0f / 60.0f), 1);
    }
}

TEST(Time, DeltaTimeIsTheStepInsidePhysics) {
    Time time;
    // 0.05 s differs from the 1/60 s step, so the checks below can tell which of the two
    // DeltaTime() returns.
    time.BeginFrame(0.05f);
    EXPECT_FALSE(time.InPhysicsStep());
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
    time.BeginPhysicsStep();
    EXPECT_TRUE(time.InPhysicsStep());
    EXPECT_FLOAT_EQ(time.DeltaTime(), 1.0f / 60.0f);
    time.EndPhysicsStep();
    EXPECT_FALSE(time.InPhysicsStep());
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
}

TEST(Time, SmoothDeltaTimeHoldsAFixedRateAndFollowsAChange) {
    Time time;
    for (int i = 0; i < 100; ++i) {
        time.BeginFrame(1.0f / 60.0f);
        // Exact equality from the very first frame: the average may not climb up from zero, nor
        // pick up rounding while the rate is constant.
        ASSERT_EQ(time.SmoothDeltaTime(), 1.0f / 60.0f) << "frame " << i;
    }
    float previous = time.SmoothDeltaTime();
    for (int i = 0; i < 100; ++i) {
        time.BeginFrame(1.0f / 30.0f);
        const float smooth = time.SmoothDeltaTime();
        ASSERT_GE(smooth, previous) << "frame " << i;
        ASSERT_LE(smooth, 1.0f / 30.0f) << "frame " << i;
        // One slow frame is not yet the new rate.
        if (i == 0) {
            // 1/40 s is the midpoint of 1/60 and 1/30, so a single slow frame must move the
            // average less than half way.
            EXPECT_LT(smooth, 1.0f / 40.0f);
        }
        previous = smooth;
    }
    EXPECT_NEAR(time.SmoothDeltaTime(), 1.0f / 30.0f, 1e-6f);
}

TEST(Time, SinceStartAccumulatesFrameTimes) {
    Time time;
    EXPECT_EQ(time.SinceStart(), 0.0f);
    for (int i = 0; i < 36000; ++i)
        time.BeginFrame(1.0f / 60.0f);  // ten minutes
    // Floats near 600 are about 6e-5 apart, so adding 1/60 s 36000 times in plain float could miss
    // this tolerance through rounding alone.
    EXPECT_NEAR(time.SinceStart(), 600.0f, 1e-3f);
    for (int i = 0; i < 10; ++i)
        time.BeginFrame(0.1f);
    // Ten frames of 0.1 s add a full second only if the frame clamp leaves 0.1 s whole.
    EXPECT_NEAR(time.SinceStart(), 601.0f, 1e-3f);
    EXPECT_EQ(time.FrameCount(), 36010);
}

TEST(Time, UnusableFrameTimesCountAsNone) {
    // NaN compares false with everything, so a plain "less than zero" test would not catch it.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), -1.0f, -1e-9f,
                         -std::numeric_limits<float>::infinity()};
    for (const float seconds : bad) {
        SCOPED_TRACE(seconds);
        Time time;
        time.BeginFrame(1.0f / 60.0f);
        const float before = time.SinceStart();
        EXPECT_EQ(time.BeginFrame(seconds), 0);
        EXPECT_EQ(time.DeltaTime(), 0.0f);
        EXPECT_EQ(time.SinceStart(), before);
        // A NaN that entered a running average would stay there for all later frames.
        EXPECT_TRUE(std::isfinite(time.SmoothDeltaTime()));
        EXPECT_EQ(time.BeginFrame(1.0f / 60.0f), 1);  // no debt and no harm carried over
    }
    // An endless frame is at most a clamped one.
    Time time;
    EXPECT_LE(time.BeginFrame(std::numeric_limits<float>::infinity()),
              Time::kMaxPhysicsStepsPerFrame);
    EXPECT_LE(time.DeltaTime(), Time::kMaxFrameTime);
    EXPECT_TRUE(std::isfinite(time.SinceStart()) && std::isfinite(time.SmoothDeltaTime()));
    EXPECT_EQ(time.BeginFrame(1.0f / 60.0f), 1);
}

TEST(Time, PhysicsStepAcceptsOnlyPositiveFiniteLengths) {
    struct Case {
        float seconds, expected;
        int stepsIn40ms;
    };
    // Rejected lengths leave the 1/60 s default, where 0.04 s is 2.4 steps and gives 2. At 1/120 s
    // it is 4.8, giving 4; at 0.05 s not even one step is due.
    const Case cases[] = {
        {0.0f, 1.0f / 60.0f, 2},
        {-0.01f, 1.0f / 60.0f, 2},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f / 60.0f, 2},
        {std::numeric_limits<float>::infinity(), 1.0f / 60.0f, 2},
        {1.0f / 120.0f, 1.0f / 120.0f, 4},
        {0.02f, 0.02f, 2},
        {0.05f, 0.05f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Time time;
        time.SetPhysicsStep(c.seconds);
        EXPECT_EQ(time.PhysicsStep(), c.expected);
        EXPECT_EQ(time.BeginFrame(0.04f), c.stepsIn40ms);
    }
}

}  // namespace
}  // namespace engine
