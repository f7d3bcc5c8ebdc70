// A blended picture with a large opaque middle is drawn as a plain copy of
// that middle and blended strips around it (RenderBackend::copyOpaqueCores).
// Every case draws the same pictures with it on and off over a patterned
// background and wants the same bytes: drawn whole, clipped, over the
// screen's edges, through a part of the picture, and from a resampled copy.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "RenderFixture.h"

using namespace platform;
using namespace rendertest;

namespace {

// A panel: opaque with varied colours, rounded translucent corners, a soft
// one-pixel rim and a transparent notch at the top.
std::shared_ptr<Texture2D> Panel(int w, int h) {
    auto t = std::make_shared<Texture2D>(w, h);
    const float r = 18;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cx = std::clamp(static_cast<float>(x), r, w - 1 - r), cy = std::clamp(static_cast<float>(y), r, h - 1 - r);
            const float d = std::hypot(x - cx, y - cy);
            float a = d > r ? 0 : d > r - 2 ? 0.5f : 1;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) a = std::min(a, 0.3f);
            if (y > h - 12 && std::abs(x - w / 3) < 9) a = 0;
            t->SetPixel(x, y, Color(x % 11 / 10.0f, y % 13 / 12.0f, (x + y) % 3 / 2.0f, a));
        }
    t->Apply();
    return t;
}

std::vector<uint8_t> Screen() {
    auto shot = RenderBackend::Current()->Capture();
    return {shot->bytes(), shot->bytes() + static_cast<size_t>(shot->width()) * shot->height() * 4};
}

}  // namespace

using OpaqueCoreTest = RenderTest;

TEST_F(OpaqueCoreTest, APanelDrawsTheSameBytesWithItsMiddleCopied) {
    struct Case {
        const char* what;
        Rect dst, uv;
        std::optional<Rect> clip;
        int coreCopies;
    };
    const Case cases[] = {
        {"whole", {40, 100, 300, 420}, {0, 0, 1, 1}, std::nullopt, 1},
        {"clipped through its middle", {40, 100, 300, 420}, {0, 0, 1, 1}, Rect{90, 130, 101, 77}, 1},
        {"over the left and top edges", {-90, 780, 300, 420}, {0, 0, 1, 1}, std::nullopt, 1},
        {"its left half", {100, 100, 150, 420}, {0, 0, 0.5f, 1}, std::nullopt, 1},
        {"its rounded corner only", {100, 100, 12, 12}, {0, 0, 12.0f / 300, 12.0f / 420}, std::nullopt, 0},
    };
    auto panel = Panel(300, 420);
    auto back = Solid(8, 8, {0.2f, 0.5f, 0.7f, 1});
    for (const Case& c : cases) {
        std::vector<uint8_t> shots[2];
        for (bool on : {false, true}) {
            backend->copyOpaqueCores = on;
            backend->SetClip(std::nullopt);
            backend->DrawTexture(*back, {0, 0, 576, 1024});
            backend->SetClip(c.clip);
            backend->stats.Reset();
            backend->DrawTexture(*panel, c.dst, c.uv);
            EXPECT_EQ(backend->stats.coreCopies, on ? c.coreCopies : 0) << c.what;
            backend->SetClip(std::nullopt);
            shots[on] = Screen();
        }
        EXPECT_TRUE(shots[0] == shots[1]) << c.what;
    }
}

TEST_F(OpaqueCoreTest, AResampledCopyKeepsItsOwnCore) {
    // Drawn at another size for a few frames, the panel comes from a
    // resampled copy, whose opaque middle is found again.
    auto panel = Panel(300, 420);
    std::vector<uint8_t> shots[2];
    for (bool on : {false, true}) {
        backend->copyOpaqueCores = on;
        for (int frame = 0; frame < 3; ++frame) {
            backend->BeginFrame();
            backend->Clear({0.9f, 0.3f, 0.1f, 1});
            backend->stats.Reset();
            backend->DrawTexture(*panel, {60.3f, 200.7f, 240, 336});
        }
        EXPECT_EQ(backend->stats.scaledCopies, 0);
        EXPECT_EQ(backend->stats.coreCopies, on ? 1 : 0);
        shots[on] = Screen();
    }
    EXPECT_TRUE(shots[0] == shots[1]);
}
