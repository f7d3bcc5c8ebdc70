#include "platform/render/PngEncoder.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/render/ImageCodec.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

std::shared_ptr<Texture2D> Noise(int w, int h, TextureFormat f, unsigned seed, int levels) {
    auto t = std::make_shared<Texture2D>(w, h, f);
    std::mt19937 rng(seed);
    const size_t n = static_cast<size_t>(w) * h * t->bytesPerPixel();
    // Few levels make runs for the compressor, many make noise.
    for (size_t i = 0; i < n; ++i) t->bytes()[i] = static_cast<uint8_t>((rng() % levels) * (255 / (levels - 1)));
    t->Apply();
    return t;
}

}  // namespace

// Whatever the level, the file decodes to the very bytes written, rows the
// right way up, alpha kept, for both byte formats.
TEST(PngEncoder, EveryLevelDecodesToTheSameBytes) {
    struct Case {
        int w, h;
        TextureFormat format;
        int levels;
    };
    const Case cases[] = {
        {1, 1, TextureFormat::RGBA32, 256}, {3, 5, TextureFormat::RGB24, 256},   {257, 131, TextureFormat::RGBA32, 256},
        {64, 64, TextureFormat::RGBA32, 2}, {130, 7, TextureFormat::RGB24, 3},   {576, 40, TextureFormat::RGBA32, 4},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        auto picture = Noise(c.w, c.h, c.format, seed++, c.levels);
        for (int level : {PngEncoder::kFastest, PngEncoder::kDefault, 9}) {
            const auto png = PngEncoder::Encode(*picture, level);
            auto back = ImageCodec::Decode(png.data(), png.size(), c.format);
            ASSERT_NE(back, nullptr) << c.w << "x" << c.h << " level " << level;
            ASSERT_EQ(back->width(), c.w);
            ASSERT_EQ(back->height(), c.h);
            const size_t n = static_cast<size_t>(c.w) * c.h * picture->bytesPerPixel();
            EXPECT_TRUE(std::equal(picture->bytes(), picture->bytes() + n, back->bytes()))
                << c.w << "x" << c.h << " level " << level;
        }
    }
    // The bottom row of a texture is the last row of the file: a red bottom
    // row reads back at the bottom.
    Texture2D two(1, 2);
    two.SetPixel(0, 0, Color(1, 0, 0, 1));
    two.SetPixel(0, 1, Color(0, 0, 1, 1));
    const auto png = PngEncoder::Encode(two, PngEncoder::kFastest);
    auto back = ImageCodec::Decode(png.data(), png.size());
    EXPECT_EQ(back->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_TRUE(PngEncoder::Encode(Texture2D(0, 0)).empty());
}
