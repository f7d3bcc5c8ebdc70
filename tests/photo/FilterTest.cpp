// The photo filters: the pixel values the design names, the opaque results
// of grey and sepia, the clamping of the tints, one Apply per filter, and the
// fast byte path of RGBA32 pictures giving exactly the bytes of the plain
// per-pixel path.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>

#include "photo/ColorFilter.h"
#include "photo/GrayScaleFilter.h"
#include "photo/PhotoShootingManager.h"
#include "photo/SepiaFilter.h"
#include "photo/WideVectors.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

// A one-pixel picture that keeps floats as they are, so results are exact.
std::shared_ptr<Texture2D> FloatPixel(Color c) {
    auto t = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBAFloat);
    t->SetPixel(0, 0, c);
    t->Apply();
    return t;
}

struct PixelCase {
    const char* name;
    std::shared_ptr<Filter> filter;
    Color in, out;
};

class FilterPixelTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(FilterPixelTest, GivesTheNamedPixel) {
    const PixelCase& c = GetParam();
    Color got = c.filter->Execute(FloatPixel(c.in))->GetPixel(0, 0);
    EXPECT_NEAR(got.r, c.out.r, 1e-6f);
    EXPECT_NEAR(got.g, c.out.g, 1e-6f);
    EXPECT_NEAR(got.b, c.out.b, 1e-6f);
    EXPECT_EQ(got.a, c.out.a);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterPixelTest,
    ::testing::Values(
        PixelCase{"GreyMean", std::make_shared<GrayScaleFilter>(), {0.3f, 0.6f, 0.9f, 1}, {0.6f, 0.6f, 0.6f, 1}},
        PixelCase{"GreyIsOpaque", std::make_shared<GrayScaleFilter>(), {0.2f, 0.2f, 0.5f, 0}, {0.3f, 0.3f, 0.3f, 1}},
        // Red and green sums 1.351 and 1.203 are capped; blue 0.937 stays.
        PixelCase{"SepiaWhite", std::make_shared<SepiaFilter>(), {1, 1, 1, 1}, {1, 1, 0.937f, 1}},
        PixelCase{"SepiaIsOpaque", std::make_shared<SepiaFilter>(), {0, 0, 0, 0.25f}, {0, 0, 0, 1}},
        PixelCase{"WarmTint", std::make_shared<ColorFilter>(0.07f, -0.07f, -0.08f), {0.95f, 0.5f, 0.2f, 0.8f},
                  {1, 0.43f, 0.12f, 0.8f}},
        PixelCase{"WarmTintClampsAtZero", std::make_shared<ColorFilter>(0.07f, -0.07f, -0.08f),
                  {0.0f, 0.05f, 0.01f, 0.5f}, {0.07f, 0, 0, 0.5f}},
        PixelCase{"BlueTint", std::make_shared<ColorFilter>(0.0f, 0.0f, 0.12f), {0.4f, 0.4f, 0.95f, 1},
                  {0.4f, 0.4f, 1, 1}}),
    [](const ::testing::TestParamInfo<PixelCase>& info) { return std::string(info.param.name); });

// Single precision, in the stated order: the result is the float expression,
// not its double-precision neighbour.
TEST(FilterArithmetic, IsSinglePrecision) {
    const Color in{0.1f, 0.7f, 0.35f, 1};
    Color grey = GrayScaleFilter().Execute(FloatPixel(in))->GetPixel(0, 0);
    const float m = (in.b + in.r + in.g) / 3.0f;
    EXPECT_EQ(grey.r, m);
    Color sepia = SepiaFilter().Execute(FloatPixel(in))->GetPixel(0, 0);
    EXPECT_EQ(sepia.g, 0.349f * in.r + 0.686f * in.g + 0.168f * in.b);
}

// Random bytes through the raw RGBA32 path and through the generic path
// (floats in, floats out, quantised by the texture) must agree byte for byte.
TEST(FilterBytes, FastPathMatchesPerPixelPath) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> byte(0, 255);
    Texture2D source(64, 64, TextureFormat::RGBA32);
    for (Color32& p : std::span(source.Raw32(), 64 * 64))
        p = Color32{static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                    static_cast<uint8_t>(byte(rng))};
    std::shared_ptr<Filter> filters[] = {std::make_shared<ColorFilter>(0.0f, 0.0f, 0.12f),
                                         std::make_shared<GrayScaleFilter>(), std::make_shared<SepiaFilter>(),
                                         std::make_shared<ColorFilter>(0.07f, -0.07f, -0.08f)};
    for (auto& filter : filters) {
        auto fast = filter->Execute(source.Clone());
        Texture2D slow(source);
        std::vector<Color> pixels = slow.GetPixels();
        for (Color& c : pixels) c = filter->Filtered(c);
        slow.SetPixels(pixels);
        ASSERT_EQ(fast->GetPixels32(), slow.GetPixels32());
    }
}

