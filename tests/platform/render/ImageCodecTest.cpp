/*
 * Rasterises one small SVG held in a string to several sizes and reads single pixels back to show
 * that shapes, colours and proportions survive. Raster feeds that string to the codec with a
 * wanted width and height, where 0 leaves that side to be worked out. The last case feeds in
 * markup that is no SVG and wants a null texture.
 */
#include "platform/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {
// Left half red, right half blue; the top quarter of the right half green.
const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect x="0" y="0" width="20" height="20" fill="#FF0000"/>)"
    R"(<rect x="20" y="0" width="20" height="20" fill="#0000FF"/>)"
    R"(<rect x="20" y="0" width="20" height="5" fill="#00FF00"/></svg>)";

std::shared_ptr<Texture2D> Raster(int w, int h) {
    return ImageCodec::RasterizeSVG(reinterpret_cast<const uint8_t*>(kSvg.data()), kSvg.size(), w, h);
}
}  // namespace

TEST(ImageCodec, SvgIsRasterisedAtTheRequestedSizes) {
    // One zero keeps the 2:1 shape: width 100 alone gives height 50, height 10 alone gives width
    // 20.
    struct Case {
        int w, h, outW, outH;
    } cases[] = {{0, 0, 40, 20}, {80, 40, 80, 40}, {10, 5, 10, 5}, {100, 0, 100, 50}, {0, 10, 20, 10}};
    for (auto c : cases) {
        auto t = Raster(c.w, c.h);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(t->height(), c.outH) << c.w << "x" << c.h;
        // Bottom-up rows: the green strip is at the top of the right half.
        int W = t->width(), H = t->height();
        EXPECT_EQ(t->GetPixel(W / 4, H / 2), Color(1, 0, 0, 1));
        EXPECT_EQ(t->GetPixel(3 * W / 4, H / 4), Color(0, 0, 1, 1));
        // Only the topmost row is sure to be green at every size: at 10 x 5 the strip is just 1.25
        // pixels tall.
        EXPECT_EQ(t->GetPixel(3 * W / 4, H - 1), Color(0, 1, 0, 1));
    }
}

TEST(ImageCodec, SvgStretchesToABoxOfAnotherAspect) {
    auto t = Raster(40, 40);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 40);
    EXPECT_EQ(t->height(), 40);
    EXPECT_EQ(t->GetPixel(5, 5), Color(1, 0, 0, 1));
    EXPECT_EQ(t->GetPixel(35, 35), Color(0, 1, 0, 1));  // strip now 10 px tall
    EXPECT_EQ(t->GetPixel(35, 28), Color(0, 0, 1, 1));
    // The natural size comes from the SVG itself, so the stretched raster leaves it at 40 x 20.
    auto [w, h] = ImageCodec::SvgNaturalSize(reinterpret_cast<const uint8_t*>(kSvg.data()), kSvg.size());
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
}

TEST(ImageCodec, BrokenSvgGivesNothing) {
    std::string bad = "<html>not a picture</html>";
    EXPECT_EQ(ImageCodec::RasterizeSVG(reinterpret_cast<const uint8_t*>(bad.data()), bad.size(), 10, 10), nullptr);
}
