#pragma once
// Comparing vectors in tests, with the values printed when they differ.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace velkor_test {

inline std::string ToString(const engine::Vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

// Within `tolerance` of each other (straight-line distance).
inline void ExpectVecNear(const engine::Vec3& actual, const engine::Vec3& expected,
                          float tolerance = 1e-5f, std::string_view what = {}) {
    EXPECT_LE(glm::length(actual - expected), tolerance)
        << what << (what.empty() ? "" : ": ") << "actual " << ToString(actual) << ", expected "
        << ToString(expected);
}

}  // namespace velkor_test
