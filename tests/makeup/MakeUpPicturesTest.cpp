/*
 * Tests how make-up pictures are put together: a stamp blended onto a copy of a base at the spot a
 * mask marks, and lipstick or eye shadow colour laid over a pattern. The fixture builds tiny
 * textures whose pixel values can be worked out by hand, so the first tests compare single pixels
 * with written numbers. The last test uses larger pseudo-random textures and compares whole
 * pictures with a slow reference computed one pixel at a time. Pixels are addressed throughout by
 * the flat index x + y * width, and the placement cases depend on that.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "makeup/MakeUpPictures.h"
#include "platform/core/Debug.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class MakeUpPicturesTest : public testsupport::WorldTest {
protected:
    // A base whose pixel i has red i (so every pixel is told apart), opaque.
    static Texture2D Base(int w, int h) {
        // Red wraps at 256 from pixel 26 on, yet the values stay distinct for the first 128
        // pixels, as 10 * i repeats modulo 256 only after 128 steps. A larger base would hold
        // look-alike pixels.
        Texture2D t(w, h);
        for (int i = 0; i < w * h; ++i) t.Raw32()[i] = {static_cast<uint8_t>(10 * i), 20, 30, 255};
        return t;
    }
    static Texture2D Plain(int w, int h, Color32 c) {
        Texture2D t(w, h);
        for (int i = 0; i < w * h; ++i) t.Raw32()[i] = c;
        return t;
    }
    // An opaque mask with one fully transparent pixel (or none).
    static Texture2D MaskWithAnchor(int w, int h, int anchor) {
        Texture2D m = Plain(w, h, {255, 255, 255, 255});
        // A negative anchor leaves the mask wholly opaque, which is how the tests ask for a mask
        // with no place for the stamp.
        if (anchor >= 0) m.Raw32()[anchor] = {0, 0, 0, 0};
        return m;
    }
    static bool SamePixels(const Texture2D& a, const Texture2D& b) {
        // The sizes are compared first so that memcmp reads within both buffers. The length counts
        // 4 bytes a pixel, so both textures must be in a 32-bit format.
        return a.width() == b.width() && a.height() == b.height() &&
               std::memcmp(a.Raw32(), b.Raw32(), static_cast<size_t>(a.width()) * a.height() * 4) == 0;
    }
};

TEST_F(MakeUpPicturesTest, AnOpaqueStampReplacesExactlyItsPixelsFromTheAnchor) {
    const Texture2D base = Base(4, 4);
    const Color32 ink{200, 100, 50, 255};
    auto out = MakeUpPictures::combineTex(base, Plain(2, 2, ink), MaskWithAnchor(4, 4, 5));
    for (int i = 0; i < 16; ++i) {
        // A 2x2 stamp at anchor 5 in a 4-wide base covers 5 + x + 4 * y, which gives 5, 6, 9 and
        // 10.
        const bool stamped = i == 5 || i == 6 || i == 9 || i == 10;
        EXPECT_EQ(out->Raw32()[i], stamped ? ink : base.Raw32()[i]) << "pixel " << i;
    }
    EXPECT_EQ(out->format(), TextureFormat::RGBA32);
    // This compares the buffer addresses, not the pixels.
    EXPECT_NE(out->Raw32(), base.Raw32()) << "a new texture, the base untouched";
}

TEST_F(MakeUpPicturesTest, AHalfTransparentStampAveragesWithTheBaseAndIsOpaque) {
    Texture2D base = Plain(4, 4, {100, 0, 255, 128});
    auto out = MakeUpPictures::combineTex(base, Plain(2, 2, {200, 255, 0, 128}), MaskWithAnchor(4, 4, 5));
    // 128/255 of the stamp: 200·a + 100·(1 − a) and so on, rounded; alpha 1.
    const float a = 128 / 255.0f;
    // Takes channels from 0 to 1 and rounds to the nearest byte. Red is 200 * 128/255 + 100 *
    // 127/255 = 150.2, so 150; truncating instead would change other results.
    auto mix = [a](float s, float d) { return static_cast<uint8_t>(std::lround((s * a + d * (1 - a)) * 255)); };
    const Color32 expected{mix(200 / 255.0f, 100 / 255.0f), mix(1, 0), mix(0, 1), 255};
    EXPECT_EQ(out->Raw32()[5], expected);
    EXPECT_EQ(out->Raw32()[10], expected);
    // Pixel 4 lies just left of the anchor, so it must keep even the base's alpha of 128, while
    // stamped pixels become opaque.
    EXPECT_EQ(out->Raw32()[4], base.Raw32()[4]);
    EXPECT_EQ(expected.r, 150);
}

TEST_F(MakeUpPicturesTest, AStampAtTheEndOfARowWrapsIntoTheNextRow) {
    const Texture2D base = Base(4, 4);
    const Color32 ink{1, 2, 3, 255};
    // Anchor at index 3 (last column of row 0): the second column lands on index 4.
    auto out = MakeUpPictures::combineTex(base, Plain(2, 2, ink), MaskWithAnchor(4, 4, 3));
    // The second stamp row starts at 3 + 4 = 7 and wraps to 8 in the same way.
    for (int i : {3, 4, 7, 8}) EXPECT_EQ(out->Raw32()[i], ink) << i;
    for (int i : {0, 1, 2, 5, 6, 9, 11, 15}) EXPECT_EQ(out->Raw32()[i], base.Raw32()[i]) << i;
}

TEST_F(MakeUpPicturesTest, TheAnchorIsTheFirstFullyTransparentPixelBottomRowFirst) {
    Texture2D mask = MaskWithAnchor(4, 4, 9);
    mask.Raw32()[2].a = 1;   // almost transparent is not transparent
    mask.Raw32()[13].a = 0;  // a later one does not count
    EXPECT_EQ(MakeUpPictures::AnchorOf(mask), 9u);
    EXPECT_EQ(MakeUpPictures::AnchorOf(MaskWithAnchor(4, 4, -1)), std::nullopt);
}

// Broken scene data: nothing is written outside the copy and the base shows unchanged.
struct BrokenCase {
    const char* what;
    // An anchor of -1 stands for a mask without a transparent pixel.
    int anchor, stampW, stampH;
};
class BrokenStampTest : public MakeUpPicturesTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenStampTest, LeavesTheBaseUnchangedAndLogsTheSceneError) {
    const BrokenCase c = GetParam();
    const Texture2D base = Base(4, 4);
    auto out = MakeUpPictures::combineTex(base, Plain(c.stampW, c.stampH, {9, 9, 9, 255}),
                                          MaskWithAnchor(4, 4, c.anchor));
    // The stamp is refused as a whole: with anchor 11, three of its four pixels would fit, and
    // still none may be drawn.
    EXPECT_TRUE(SamePixels(*out, base)) << c.what;
    EXPECT_TRUE(Debug::Contains("The make-up stamp cannot be placed")) << c.what;
}

// The highest index a stamp needs is anchor + (w - 1) + (h - 1) * 4, and 15 is the last one there
// is. The three cases with an anchor need 11 + 1 + 4 = 16, 8 + 0 + 8 = 16 and 0 + 19 = 19.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenStampTest,
                         ::testing::Values(BrokenCase{"mask without a transparent pixel", -1, 2, 2},
                                           BrokenCase{"last pixel one beyond the end", 11, 2, 2},
                                           BrokenCase{"taller than the rows above the anchor", 8, 1, 3},
                                           BrokenCase{"wider than the whole texture", 0, 20, 1}));

TEST_F(MakeUpPicturesTest, AStampEndingOnTheLastPixelStillFits) {
    const Texture2D base = Base(4, 4);
    // The boundary from the inside: 10 + 1 + 4 = 15, exactly the last pixel.
    auto out = MakeUpPictures::combineTex(base, Plain(2, 2, {9, 9, 9, 255}), MaskWithAnchor(4, 4, 10));
    EXPECT_EQ(out->Raw32()[15], (Color32{9, 9, 9, 255}));
    EXPECT_FALSE(Debug::Contains("cannot be placed"));
}

// Lipstick toning of one pixel p for the colour c = (0.8, 0.2, 0.4).
TEST_F(MakeUpPicturesTest, LipstickToning) {
    const Color c{0.8f, 0.2f, 0.4f, 1};
    // White: L = 1.35, so c moves 35 % of the way to white.
    Color white = MakeUpPictures::LipstickPixel({1, 1, 1, 0.5f}, c);
    EXPECT_FLOAT_EQ(MakeUpPictures::LipstickLightness({1, 1, 1, 1}), 1.35f);
    EXPECT_NEAR(white.r, 0.8f + 0.2f * 0.35f, 1e-5f);
    EXPECT_NEAR(white.g, 0.2f + 0.8f * 0.35f, 1e-5f);
    EXPECT_NEAR(white.b, 0.4f + 0.6f * 0.35f, 1e-5f);
    EXPECT_EQ(white.a, 0.5f) << "the pattern's own alpha";
    // Black: black, with the pixel's alpha.
    EXPECT_EQ(MakeUpPictures::LipstickPixel({0, 0, 0, 0.25f}, c), (Color{0, 0, 0, 0.25f}));
    // L exactly 1 gives c itself.
    const float g = 1.0f / 1.35f;
    Color one = MakeUpPictures::LipstickPixel({g, g, g, 1}, c);
    // 1/1.35 is not exact in float, so the lightness may land on a neighbour of 1; the exact
    // comparison holds only when it does not.
    if (MakeUpPictures::LipstickLightness({g, g, g, 1}) == 1.0f) {
        EXPECT_EQ(one, c);
    }
    // The sum's precision: red and green in float, blue added in double, then rounded.
    const Color p{0.3f, 0.6f, 0.9f, 1};
    // The float sum is kept in a variable of its own so it is rounded to single precision before
    // blue is added in double. Merging the two lines could change the last bit, and the comparison
    // below is exact.
    const float rg = 0.2126f * p.r + 0.7152f * p.g;
    const float expected = static_cast<float>(static_cast<double>(rg) + 0.0722 * static_cast<double>(p.b)) * 1.35f;
    EXPECT_EQ(MakeUpPictures::LipstickLightness(p), expected);
    // Below 1: c scaled by L.
    const Color dark = MakeUpPictures::LipstickPixel({0.5f, 0.5f, 0.5f, 1}, c);
    // For this grey, L is 0.5 * 1.35 = 0.675, so red becomes 0.54 and blue 0.27.
    const float l = MakeUpPictures::LipstickLightness({0.5f, 0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(dark.r, 0.8f * l);
    EXPECT_FLOAT_EQ(dark.b, 0.4f * l);
}

TEST_F(MakeUpPicturesTest, LipstickGrey189IsTheColourItselfOnTheRealPattern) {
    // The shading's middle grey brightens to L = 1 (docs/chick.md): the colour as it is.
    const Color grey = Color32{189, 189, 189, 255}.ToColor();
    const Color c = Color32{215, 38, 61, 255}.ToColor();
    const Color32 out = Color32::From(MakeUpPictures::LipstickPixel(grey, c));
    // 189/255 * 1.35 is about 1.0006, a hair above 1, so the colour moves very slightly towards
    // white; the tolerance of one step covers the rounding.
    EXPECT_NEAR(out.r, 215, 1);
    EXPECT_NEAR(out.g, 38, 1);
    EXPECT_NEAR(out.b, 61, 1);
}

TEST_F(MakeUpPicturesTest, EyeShadowPictureTakesTheColourAndKeepsTheShape) {
    Texture2D pattern = Plain(3, 1, {255, 255, 255, 0});
    pattern.Raw32()[1].a = 242;
    pattern.Raw32()[2].a = 17;
    Texture2D out;
    MakeUpPictures::WriteEyeShadowPicture(pattern, Color32{255, 111, 184, 255}.ToColor(), out);
    ASSERT_EQ(out.width(), 3);
    // Even a fully transparent pixel must carry the colour; only its alpha comes from the pattern.
    EXPECT_EQ(out.Raw32()[0], (Color32{255, 111, 184, 0}));
    EXPECT_EQ(out.Raw32()[1], (Color32{255, 111, 184, 242}));
    EXPECT_EQ(out.Raw32()[2], (Color32{255, 111, 184, 17}));
}

TEST_F(MakeUpPicturesTest, LipstickPictureHasThePatternsSizeAndAlpha) {
    Texture2D pattern = Plain(3, 2, {189, 189, 189, 200});
    auto out = MakeUpPictures::LipstickPicture(pattern, {1, 0, 0, 1});
    ASSERT_EQ(out->width(), 3);
    ASSERT_EQ(out->height(), 2);
    EXPECT_EQ(out->Raw32()[4].a, 200);
    EXPECT_EQ(out->Raw32()[4].g, 0);
}

// The plain definitions, one pixel at a time in floats, as the pictures were
// first made: the fast paths must give their bytes.
Color32 PlainBlend(Color32 d, Color32 s) {
    const Color src = s.ToColor(), dst = d.ToColor();
    const float a = src.a, keep = 1.0f - a;
    const Color out{src.r * a + dst.r * keep, src.g * a + dst.g * keep, src.b * a + dst.b * keep, 1.0f};
    // The result goes through SetPixel so that the texture's own conversion from float to byte
    // decides the rounding.
    Texture2D one(1, 1);
    one.SetPixel(0, 0, out);
    return one.Raw32()[0];
}

Texture2D Noise(int w, int h, uint32_t seed, bool grey) {
    Texture2D t(w, h);
    for (int i = 0; i < w * h; ++i) {
        // A fixed recurrence that wraps at 32 bits, so a given seed yields the same picture on
        // every run.
        seed = seed * 1664525u + 1013904223u;
        const auto r = static_cast<uint8_t>(seed >> 24), g = static_cast<uint8_t>(seed >> 16);
        const auto b = static_cast<uint8_t>(seed >> 8);
        // Alpha: every value, with runs of the two ends as in real stamps.
        const int run = (i / 5) % 3;
        // Runs are five pixels long: 0 to 4 transparent, 5 to 9 opaque, 10 to 14 with alphas 70,
        // 77 and so on, then again from transparent.
        const auto a = static_cast<uint8_t>(run == 0 ? 0 : run == 1 ? 255 : (i * 7) % 256);
        t.Raw32()[i] = grey ? Color32{r, r, r, a} : Color32{r, g, b, a};
    }
    return t;
}

TEST_F(MakeUpPicturesTest, StampsAndLipstickGiveThePlainPerPixelBytes) {
    struct Case {
        int baseW, baseH, stampW, stampH, anchor;
        bool greyPattern;
    };
    // The cases differ in placement: well inside, as wide as the base, wrapping over the row end
    // (column 12 + 30 > 33), and ending on the last pixel (187 + 4 + 4 * 16 = 255).
    const Case cases[] = {{64, 64, 17, 9, 130, true}, {40, 30, 40, 12, 0, false}, {33, 20, 30, 7, 45, true},
                          {16, 16, 5, 5, 16 * 11 + 11, false}};
    uint32_t seed = 7;
    for (const Case& c : cases) {
        const Texture2D base = Noise(c.baseW, c.baseH, seed++, false);
        const Texture2D stamp = Noise(c.stampW, c.stampH, seed++, false);
        Texture2D mask = Plain(c.baseW, c.baseH, {255, 255, 255, 255});
        // After the anchor every third pixel gets an alpha from 1 to 254, never 0, so the anchor
        // stays the sole fully transparent pixel among many partly transparent ones.
        for (int i = c.anchor; i < c.baseW * c.baseH; i += 3) mask.Raw32()[i].a = (i == c.anchor) ? 0 : 1 + i % 254;
        ASSERT_EQ(MakeUpPictures::AnchorOf(mask), static_cast<size_t>(c.anchor));

        auto out = MakeUpPictures::combineTex(base, stamp, mask);
        Texture2D expected(base);
        for (int y = 0; y < c.stampH; ++y)
            for (int x = 0; x < c.stampW; ++x) {
                // The same flat index as the stamp placement, wrap included. No stamp is wider
                // than its base, so each pixel is blended once.
                Color32& d = expected.Raw32()[c.anchor + x + y * c.baseW];
                d = PlainBlend(d, stamp.Raw32()[x + y * c.stampW]);
            }
        EXPECT_TRUE(SamePixels(*out, expected)) << c.baseW << "x" << c.baseH;

        // Grey shading and coloured pixels alike.
        const Texture2D pattern = Noise(c.stampW, c.stampH, seed++, c.greyPattern);
        const Color colour{0.843f, 0.149f, 0.239f, 1};
        auto lips = MakeUpPictures::LipstickPicture(pattern, colour);
        Texture2D plainLips(c.stampW, c.stampH);
        for (int i = 0; i < c.stampW * c.stampH; ++i)
            plainLips.SetPixel(i % c.stampW, i / c.stampW, MakeUpPictures::LipstickPixel(pattern.Raw32()[i].ToColor(), colour));
        EXPECT_TRUE(SamePixels(*lips, plainLips)) << c.stampW << "x" << c.stampH;
    }
}

}  // namespace
