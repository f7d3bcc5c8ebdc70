// What a label looks like must not depend on how its faces are opened or how
// best fit searches: the sizes and pixels below were recorded from the
// straightforward code (a face opened per pixel size, every size of the
// search laid out in full) and must stay as they are. They hold for the
// machines' WenQuanYi Micro Hei, FreeType and SDL_ttf; a new version of one
// of those may move pixels, and then they are recorded again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/render/TextRenderer.h"

using namespace platform;

namespace {

struct FitCase {
    const char* text;
    float width, height;
    int minSize, maxSize;
    bool wrap, truncate;
    FontStyle style;
    float lineSpacing;
    int outline;
    int size, lines;  // what best fit chose, and the lines it laid out
};

TextSettings FitSettings(const FitCase& c) {
    TextSettings s;
    s.text = c.text;
    s.width = c.width;
    s.height = c.height;
    s.minSize = c.minSize;
    s.maxSize = c.maxSize;
    s.wrap = c.wrap;
    s.truncate = c.truncate;
    s.style = c.style;
    s.lineSpacing = c.lineSpacing;
    s.outlineWidth = c.outline;
    s.bestFit = true;
    s.alignment = TextAnchor::MiddleCenter;
    return s;
}

// FNV-1a over the picture's size and bytes.
uint64_t Fingerprint(const TextImage& img) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i) h = (h ^ ((v >> (8 * i)) & 255)) * 1099511628211ull;
    };
    if (!img.texture) return 0;
    const Texture2D& t = *img.texture;
    mix(t.width());
    mix(t.height());
    const Color32* px = t.Raw32();
    for (int i = 0; i < t.width() * t.height(); ++i)
        mix(px[i].r | px[i].g << 8 | px[i].b << 16 | static_cast<uint64_t>(px[i].a) << 24);
    return h;
}

constexpr FontStyle N = FontStyle::Normal, B = FontStyle::Bold;

// Labels of the game's kinds (buttons, dialog bodies, titles, names, counts),
// also at the pressed-button scale (0.92) and in boxes too small for anything.
const FitCase kFits[] = {
    {"确定", 160, 50, 17, 34, true, true, N, 1, 2, 34, 1},
    {"取消", 147.2f, 46, 16, 31, true, true, N, 1, 2, 31, 1},
    {"你确定要离开吗？你的造型将不会被保存。", 380, 150, 15, 30, true, true, N, 1, 0, 30, 2},
    {"你确定要离开吗？你的造型将不会被保存。", 349.6f, 138, 14, 28, true, true, N, 1, 0, 28, 2},
    {"花费200个金币使用此功能?", 300, 90, 15, 30, true, true, N, 1, 0, 30, 2},
    {"恭喜你获得了500金币！", 400, 60, 13, 26, true, true, B, 1, 0, 26, 1},
    {"Ann", 200, 40, 10, 40, true, true, N, 1, 0, 34, 1},
    {"the quick brown fox jumps over the lazy dog", 220, 100, 10, 40, true, true, N, 1, 0, 28, 3},
    {"supercalifragilistic", 100, 30, 8, 40, true, false, N, 1, 0, 12, 1},
    {"第1名 Ann 1234票", 180, 40, 10, 40, false, true, B, 1, 0, 22, 1},
    {"一\n二三\n四五六", 100, 100, 10, 60, true, true, N, 1.3f, 0, 23, 3},
    {"每日奖励：连续登录七天可以获得神秘大礼包", 260, 0, 10, 36, true, true, N, 1, 0, 36, 3},
    {"金币不足", 20, 12, 10, 40, true, true, N, 1, 0, 10, 1},
    {"解锁物品花费40 金币?", 120, 30, 8, 40, true, true, B, 1, 3, 12, 1},
    {"你赢得了 3.名次", 150, 40, 8, 40, true, true, N, 0.8f, 0, 21, 1},
};

struct LookCase {
    const char* text;
    int size;
    FontStyle style;
    int outline;
    float width;
    uint64_t fingerprint;
};

