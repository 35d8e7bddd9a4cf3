/*
 * Turns seeds and integer positions into repeatable random values. ValueNoise blends hashed
 * lattice corners, while Scatter hashes a running counter, so its results depend on the order of
 * calls.
 */
#include "content/maps/noise.h"

#include <cmath>

namespace velkor::content {
namespace {

// Each step can be undone (the multipliers are odd), so different inputs never give the same hash.
std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float LatticeValue(std::uint32_t seed, int x, int z) {
    const std::uint32_t h = Mix(seed ^ Mix(static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                                           static_cast<std::uint32_t>(z) * 0xD8163841u));
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float ValueNoise(std::uint32_t seed, float x, float z, float wavelength) {
    const float u = x / wavelength, v = z / wavelength;
    // Floor, not truncation, keeps cells continuous below zero: u = -0.25 gives cell -1 and
    // fraction 0.75.
    const float fu = std::floor(u), fv = std::floor(v);
    const int i = static_cast<int>(fu), j = static_cast<int>(fv);
    const float tu = Smooth(u - fu), tv = Smooth(v - fv);
    const float a = LatticeValue(seed, i, j), b = LatticeValue(seed, i + 1, j);
    const float c = LatticeValue(seed, i, j + 1), d = LatticeValue(seed, i + 1, j + 1);
    const float bottom = a + (b - a) * tu, top = c + (d - c) * tu;
    return bottom + (top - bottom) * tv;
}

float Scatter::Next() {
    state_ += 0x6D2B79F5u;
    return static_cast<float>(Mix(state_) >> 8) / static_cast<float>(1u << 24);
}

int Scatter::Below(int count) {
    if (count <= 0) return 0;
    const int value = static_cast<int>(Next() * static_cast<float>(count));
    return value < count ? value : count - 1;
}

}  // namespace velkor::content
