// Translucent fills on the headless screen are blended by the backend's own
// loop (RenderSettings::ownScreenFills) instead of SDL's per-pixel one. Every
// case fills the same fixture both ways and wants the same bytes, alpha
// included: every channel value under the fill, widths that leave a
// remainder after the four-pixel steps, clipped and off-screen rectangles.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "RenderFixture.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/fastpaths/SurfaceBlend.h"

using namespace platform;
using namespace rendertest;

namespace {

// 256 x 256 opaque pixels with every red and green value, over a screen
// cleared to a translucent colour (so the screen's alpha is not all 255).
void DrawFixture(RenderBackend& b) {
    static const auto pattern = [] {
        auto t = std::make_shared<Texture2D>(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                t->SetPixel(x, y, Color(x / 255.0f, y / 255.0f, ((x * 7 + y * 3) & 255) / 255.0f, 1));
        t->Apply();
        return t;
    }();
    b.SetClip(std::nullopt);
    b.Clear({0.4f, 0.1f, 0.9f, 0.3f});
    b.DrawTexture(*pattern, {100, 300, 256, 256});
}

struct FillCase {
    Rect rect;
    Color color;
    std::optional<Rect> clip;
};

std::shared_ptr<Texture2D> Filled(RenderBackend& b, const FillCase& f, bool own) {
    b.settings.ownScreenFills = own;
    DrawFixture(b);
    b.SetClip(f.clip);
    b.stats.Reset();
    b.FillRect(f.rect, f.color);
    EXPECT_EQ(b.stats.ownBlendFills, own && f.color.a < 1 ? 1 : 0);
    b.SetClip(std::nullopt);
    return b.Capture();
}

}  // namespace

using BlendFillTest = RenderTest;

TEST_F(BlendFillTest, OwnBlendedFillsGiveSdlsBytes) {
    const FillCase cases[] = {
        {{0, 0, 576, 1024}, {0, 0, 0, 0.6f}, std::nullopt},           // the pop-ups' dim
        {{90, 290, 277, 271}, {1, 0.5f, 0.25f, 0.5f}, std::nullopt},  // odd width: a scalar tail
        {{101, 301, 3, 250}, {0.2f, 0.7f, 0.9f, 0.01f}, std::nullopt}, // narrower than one step
        {{50, 250, 400, 400}, {1, 1, 1, 0.999f}, Rect{120, 320, 133, 97}},
        {{-40, -40, 700, 500}, {0.1f, 0.9f, 0.3f, 0.25f}, std::nullopt},  // over the edges
        {{0, 0, 576, 1024}, {0.5f, 0.5f, 0.5f, 0.75f}, Rect{700, 0, 10, 10}},  // clipped away
    };
    for (const FillCase& f : cases) {
        auto mine = Filled(*backend, f, true);
        auto sdls = Filled(*backend, f, false);
        ASSERT_EQ(mine->width(), sdls->width());
        EXPECT_EQ(std::memcmp(mine->bytes(), sdls->bytes(), static_cast<size_t>(mine->width()) * mine->height() * 4), 0)
            << "fill at " << f.rect.x << ", " << f.rect.y << " alpha " << f.color.a;
    }
}

TEST_F(BlendFillTest, EveryChannelValueAndAlphaMatchesSdlsArithmetic) {
    // The loop itself, against SDL's formula written out, for all 256 x 256
    // pairs of a channel value and a fill alpha.
    for (int a = 0; a < 256; ++a) {
        uint8_t row[256 * 4];
        for (int v = 0; v < 256; ++v) std::memset(row + v * 4, v, 4);
        BlendFillArgb8888(row, sizeof row, 256, 1, 200, 13, 255, static_cast<uint8_t>(a));
        for (int v = 0; v < 256; ++v) {
            const unsigned inva = 255u - a;
            const unsigned want[4] = {inva * v / 255 + 255u * a / 255, inva * v / 255 + 13u * a / 255,
                                      inva * v / 255 + 200u * a / 255, inva * v / 255 + static_cast<unsigned>(a)};
            for (int ch = 0; ch < 4; ++ch) ASSERT_EQ(row[v * 4 + ch], want[ch]) << "alpha " << a << " value " << v;
        }
    }
}

TEST_F(BlendFillTest, FillsIntoAnOffScreenTargetStayWithSdl) {
    RenderTexture target(64, 64);
    ASSERT_TRUE(backend->SetTarget(&target));
    backend->Clear(Color::white());
    backend->stats.Reset();
    backend->FillRect({0, 0, 64, 64}, {0, 0, 0, 0.5f});
    EXPECT_EQ(backend->stats.fills, 1);
    EXPECT_EQ(backend->stats.ownBlendFills, 0);
    EXPECT_COLOR_NEAR(ScreenPixel(10, 10), Color(0.5f, 0.5f, 0.5f));
    backend->SetTarget(nullptr);
}
