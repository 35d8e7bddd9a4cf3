// The run's random source: repeatable from a seed, and uniform over the ranges it promises.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace engine {
namespace {

// Seeds whose very first draw is the top, and the bottom, of the 24-bit draw behind every real
// (found by search). The generator is the standard Mersenne Twister, so they hold everywhere.
constexpr std::uint64_t kSeedDrawingTop = 16536550;
constexpr std::uint64_t kSeedDrawingBottom = 68341133;

// Both ends can be drawn, unlike the integer ranges below, which leave out their maximum.
struct RealRange {
    float min, max;
};
// Includes ranges where min + (max - min) rounds below and above max.
constexpr RealRange kRealRanges[] = {{0.0f, 1.0f},
                                     {-1.0f, 1.0f},
                                     {-3.3f, 7.1f},
                                     {-10.0f, -3.7f},
                                     {100.0f, 100.5f},
                                     {-1e3f, 1e3f},
                                     {-77.0656204f, 57.98909f}};

std::string Str(const RealRange& r) {
    return "[" + std::to_string(r.min) + ", " + std::to_string(r.max) + "]";
}

// Two sources with one seed run in step through each kind of draw. The kinds are mixed because
// draws share one generator state: if any of them used up a different amount, the following draws
// would drift apart.
TEST(Random, SameSeedRepeatsAndReseedingRestarts) {
    Random a(42), b(42);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        const float value = a.Value();
        first.push_back(value);
        ASSERT_EQ(value, b.Value());
        ASSERT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        ASSERT_EQ(a.InsideUnitSphere(), b.InsideUnitSphere());
    }
    a.Seed(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.Value(), first[i]);
        // The results are dropped but the calls are needed. Without them the next Value would come
        // from an earlier place in the sequence than the one recorded in the first loop.
        a.Range(-5.0f, 5.0f);
        a.Range(0, 1000);
        a.InsideUnitSphere();
    }
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
    const std::array<std::uint64_t, 2> pairs[] = {{1, 2}, {0, 1}, {42, 43}, {12345, 54321}};
    for (const auto& [seedA, seedB] : pairs) {
        SCOPED_TRACE(std::to_string(seedA) + " vs " + std::to_string(seedB));
        Random a(seedA), b(seedB);
        int same = 0;
        for (int i = 0; i < 16; ++i)
            same += a.Value() == b.Value();
        // One match in 16 is tolerated, as two unrelated sequences may meet by chance. Related
        // seeds such as 42 and 43 must not produce a shared run.
        EXPECT_LE(same, 1);
    }
    // The default seed is a fixed one, so an unseeded source repeats too.
    Random unseeded, one(1);
    EXPECT_EQ(unseeded.Value(), one.Value());
}

TEST(Random, RealsFillTheClosedRange) {
    const int draws = 100000;
    for (const RealRange& r : kRealRanges) {
        SCOPED_TRACE(Str(r));
        Random random(7);
        // Each starts at the opposite end, so the first draw replaces both.
        float lowest = r.max, highest = r.min;
        double sum = 0.0;
        for (int i = 0; i < draws; ++i) {
            const float v = random.Range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LE(v, r.max);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            sum += v;
        }
        const float span = r.max - r.min;
        // With 100000 draws the lowest is typically about a hundred-thousandth of the span above
        // the minimum, so a thousandth leaves wide room while still catching a range that stops
        // short.
        EXPECT_LT(lowest - r.min, 1e-3f * span);
        EXPECT_LT(r.max - highest, 1e-3f * span);
        // The mean of this many uniform draws strays by about 0.0009 of the span, so 0.01 fails
        // only on a real bias.
        EXPECT_NEAR(sum / draws, 0.5 * (r.min + r.max), 0.01 * span);
    }
    Random random(9);
    for (int i = 0; i < draws; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, BothEndsOfARealRangeAreReachedExactly) {
    // The seeds fix just the first draw, which is why each check here builds a new source.
    EXPECT_EQ(Random(kSeedDrawingTop).Value(), 1.0f);
    EXPECT_EQ(Random(kSeedDrawingBottom).Value(), 0.0f);
    for (const RealRange& r : kRealRanges) {
        SCOPED_TRACE(Str(r));
        // For some of these ranges min + (max - min) is a neighbour of max in float arithmetic, so
        // scaling the top draw is not enough by itself. The result still has to equal max to the
        // last bit.
        EXPECT_EQ(Random(kSeedDrawingTop).Range(r.min, r.max), r.max);
        EXPECT_EQ(Random(kSeedDrawingBottom).Range(r.min, r.max), r.min);
    }
    Random random(3);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(random.Range(5.0f, 5.0f), 5.0f);
        ASSERT_EQ(random.Range(-2.5f, -2.5f), -2.5f);
    }
}

