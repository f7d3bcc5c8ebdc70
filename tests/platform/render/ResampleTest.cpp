#include "platform/render/fastpaths/Resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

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

namespace {

// The resampler as the plain definition reads, one output pixel at a time:
// each axis's source cells weighted by how much of the output cell they
// cover (shrinking) or by distance (growing), horizontal first, summed in
// source order, premultiplied, rounded as Color32::From rounds.
std::vector<std::pair<int, float>> Weights(int srcLen, int dstLen, int i, FilterMode filter) {
    const double s = static_cast<double>(srcLen) / dstLen;
    if (filter == FilterMode::Point) return {{std::min(srcLen - 1, static_cast<int>((i + 0.5) * s)), 1.0f}};
    if (s > 1.0) {
        std::vector<std::pair<int, float>> w;
        const double a = i * s, b = (i + 1) * s;
        for (int k = static_cast<int>(std::floor(a)); k < b && k < srcLen; ++k) {
            const double cover = std::min<double>(b, k + 1) - std::max<double>(a, k);
            if (cover > 1e-9) w.push_back({k, static_cast<float>(cover / s)});
        }
        return w;
    }
    const double c = (i + 0.5) * s - 0.5;
    const int k0 = static_cast<int>(std::floor(c));
    const float f = static_cast<float>(c - k0);
    const int a = std::clamp(k0, 0, srcLen - 1), b = std::clamp(k0 + 1, 0, srcLen - 1);
    if (a == b) return {{a, 1.0f}};
    return {{a, 1.0f - f}, {b, f}};
}

Texture2D PlainResample(const Texture2D& src, const RectInt& r, int width, int height, FilterMode filter) {
    Texture2D out(width, height, TextureFormat::RGBA32);
    auto premultiplied = [&](int x, int y, int k) {
        const Color c = src.GetPixel(r.x + x, r.y + y);
        const float v[4] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        return v[k];
    };
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            float acc[4] = {0, 0, 0, 0};
            for (auto [y, wy] : Weights(r.height, height, j, filter)) {
                float row[4] = {0, 0, 0, 0};
                for (auto [x, wx] : Weights(r.width, width, i, filter))
                    for (int k = 0; k < 4; ++k) row[k] += premultiplied(x, y, k) * wx;
                for (int k = 0; k < 4; ++k) acc[k] += row[k] * wy;
            }
            const float a = acc[3];
            out.Raw32()[static_cast<size_t>(j) * width + i] =
                Color32::From(a > 1e-6f ? Color{acc[0] / a, acc[1] / a, acc[2] / a, a} : Color{0, 0, 0, 0});
        }
    return out;
}

}  // namespace

// The resampler works a row at a time and keeps only the source rows an
// output row needs; at every ratio it must give the plain definition's bytes.
TEST(ResampleTest, RowAtATimeGivesThePlainDefinitionsBytes) {
    struct Case {
        int srcW, srcH, width, height;
        FilterMode filter;
    };
    const Case cases[] = {
        {300, 160, 159, 85, FilterMode::Bilinear},  // the face's ratio, about 1.9
        {61, 90, 7, 9, FilterMode::Bilinear},       // many rows to an output row
        {20, 13, 71, 45, FilterMode::Bilinear},     // growing: rows shared by output rows
        {47, 47, 46, 48, FilterMode::Bilinear},     // nearly the same size, both ways
        {61, 47, 23, 60, FilterMode::Point},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.srcW << "x" << c.srcH << " to " << c.width << "x" << c.height);
        const Texture2D src = Pattern(c.srcW, c.srcH, TextureFormat::RGBA32);
        const RectInt all{0, 0, c.srcW, c.srcH};
        const Texture2D got = ResampleTexture(src, all, c.width, c.height, c.filter);
        const Texture2D want = PlainResample(src, all, c.width, c.height, c.filter);
        EXPECT_EQ(std::memcmp(got.bytes(), want.bytes(), static_cast<size_t>(c.width) * c.height * 4), 0);
    }
}

// A copy made a band of rows at a time (spread over frames) must be the one
// made at once, whatever the bands, growing, shrinking or picking.
TEST(ResampleTest, ACopyMadeInBandsIsTheCopyMadeAtOnce) {
    struct Case {
        int srcW, srcH, width, height;
        FilterMode filter;
    };
    const Case cases[] = {
        {300, 160, 159, 85, FilterMode::Bilinear},  // shrinking: several source rows an output row
        {20, 13, 71, 45, FilterMode::Bilinear},     // growing: source rows shared across bands
        {61, 47, 23, 60, FilterMode::Point},
    };
    for (const Case& c : cases) {
        const Texture2D src = Pattern(c.srcW, c.srcH, TextureFormat::RGBA32);
        const RectInt all{0, 0, c.srcW, c.srcH};
        const Texture2D want = ResampleTexture(src, all, c.width, c.height, c.filter);
        for (int band : {1, 7, c.height}) {
            SCOPED_TRACE(testing::Message() << c.srcW << "x" << c.srcH << " to " << c.width << "x" << c.height
                                            << ", bands of " << band);
            BandedResample banded(all, all, c.width, c.height, c.filter);
            int steps = 0;
            while (!banded.Continue(src, band)) ++steps;
            EXPECT_EQ(steps, (c.height + band - 1) / band - 1);
            const Texture2D got = banded.Take();
            EXPECT_EQ(std::memcmp(got.bytes(), want.bytes(), static_cast<size_t>(c.width) * c.height * 4), 0);
        }
    }
}
