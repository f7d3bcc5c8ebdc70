#include "platform/core/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace platform {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 g(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}
}  // namespace

// The engine (std::mt19937_64) is the same everywhere, the standard
// library's distributions are not (the desktop's and the browser's C++
// libraries map the same draws to different numbers): the draws are turned
// into numbers here, so that a seed plays the same game in every build.

void Random::InitState(uint64_t seed) { Gen().seed(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Draws above the last whole multiple of the span are drawn again: no value is favoured.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw = Gen()();
    while (draw >= limit) draw = Gen()();
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits: every float step of [0, 1), both ends reachable once scaled.
    const float unit = static_cast<float>(Gen()() >> 40) * (1.0f / 16777216.0f);
    return std::min(min + unit * (max - min) * (16777216.0f / 16777215.0f), max);
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace platform
