/*
 * Pins down how Texture2D stores, converts and hands out pixels: row order, rounding to bytes,
 * wrapping of coordinates, block writes, upload tracking and PNG coding. Most tests write through
 * SetPixel and compare with GetPixel or with the raw bytes, so both views of the same storage must
 * agree.
 */
#include "platform/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "platform/render/ImageCodec.h"

using namespace platform;

TEST(Texture2D, RowZeroIsTheBottomRowAndIndicesRunLeftToRightThenUp) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, {1, 0, 0, 1});  // bottom left
    t.SetPixel(2, 0, {0, 1, 0, 1});  // bottom right
    t.SetPixel(0, 1, {0, 0, 1, 1});  // top left
    auto px = t.GetPixels();
    ASSERT_EQ(px.size(), 6u);
    EXPECT_EQ(px[0], Color(1, 0, 0, 1));
    EXPECT_EQ(px[2], Color(0, 1, 0, 1));
    EXPECT_EQ(px[3], Color(0, 0, 1, 1));
    // The index is y * width + x, so (0, 1) in a texture 3 wide is entry 3, in the raw data as
    // well.
    EXPECT_EQ(t.Raw32()[3], (Color32{0, 0, 255, 255}));
}

TEST(Texture2D, QuantisesByRoundingAndClamping) {
    struct Case {
        float in;
        // The value times 255, rounded to nearest: 0.5 gives 127.5 and so 128, 0.998 gives 254.49
        // and so 254. Reading returns the stored byte over 255, so 0.5 comes back as about 0.502.
        uint8_t out;
    } cases[] = {{0.0f, 0}, {0.2f, 51}, {0.5f, 128}, {0.998f, 254}, {1.0f, 255}, {1.3f, 255}, {-0.2f, 0}};
    Texture2D t(1, 1);
    for (auto c : cases) {
        t.SetPixel(0, 0, {c.in, c.in, c.in, c.in});
        EXPECT_EQ(t.Raw32()[0].r, c.out) << c.in;
        EXPECT_EQ(t.Raw32()[0].a, c.out) << c.in;
        EXPECT_FLOAT_EQ(t.GetPixel(0, 0).g, c.out / 255.0f);
    }
}

TEST(Texture2D, Rgb24ReadsOpaqueAndFloatKeepsExactValues) {
    Texture2D rgb(2, 2, TextureFormat::RGB24);
    rgb.SetPixel(1, 1, {0.2f, 0.4f, 0.6f, 0.1f});
    // Four pixels of three bytes. The alpha of 0.1 has nowhere to go, so it reads back as 1.
    EXPECT_EQ(rgb.byteSize(), 12u);
    EXPECT_FLOAT_EQ(rgb.GetPixel(1, 1).a, 1.0f);
    EXPECT_FLOAT_EQ(rgb.GetPixel(1, 1).b, 153 / 255.0f);
    Texture2D f(1, 1, TextureFormat::RGBAFloat);
    f.SetPixel(0, 0, {0.123f, 1.5f, -1, 0.3f});
    EXPECT_EQ(f.GetPixel(0, 0), Color(0.123f, 1.5f, -1, 0.3f));
}

TEST(Texture2D, OutOfRangeReadsFollowTheWrapModeAndWritesAreIgnored) {
    Texture2D t(2, 1);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    t.SetPixel(1, 0, {0, 1, 0, 1});
    // If this write were clamped or wrapped instead of ignored, it would land on x = 1 and turn
    // the green checked below blue.
    t.SetPixel(5, 0, {0, 0, 1, 1});
    EXPECT_EQ(t.GetPixel(-3, 0), Color(1, 0, 0, 1));  // clamped
    EXPECT_EQ(t.GetPixel(9, 4), Color(0, 1, 0, 1));
    t.wrapMode = TextureWrapMode::Repeat;
    // With width 2, x = 3 wraps to 1 and x = -2 wraps to 0.
    EXPECT_EQ(t.GetPixel(3, 0), Color(0, 1, 0, 1));
    EXPECT_EQ(t.GetPixel(-2, 0), Color(1, 0, 0, 1));
}

TEST(Texture2D, SetPixelsRefusesAWrongCountAndBlocksLandInPlace) {
    Texture2D t(4, 4);
    EXPECT_FALSE(t.SetPixels(std::vector<Color>(15)));
    std::vector<Color> block(4, Color(1, 1, 1, 1));
    ASSERT_TRUE(t.SetPixels(1, 2, 2, 2, block));
    auto px = t.GetPixels();
    for (int i = 0; i < 16; ++i) {
        // The block starts at (1, 2): row 2 begins at index 8 and gives 9 and 10, row 3 begins at
        // 12 and gives 13 and 14. The rest keeps the zero alpha of a new texture.
        bool inBlock = (i == 9 || i == 10 || i == 13 || i == 14);
        EXPECT_EQ(px[i].a, inBlock ? 1.0f : 0.0f) << i;
    }
    EXPECT_FALSE(t.SetPixels(3, 3, 2, 2, block));  // would leave the texture
}

TEST(Texture2D, ApplyUploadsOnlyWhatChangedUnlessRawAccessWasUsed) {
    Texture2D t(8, 8);
    // Taking the area also empties it, which removes what creating the texture left pending.
    t.TakeUploadArea();
    t.SetPixel(3, 4, Color::white());
    t.SetPixel(5, 6, Color::white());
    auto v = t.version();
    t.Apply();
    EXPECT_GT(t.version(), v);
    // The smallest rectangle around both pixels: x 3 to 5 and y 4 to 6.
    EXPECT_EQ(t.TakeUploadArea(), (RectInt{3, 4, 3, 3}));
    // Writes through the raw pointer cannot be tracked, so the next Apply has to take the whole
    // texture.
    t.Raw32()[0] = {1, 2, 3, 4};
    t.Apply();
    EXPECT_EQ(t.TakeUploadArea(), (RectInt{0, 0, 8, 8}));
    t.Apply(2, 2, 1, 1);
    EXPECT_EQ(t.TakeUploadArea(), (RectInt{2, 2, 1, 1}));
}

TEST(Texture2D, PngRoundTripKeepsPixelsAndStoresTheTopRowFirst) {
    // Alpha runs from 1/6 to 1 and differs in each of the six pixels, so swapped rows or columns
    // would show.
    Texture2D t(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) t.SetPixel(x, y, {x / 2.0f, y * 1.0f, 0.25f, (1 + x + 3 * y) / 6.0f});
    auto png = t.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    // Starts at another size on purpose, since LoadImage must resize the texture to the picture.
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixels32(), t.GetPixels32());

    // The file's first row is our top row (y = 1).
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(s, nullptr);
    // Converted so that the bytes lie in r, g, b, a order whatever format the loader chose; p[1]
    // and p[3] depend on it.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    auto* p = static_cast<uint8_t*>(c->pixels);
    EXPECT_EQ(p[1], 255);  // green of (0, 1)
    EXPECT_EQ(p[3], t.Raw32()[3].a);
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
}

TEST(Texture2D, CloneIsIndependent) {
    Texture2D t(2, 2);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    auto c = t.Clone();
    c->SetPixel(0, 0, {0, 1, 0, 1});
    EXPECT_EQ(t.GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_NE(c->uniqueId(), t.uniqueId());
}

TEST(Texture2D, LoadImageRefusesGarbage) {
    Texture2D t(2, 2);
    std::vector<uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(t.LoadImage(junk));
    // A failed load must leave the texture at its old size.
    EXPECT_EQ(t.width(), 2);
}
