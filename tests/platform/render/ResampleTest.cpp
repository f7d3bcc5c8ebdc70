#include "platform/render/Resample.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace platform;

namespace {

// A picture with every channel varying (and transparent pixels where it has
// alpha), and the same values stored as floats, which the resampler reads
// through GetPixel: the byte formats' own row readers must give the same
// copy byte for byte.
Texture2D Pattern(int w, int h, TextureFormat format) {
    Texture2D t(w, h, format);
    uint8_t* p = t.bytes();
    for (int i = 0; i < w * h * t.bytesPerPixel(); ++i) p[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    if (format == TextureFormat::RGBA32)
        for (int i = 0; i < w * h; i += 5) p[i * 4 + 3] = 0;
    t.Apply();
    return t;
}

Texture2D AsFloats(const Texture2D& t) {
    Texture2D f(t.width(), t.height(), TextureFormat::RGBAFloat);
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) f.SetPixel(x, y, t.GetPixel(x, y));
    f.Apply();
    return f;
}

}  // namespace

TEST(ResampleTest, BytePicturesResampleAsTheirFloatValuesDo) {
    struct Case {
        TextureFormat format;
        RectInt region;
        int width, height;
        FilterMode filter;
    };
    const Case cases[] = {
        {TextureFormat::RGBA32, {0, 0, 61, 47}, 23, 17, FilterMode::Bilinear},  // shrinking
        {TextureFormat::RGBA32, {5, 3, 30, 20}, 71, 45, FilterMode::Bilinear},  // a part, growing
        {TextureFormat::RGB24, {0, 0, 61, 47}, 14, 25, FilterMode::Bilinear},   // a photo shrunk
        {TextureFormat::RGB24, {7, 9, 40, 30}, 40, 30, FilterMode::Point},      // a part, same size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(c.format) << " to " << c.width << "x"
                                        << c.height);
        const Texture2D bytes = Pattern(61, 47, c.format);
        const Texture2D got = ResampleTexture(bytes, c.region, c.width, c.height, c.filter);
        const Texture2D want = ResampleTexture(AsFloats(bytes), c.region, c.width, c.height, c.filter);
        ASSERT_EQ(got.width(), c.width);
        ASSERT_EQ(got.height(), c.height);
        EXPECT_EQ(std::memcmp(got.bytes(), want.bytes(), static_cast<size_t>(c.width) * c.height * 4), 0);
    }
}
