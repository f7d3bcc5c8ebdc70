#pragma once
// The engine-wide random generator: seeded from the clock, or from --seed
// and tests for repeatable runs.
#include <cstdint>

namespace platform {

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform int in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform float in [min, max].
    static float Range(float min, float max);
    static float value();  // [0, 1]
};

}  // namespace platform
