/*
 * Draws all random numbers from one shared generator, so after InitState the same sequence of
 * calls gives the same results.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 g(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}
}  // namespace

void Random::InitState(uint64_t seed) { Gen().seed(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // This distribution includes its upper bound, hence the - 1.
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(Gen());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // This one excludes it, so the bound moves one float up to make max reachable.
    std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
    return std::min(d(Gen()), max);
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace platform
