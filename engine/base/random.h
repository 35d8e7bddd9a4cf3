#pragma once
// The one random source of a run. Seeded from the command line (--seed) so a headless run repeats
// exactly; the draws are defined here, not by the standard library, so they are the same on every
// platform.

#include <cstdint>
#include <random>

#include "engine/base/math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1);
    void Seed(std::uint64_t seed);

    float Range(float min, float max);              // uniform in the closed range [min, max]
    int Range(int minInclusive, int maxExclusive);  // uniform integer; min when the range is empty
    float Value();                                  // uniform in [0, 1]
    Vec3 InsideUnitSphere();                        // uniform point in the unit ball

private:
    std::mt19937 engine_;
};

}  // namespace engine
