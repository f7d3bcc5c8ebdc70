/*
 * Checks the row converters against a plain per-pixel loop: each generated row goes through
 * RgbaToArgb, and the resulting words then feed ArgbToRgba and ArgbToRgb, which must give back the
 * source bytes.
 */
#include "platform/render/fastpaths/PixelRows.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

// Rows of every width around the vector steps, with alpha clear, partial and
// full in runs: words, visible span and opacity as the one-pixel definition
// gives them, and back again.
TEST(PixelRows, UploadRowsGiveTheWordsAndTheVisibleSpanOfThePlainDefinition) {
    uint32_t seed = 99;
    // The state runs on from row to row, so rows differ yet every run sees the same data. Bytes
    // come from the top bits, as the low ones repeat after short periods.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int n : {1, 3, 4, 5, 8, 15, 16, 17, 33, 64}) {
        for (int pattern = 0; pattern < 5; ++pattern) {
            std::vector<uint8_t> row(4 * static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                for (int c = 0; c < 3; ++c) row[4 * i + c] = static_cast<uint8_t>(next() >> 24);
                // Pixels 5 to 8 for n = 16, and the single pixel for n = 1: no width leaves it
                // empty.
                const bool inside = i >= n / 3 && i <= n / 2;
                row[4 * i + 3] = pattern == 0   ? 0
                                 : pattern == 1 ? 255
                                 : pattern == 2 ? (inside ? 255 : 0)
                                 : pattern == 3 ? (inside ? static_cast<uint8_t>(1 + i % 254) : 0)
                                                : static_cast<uint8_t>(next() >> 24);
            }
            std::vector<uint32_t> words(static_cast<size_t>(n));
            int first = -1, last = -1;
            bool opaque = true;
            PixelRows::RgbaToArgb(row.data(), words.data(), n, first, last, opaque);
            // A wholly clear row keeps both at -1.
            int wantFirst = -1, wantLast = -1;
            bool wantOpaque = true;
            for (int i = 0; i < n; ++i) {
                const uint8_t* p = &row[4 * i];
                ASSERT_EQ(words[i], (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]);
                if (p[3]) {
                    if (wantFirst < 0) wantFirst = i;
                    wantLast = i;
                }
                // Clear pixels count too: pattern 2 at n = 4 has alphas 0, 255, 255, 0, so the
                // span is 1 to 2 and the row is not opaque.
                wantOpaque &= p[3] == 255;
            }
            EXPECT_EQ(first, wantFirst) << n << " " << pattern;
            EXPECT_EQ(last, wantLast) << n << " " << pattern;
            EXPECT_EQ(opaque, wantOpaque) << n << " " << pattern;

            std::vector<uint8_t> back(4 * static_cast<size_t>(n)), rgb(3 * static_cast<size_t>(n));
            PixelRows::ArgbToRgba(words.data(), back.data(), n);
            PixelRows::ArgbToRgb(words.data(), rgb.data(), n);
            // Colour under zero alpha must survive as well, so neither direction may premultiply.
            EXPECT_EQ(back, row);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < 3; ++c) ASSERT_EQ(rgb[3 * i + c], row[4 * i + c]);
        }
    }
}
