#include "engine/base/random.h"

namespace engine {

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    engine_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both ends reachable.
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float max) {
    // min + (max - min) * t rounds: at t = 1 it can land an ulp below max (never drawn) or above
    // it (outside the range). The top draw is max itself, and the rest is kept inside.
    const float t = Value();
    if (t >= 1.0f) return max;
    const float drawn = min + (max - min) * t;
    return min <= max ? Clamp(drawn, min, max) : Clamp(drawn, max, min);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    // Plain modulo favours the low values (over a span of 3e9, some come up twice as often), so a
    // draw from the incomplete last block of `span` values is drawn again; small spans almost
    // never need that.
    constexpr std::uint64_t kDraws = std::uint64_t{1} << 32;
    const std::uint64_t limit = kDraws - kDraws % span;
    std::uint64_t draw;
    do {
        draw = engine_();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

Vec3 Random::InsideUnitSphere() {
    // Rejection from the enclosing cube: uniform in volume, about two draws on average.
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
