/*
 * Checks how labels are broken into lines, placed in their rectangle, shrunk to fit and cached.
 * Lines returns only the wrapped strings, while Render returns an image with its texture, offset,
 * size and the font size used. The image cache is shared by all callers, so tests that measure it
 * clear it first.
 */
#include "platform/render/TextRenderer.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// A width of 0 sets no wrapping limit, so such a label breaks only at its newlines.
TextSettings Label(std::string text, float width, float height = 0) {
    TextSettings s;
    s.text = std::move(text);
    s.fontSize = 20;
    s.width = width;
    s.height = height;
    return s;
}

// Leftmost and rightmost lit columns of a rendered label.
std::pair<int, int> InkColumns(const Texture2D& t) {
    // These start values cross over, so a picture without lit pixels gives {width, -1}. The 0.3
    // threshold leaves out faint edge pixels.
    int lo = t.width(), hi = -1;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel(x, y).a > 0.3f) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
}
}  // namespace

TEST(TextRenderer, ChineseWrapsBetweenCharactersAndLatinAtSpaces) {
    auto zh = TextRenderer::Lines(Label("花费200个金币使用此功能?", 100));
    ASSERT_GE(zh.size(), 2u);
    for (auto& l : zh) EXPECT_FALSE(l.empty());
    // Joining the lines must give back the exact text, which shows that no character is lost or
    // added at a break.
    std::string joined;
    for (auto& l : zh) joined += l;
    EXPECT_EQ(joined, "花费200个金币使用此功能?");

    auto en = TextRenderer::Lines(Label("the quick brown fox jumps", 110));
    ASSERT_GE(en.size(), 2u);
    for (auto& l : en) {
        EXPECT_NE(l.front(), ' ');
        EXPECT_NE(l.back(), ' ');
    }
}

TEST(TextRenderer, ClosingPunctuationNeverStartsALine) {
    // Different widths move the breaks along the text, so that they press against different
    // punctuation marks.
    for (float w : {40.0f, 60.0f, 80.0f, 100.0f}) {
        auto lines = TextRenderer::Lines(Label("奖励已发放，谢谢。好的！", w));
        // Starts at the second line, since the first begins with the text itself and not after a
        // break.
        for (size_t i = 1; i < lines.size(); ++i) {
            // The marks take several bytes in UTF-8, so they are compared as strings. rfind with
            // position 0 can match only at the start and returns 0 exactly when the line begins
            // with the mark.
            EXPECT_NE(lines[i].rfind("，", 0), 0u) << w;
            EXPECT_NE(lines[i].rfind("。", 0), 0u) << w;
            EXPECT_NE(lines[i].rfind("！", 0), 0u) << w;
        }
    }
}

TEST(TextRenderer, NewlinesStartLinesAndNoWrapKeepsOneLine) {
    auto s = Label("一\n二三", 0);
    EXPECT_EQ(TextRenderer::Lines(s).size(), 2u);
    auto n = Label("a long line that would wrap", 40);
    n.wrap = false;
    EXPECT_EQ(TextRenderer::Lines(n).size(), 1u);
}

TEST(TextRenderer, AlignmentPlacesTheTextInsideTheRectangle) {
    struct Case {
        TextAnchor a;
        int col, row;  // 0 left/lower, 1 centre, 2 right/upper
    } cases[] = {{TextAnchor::UpperLeft, 0, 2}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 0}};
    for (auto c : cases) {
        auto s = Label("金币", 200, 100);
        s.alignment = c.a;
        auto img = TextRenderer::Render(s);
        ASSERT_NE(img->texture, nullptr);
        float left = img->offset.x, right = img->offset.x + img->size.x;
        float bottom = img->offset.y, top = img->offset.y + img->size.y;
        // Indexed by col and row, with y growing upwards. An image of 60 x 24 would be expected at
        // x 0, 70 or 140 and at y 0, 38 or 76.
        float expectX[3] = {0, (200 - img->size.x) / 2, 200 - img->size.x};
        float expectY[3] = {0, (100 - img->size.y) / 2, 100 - img->size.y};
        EXPECT_NEAR(left, expectX[c.col], 1.0f);
        EXPECT_NEAR(bottom, expectY[c.row], 1.0f);
        EXPECT_GE(left, -0.01f);
        EXPECT_LE(right, 200.01f);
        EXPECT_LE(top, 100.01f);
    }
}