namespace {

// The plain per-pixel definition: bytes to floats as the texture reads
// them, Filtered, quantised as the texture writes them.
std::vector<Color32> PerPixel(const Filter& filter, const Texture2D& source) {
    Texture2D slow(source);
    std::vector<Color> pixels = slow.GetPixels();
    for (Color& c : pixels) c = filter.Filtered(c);
    slow.SetPixels(pixels);
    return slow.GetPixels32();
}

// 256 x 256 pixels: red along x, green along y, blue and alpha given per pixel.
Texture2D Sweep(int (*blue)(int x, int y, int plane), int plane) {
    Texture2D t(256, 256, TextureFormat::RGBA32);
    Color32* p = t.Raw32();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            p[y * 256 + x] = Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                     static_cast<uint8_t>(blue(x, y, plane)),
                                     static_cast<uint8_t>((x * 7 + y * 13 + plane) & 255)};
    t.Apply();
    return t;
}

}  // namespace

// The byte paths of grey and sepia do not run the float arithmetic pixel by
// pixel; they must give its bytes for every one of the 2^24 colours, on each
// vector width the CPU has (the widest, 256 bits, and 128).
TEST(FilterBytes, GreyAndSepiaMatchThePerPixelPathForEveryColour) {
    const GrayScaleFilter grey;
    const SepiaFilter sepia;
    struct Width {
        const char* name;
        bool wide, wide512;
    };
    const Width widths[] = {{"512-bit", true, true}, {"256-bit", true, false}, {"128-bit", false, false}};
    if (!WideVectors::Use512()) std::printf("no AVX-512 here: the 512-bit path is not checked\n");
    for (const Filter* filter : {static_cast<const Filter*>(&grey), static_cast<const Filter*>(&sepia)}) {
        for (int plane = 0; plane < 256; ++plane) {
            const Texture2D source = Sweep([](int, int, int b) { return b; }, plane);
            const std::vector<Color32> expected = PerPixel(*filter, source);
            for (const Width& width : widths) {
                WideVectors::Allow(width.wide);
                WideVectors::Allow512(width.wide512);
                auto fast = filter->Execute(source.Clone());
                ASSERT_EQ(fast->GetPixels32(), expected) << "blue " << plane << ", " << width.name;
            }
        }
    }
    WideVectors::Allow(true);
    WideVectors::Allow512(true);
}

// Tints shift each channel on its own: every byte value of every channel, for
// the game's tints and for offsets that are not a whole number of steps (the
// plain table path) or that clamp at once.
TEST(FilterBytes, TintsMatchThePerPixelPathForEveryByte) {
    const Texture2D source = Sweep([](int x, int y, int) { return (x + y) & 255; }, 0);
    const ColorFilter tints[] = {{0.0f, 0.0f, 0.12f},     {0.07f, -0.07f, -0.08f}, {0.5f / 255, -1.5f / 255, 0.3f},
                                 {1.0f, -1.0f, 0.0f},     {0.0f, 0.0f, 0.0f},      {-0.0001f, 0.00196f, 2.5f / 255}};
    for (const ColorFilter& tint : tints) {
        auto fast = tint.Execute(source.Clone());
        ASSERT_EQ(fast->GetPixels32(), PerPixel(tint, source)) << tint.r << " " << tint.g << " " << tint.b;
    }
}

TEST(FilterBytes, ExecuteRewritesInPlaceAndAppliesOnce) {
    auto picture = std::make_shared<Texture2D>(8, 8, TextureFormat::RGBA32);
    picture->Fill({0.5f, 0.5f, 0.5f, 1});
    picture->Apply();
    const uint64_t before = picture->version();
    auto out = GrayScaleFilter().Execute(picture);
    EXPECT_EQ(out, picture);
    EXPECT_EQ(picture->version(), before + 1);
}

TEST(ApplyFilter, FiltersAnRgbaCopyAndLeavesThePictureAlone) {
    Texture2D photo(4, 2, TextureFormat::RGB24);
    photo.Fill({0.3f, 0.6f, 0.9f, 1});
    photo.Apply();
    const auto bytesBefore = std::vector<uint8_t>(photo.bytes(), photo.bytes() + photo.byteSize());
    auto preview = PhotoShootingManager::ApplyFilter(GrayScaleFilter(), photo);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->format(), TextureFormat::RGBA32);
    EXPECT_EQ(preview->width(), 4);
    EXPECT_EQ(preview->height(), 2);
    const Color32 grey = preview->GetPixels32()[5];
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_EQ(grey.a, 255);
    EXPECT_EQ(std::vector<uint8_t>(photo.bytes(), photo.bytes() + photo.byteSize()), bytesBefore);
}

}  // namespace

// A preview lets its pixels go once drawn and makes the same ones again.
TEST(ApplyFilter, APreviewMakesTheSamePixelsAgain) {
    auto photo = std::make_shared<Texture2D>(5, 3, TextureFormat::RGB24);
    for (size_t i = 0; i < photo->byteSize(); ++i) photo->bytes()[i] = static_cast<uint8_t>(i * 37);
    photo->Apply();
    auto preview = PhotoShootingManager::MakePreview(std::make_shared<SepiaFilter>(), photo);
    const auto before = preview->GetPixels32();
    ASSERT_TRUE(preview->ReleasePixels());
    EXPECT_EQ(preview->GetPixels32(), before);
    EXPECT_FALSE(preview->pixelsReleased());
}
