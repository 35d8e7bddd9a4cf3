#pragma once
// Deterministic value noise for the map generators: the same seed gives the same hills on every
// machine (integer hashing, no library random engine), so a map never changes between builds.

#include <cstdint>

namespace velkor::content {

// A hash of a lattice point to [0, 1].
float LatticeValue(std::uint32_t seed, int x, int z);
// Smooth value noise in [0, 1] with one lattice cell per `wavelength` metres.
float ValueNoise(std::uint32_t seed, float x, float z, float wavelength);

// A small counter-based random source for placement loops: Next() in [0, 1].
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    float Next();
    float Range(float min, float max) { return min + (max - min) * Next(); }
    int Below(int count);  // 0 … count - 1; 0 for count <= 0

private:
    std::uint32_t state_;
};

}  // namespace velkor::content
