/*
 * Pins the exact numbers drawn after a fixed seed, then checks the bounds of integer and float
 * draws. Random keeps one shared state, so each sequence starts with InitState and depends on the
 * order of the draws after it.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using platform::Random;

// A seed plays the same game in every build: these numbers are the ones the
// desktop's and the browser's builds both draw for seed 1 (the standard
// library's distributions would give each C++ library its own).
TEST(RandomTest, ASeedDrawsTheSameNumbersInEveryBuild) {
    Random::InitState(1);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{28, 62, 30, 46, 84, 9}));
    // These continue the sequence of the six integers above; adding or dropping a draw there
    // changes them all.
    const float floats[] = {0.353760958f, -1.62787509f, 0.849235773f, 1.17615652f};
    for (float f : floats) EXPECT_FLOAT_EQ(Random::Range(-2.0f, 3.0f), f);
}

TEST(RandomTest, RangesKeepTheirBoundsAndReachEveryValue) {
    struct Case {
        int min, maxExclusive;
    };
    // The cases are a single value, an empty range, a reversed one, one across zero, and one whose
    // width of 4294967295 does not fit an int.
    for (const Case c : {Case{0, 1}, Case{5, 5}, Case{7, 3}, Case{-3, 4}, Case{-2147483647 - 1, 2147483647}}) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.maxExclusive);
        Random::InitState(7);
        std::set<int> seen;
        // With at most seven possible values, 700 draws give each about a hundred chances to
        // appear.
        for (int i = 0; i < 700; ++i) {
            const int v = Random::Range(c.min, c.maxExclusive);
            if (c.maxExclusive <= c.min) {
                // An empty or reversed range yields its minimum: Range(7, 3) gives 7.
                EXPECT_EQ(v, c.min);
            } else {
                EXPECT_GE(v, c.min);
                EXPECT_LT(v, c.maxExclusive);
            }
            seen.insert(v);
        }
        // Widened first, because the last case's difference would overflow an int.
        if (c.maxExclusive > c.min && static_cast<long long>(c.maxExclusive) - c.min <= 7)
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.maxExclusive - c.min)) << "every value comes up";
    }
    Random::InitState(3);
    // Each starts at the far end, so the draws have to pull them towards the right bound.
    float low = 1, high = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}