// The maximum is never drawn, so 3..4 gives only 3. Each value expects 2000 hits and may be off by
// 200, while chance alone moves a count by about 45.
TEST(Random, IntegersAreUniformOverTheHalfOpenRange) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 10}, {-5, 5}, {3, 4}, {0, 2}, {-100, 100}, {1000, 1007}};
    const int drawsPerValue = 2000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        Random random(11);
        std::vector<int> counts(c.max - c.min, 0);
        const int draws = drawsPerValue * (c.max - c.min);
        for (int i = 0; i < draws; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            // Shifted by the minimum to index from 0: in -5..5, the value -5 goes to slot 0 and 4
            // to slot 9.
            ++counts[v - c.min];
        }
        for (std::size_t k = 0; k < counts.size(); ++k) {
            EXPECT_NEAR(counts[k], drawsPerValue, 0.1 * drawsPerValue) << "value " << c.min + k;
        }
    }
}

// A maximum at or below the minimum is accepted and yields the minimum. The row from INT_MAX to
// INT_MIN matters because max - min does not fit an int, so emptiness cannot be read from that
// difference.
TEST(Random, EmptyIntegerRangeGivesItsMinimum) {
    const std::array<int, 2> cases[] = {{7, 7}, {9, 3}, {0, 0}, {INT_MAX, INT_MIN}, {-4, -5}};
    Random random(5);
    for (const auto& [min, max] : cases)
        EXPECT_EQ(random.Range(min, max), min);
}

// The first two spans, 3000000000 and 4294967295, are larger than an int can hold. A width
// computed in int would overflow and leave parts of the range undrawn or overfull.
TEST(Random, WideIntegerRangesStayUniform) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{-2000000000, 1000000000}, {INT_MIN, INT_MAX}, {0, 1 << 30}};
    const int draws = 100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        Random random(13);
        // The cast comes first so that the subtraction is done in double; in int it would
        // overflow.
        const double span = static_cast<double>(c.max) - c.min;
        std::array<int, 4> quarters{};
        for (int i = 0; i < draws; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            const int quarter = static_cast<int>((static_cast<double>(v) - c.min) / span * 4.0);
            // The quotient can come out as 4 through rounding at the top end, hence the cap at the
            // last slot. As an example, 0 in -2000000000..1000000000 gives 2 / 3 * 4 = 2.67 and
            // counts in quarter 2.
            ++quarters[std::min(quarter, 3)];
        }
        for (int q = 0; q < 4; ++q) {
            EXPECT_NEAR(quarters[q] / static_cast<double>(draws), 0.25, 0.01) << "quarter " << q;
        }
    }
}

TEST(Random, InsideUnitSphereFillsTheBallEvenly) {
    Random random(17);
    const int draws = 40000;
    Vec3 sum{0.0f};
    std::array<int, 8> octants{};
    int insideHalfRadius = 0, insideHalfVolume = 0;
    for (int i = 0; i < draws; ++i) {
        const Vec3 p = random.InsideUnitSphere();
        const float length = glm::length(p);
        // The small margin is for rounding in the length of a point on the surface.
        ASSERT_LE(length, 1.0f + 1e-6f);
        sum += p;
        // One bit per axis, set on the non-negative side: (0.1, -0.2, 0.3) gives 1 + 0 + 4 = 5.
        ++octants[(p.x >= 0.0f ? 1 : 0) + (p.y >= 0.0f ? 2 : 0) + (p.z >= 0.0f ? 4 : 0)];
        insideHalfRadius += length < 0.5f;
        insideHalfVolume += length < 0.7937005f;  // the cube root of 1/2
    }
    const Vec3 mean = sum / static_cast<float>(draws);
    // The mean of 40000 even points lies about 0.004 from the centre, so 0.02 shows a lopsided
    // ball without failing by chance.
    EXPECT_LT(glm::length(mean), 0.02f);
    for (int o = 0; o < 8; ++o) {
        EXPECT_NEAR(octants[o] / static_cast<double>(draws), 0.125, 0.015) << "octant " << o;
    }
    // Uniform in volume, not in radius: an eighth lies within half the radius.
    EXPECT_NEAR(insideHalfRadius / static_cast<double>(draws), 0.125, 0.015);
    // Volume grows with the cube of the radius, so half the points belong inside 0.7937. A radius
    // drawn evenly would put about 79% of them there.
    EXPECT_NEAR(insideHalfVolume / static_cast<double>(draws), 0.5, 0.02);
}

}  // namespace
}  // namespace engine