TEST(TextRenderer, CenteredLinesShareACentre) {
    auto s = Label("短\n长长长长长", 300);
    s.alignment = TextAnchor::UpperCenter;
    auto img = TextRenderer::Render(s);
    ASSERT_NE(img->texture, nullptr);
    auto [lo, hi] = InkColumns(*img->texture);
    // The columns are taken over both lines together, and their middle must lie within 3 pixels of
    // the image's middle.
    EXPECT_NEAR((lo + hi) / 2.0f, img->size.x / 2, 3.0f);
}

TEST(TextRenderer, SameSettingsHitTheCacheAndAlphaDoesNotRenderAgain) {
    TextRenderer::ClearCache();
    auto s = Label("缓存", 100);
    // The counter is never reset here, so only the difference counts. It must be 2: the first
    // render and the red one. The repeat returns the same image, and a changed alpha reuses the
    // texture and travels in the tint.
    int before = TextRenderer::renderCount();
    auto a = TextRenderer::Render(s);
    auto b = TextRenderer::Render(s);
    EXPECT_EQ(a.get(), b.get());
    s.color.a = 0.5f;
    auto c = TextRenderer::Render(s);
    EXPECT_EQ(c->texture.get(), a->texture.get());
    EXPECT_FLOAT_EQ(c->tint.a, 0.5f);
    s.color = {1, 0, 0, 1};
    auto d = TextRenderer::Render(s);
    EXPECT_NE(d->texture.get(), a->texture.get());
    EXPECT_EQ(TextRenderer::renderCount() - before, 2);
}

TEST(TextRenderer, TheCacheStaysWithinItsPixelsWhileLabelsKeepTheirImages) {
    // A long play renders new texts all the time (counters, scores, names):
    // the cache drops the oldest pictures by size, not only by count, and a
    // label still holding its image keeps it.
    TextRenderer::ClearCache();
    // The cache gives up only its own share of a dropped image, so this pointer must keep the
    // texture alive through all the renders below.
    auto kept = TextRenderer::Render(Label("金币 0", 0));
    size_t most = 0;
    for (int i = 1; i <= 400; ++i) {
        TextSettings big = Label("金币 " + std::to_string(i), 0);
        big.fontSize = 90;
        TextRenderer::Render(big);
        // The peak is tracked after each render, because a total checked only at the end could
        // hide an overshoot in between.
        most = std::max(most, TextRenderer::cacheBytes());
    }
    // The limit is 8 MiB, or 8388608 bytes.
    EXPECT_LE(most, size_t{8} << 20);
    EXPECT_LT(TextRenderer::cacheSize(), 400u);
    ASSERT_TRUE(kept->texture);
    EXPECT_GT(kept->texture->width(), 0);
    TextRenderer::ClearCache();
    EXPECT_EQ(TextRenderer::cacheBytes(), 0u);
}

TEST(TextRenderer, BestFitShrinksUntilTheTextFits) {
    // The text is too large for 120 x 30 at size 40, so the chosen size must fall below the
    // maximum but not under minSize.
    auto s = Label("解锁物品花费40 金币?", 120, 30);
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 40;
    auto img = TextRenderer::Render(s);
    EXPECT_LT(img->fontSize, 40);
    EXPECT_GE(img->fontSize, 8);
    EXPECT_LE(img->preferredSize.y, 30.0f);
}

TEST(TextRenderer, BestFitShrinksATruncatingLabelRatherThanCuttingItsEnd) {
    auto s = Label("你赢得了 3.名次", 150, 40);
    s.bestFit = true;
    // Truncation could make any size seem to fit by cutting the text, so the search has to judge
    // the whole text before anything is cut.
    s.truncate = true;
    s.minSize = 8;
    s.maxSize = 40;
    auto img = TextRenderer::Render(s);
    EXPECT_EQ(img->lineCount, 1);  // all of it, on one line, smaller
    EXPECT_LT(img->fontSize, 40);
    EXPECT_LE(img->preferredSize.x, 150.0f);
}

TEST(TextRenderer, OutlineWidensTheImageAndEmptyTextDrawsNothing) {
    auto s = Label("A", 0);
    auto plain = TextRenderer::Render(s);
    s.outlineWidth = 2;
    auto outlined = TextRenderer::Render(s);
    // An outline of 2 adds 2 pixels on the left and 2 on the right, hence 4.
    EXPECT_EQ(outlined->size.x, plain->size.x + 4);
    // Empty text still returns an image object; only its texture is null, so that is what a caller
    // must test.
    EXPECT_EQ(TextRenderer::Render(Label("", 100))->texture, nullptr);
}