const LookCase kLooks[] = {
    {"确定", 34, N, 2, 0, 10863537523175216824ull},
    {"确定", 31, N, 2, 0, 4307836048014591668ull},
    {"你确定要离开吗？你的造型将不会被保存。", 22, N, 0, 300, 10522824958768148840ull},
    {"恭喜你获得了500金币！", 26, B, 0, 0, 14899956140482262472ull},
    {"Ann 第1名", 17, B, 3, 0, 9946142661739116478ull},
    {"the quick brown fox", 12, N, 0, 60, 17834702705168018939ull},
    {"确定", 34, N, 0, 0, 14180375703176159439ull},
};

}  // namespace

TEST(TextSizing, BestFitChoosesTheRecordedSizes) {
    TextRenderer::ClearCache();
    for (size_t i = 0; i < std::size(kFits); ++i) {
        const FitCase& c = kFits[i];
        auto img = TextRenderer::Render(FitSettings(c));
        EXPECT_EQ(img->fontSize, c.size) << "case " << i << ": " << c.text;
        EXPECT_EQ(img->lineCount, c.lines) << "case " << i << ": " << c.text;
    }
}

// Boxes from a narrow button to a wide dialog body, from one line's height to
// several: the sizes chosen for each text, a row of widths per height.
TEST(TextSizing, BestFitSweepChoosesTheRecordedSizes) {
    struct Sweep {
        const char* text;
        FontStyle style;
        const char* sizes;
    } sweeps[] = {
        {"你确定要离开吗？你的造型将不会被保存。", N,
         "10 10 10 10 11 13 15 18 "
         "10 11 13 17 17 17 17 18 "
         "10 13 17 17 21 25 27 27 "
         "12 18 21 24 28 28 29 34 "
         "16 22 26 31 31 35 41 42"},
        {"花费200个金币使用此功能?", B,
         "10 10 10 14 17 20 20 20 "
         "11 13 17 17 17 20 23 28 "
         "13 17 20 26 27 27 27 28 "
         "16 21 28 28 32 38 42 42 "
         "20 25 31 38 42 42 44 44"},
        {"the quick brown fox jumps over the lazy dog", N,
         "10 10 10 10 10 12 14 17 "
         "10 11 12 15 17 17 17 17 "
         "10 13 17 17 19 23 27 27 "
         "12 17 21 23 28 28 28 32 "
         "14 21 25 31 31 34 40 42"},
        {"确定", N,
         "20 20 20 20 20 20 20 20 "
         "25 34 34 34 34 34 34 34 "
         "27 44 44 44 44 44 44 44 "
         "42 44 44 44 44 44 44 44 "
         "44 44 44 44 44 44 44 44"},
    };
    const float widths[] = {50, 90, 130, 170, 210, 250, 290, 347.3f};
    const float heights[] = {24, 40, 64, 100, 151.5f};
    TextRenderer::ClearCache();
    for (const Sweep& sw : sweeps) {
        std::string got;
        for (float h : heights)
            for (float w : widths) {
                FitCase c{sw.text, w, h, 10, 44, true, true, sw.style, 1, 0, 0, 0};
                if (!got.empty()) got += ' ';
                got += std::to_string(TextRenderer::Render(FitSettings(c))->fontSize);
            }
        EXPECT_EQ(got, sw.sizes) << sw.text;
    }
}

TEST(TextSizing, LabelsKeepTheirRecordedPixels) {
    TextRenderer::ClearCache();
    // Twice, the second time in the opposite order, so that every label is
    // drawn after faces of other sizes and styles were used.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < std::size(kLooks); ++k) {
            size_t i = pass == 0 ? k : std::size(kLooks) - 1 - k;
            const LookCase& c = kLooks[i];
            TextSettings s;
            s.text = c.text;
            s.fontSize = c.size;
            s.style = c.style;
            s.outlineWidth = c.outline;
            s.outlineColor = {0.4f, 0.1f, 0.3f, 1};
            s.color = {1, 0.9f, 0.2f, 1};
            s.width = c.width;
            s.alignment = TextAnchor::UpperCenter;
            auto img = TextRenderer::Render(s);
            EXPECT_EQ(Fingerprint(*img), c.fingerprint) << "case " << i << " pass " << pass << ": " << c.text;
        }
        TextRenderer::ClearCache();
    }
}
