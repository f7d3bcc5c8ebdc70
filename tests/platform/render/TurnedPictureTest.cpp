// TurnedPicture draws a picture turned and scaled as an upright copy made on
// the CPU: the copy must land where the map puts each texel, whatever the
// turn, and be made again only when the look changes (a whole-pixel move
// reuses it; holding still makes the filtered copy once).
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "platform/render/RenderContext.h"
#include "platform/render/fastpaths/TurnedPicture.h"

using namespace platform;
using namespace rendertest;

namespace {

const Color kQuarters[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};

// 64 x 64: bottom left red, bottom right green, top left blue, top right yellow.
std::shared_ptr<Texture2D> Quarters() {
    auto t = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) t->SetPixel(x, y, kQuarters[(y >= 32 ? 2 : 0) + (x >= 32 ? 1 : 0)]);
    t->Apply();
    return t;
}

Affine2 Turned(float degrees, float scale, Vector2 origin) {
    const float a = degrees * 3.14159265f / 180;
    return {origin, Vector2{std::cos(a), std::sin(a)} * scale, Vector2{-std::sin(a), std::cos(a)} * scale};
}

}  // namespace

using TurnedPictureTest = RenderTest;

TEST_F(TurnedPictureTest, EveryQuarterLandsWhereTheMapPutsIt) {
    auto picture = Quarters();
    const Vector2 centres[4] = {{16, 16}, {48, 16}, {16, 48}, {48, 48}};
    for (float degrees : {7.0f, -33.0f, 120.0f, 200.0f}) {
        backend->Clear(Color::black());
        TurnedPicture turned;
        RenderContext ctx(*backend, View{});
        const Affine2 m = Turned(degrees, 1.7f, {288.4f, 500.7f});
        ASSERT_TRUE(turned.Draw(ctx, *picture, m));
        for (int q = 0; q < 4; ++q) {
            const Vector2 p = m.Apply(centres[q]);
            EXPECT_COLOR_NEAR(ScreenPixel(static_cast<int>(p.x), static_cast<int>(p.y)), kQuarters[q])
                << degrees << " quarter " << q;
        }
        // Just outside a corner: nothing drawn.
        const Vector2 out = m.Apply({-4, -4});
        EXPECT_COLOR_NEAR(ScreenPixel(static_cast<int>(out.x), static_cast<int>(out.y)), Color::black()) << degrees;
    }
}

TEST_F(TurnedPictureTest, TheCopyIsMadeAgainOnlyWhenTheLookChanges) {
    auto picture = Quarters();
    TurnedPicture turned;
    RenderContext ctx(*backend, View{});
    const Affine2 m = Turned(20, 1.5f, {200.3f, 400.6f});
    turned.Draw(ctx, *picture, m);
    EXPECT_EQ(turned.copiesMade(), 1);
    EXPECT_FALSE(turned.smooth());  // moving: nearest texels
    turned.Draw(ctx, *picture, m);
    EXPECT_EQ(turned.copiesMade(), 2);
    EXPECT_TRUE(turned.smooth());  // held still: filtered once
    turned.Draw(ctx, *picture, m);
    EXPECT_EQ(turned.copiesMade(), 2);

    const Vector2 probe = m.Apply({20, 40});
    const Color before = ScreenPixel(static_cast<int>(probe.x), static_cast<int>(probe.y));
    backend->Clear(Color::black());
    turned.Draw(ctx, *picture, {m.origin + Vector2{5, -3}, m.x, m.y});
    EXPECT_EQ(turned.copiesMade(), 2);  // whole pixels: the same copy, moved
    EXPECT_COLOR_NEAR(ScreenPixel(static_cast<int>(probe.x) + 5, static_cast<int>(probe.y) - 3), before);

    turned.Draw(ctx, *picture, {m.origin + Vector2{0.5f, 0}, m.x, m.y});
    EXPECT_EQ(turned.copiesMade(), 3);
    EXPECT_FALSE(turned.smooth());
    picture->SetPixel(0, 0, Color(1, 1, 1, 1));
    picture->Apply();
    turned.Draw(ctx, *picture, {m.origin + Vector2{0.5f, 0}, m.x, m.y});
    EXPECT_EQ(turned.copiesMade(), 4);  // new pixels
}
