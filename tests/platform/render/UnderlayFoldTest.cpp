// A picture drawn at its own size just before a cached mesh with the same
// texture (the body's underlay) is folded into the mesh's cached picture
// (RenderSettings::foldUnderlays). Every case draws the same frames with the
// folding on and off and compares the screens: equal wherever the underlay's
// texel is opaque or transparent, within two steps where it is translucent;
// painting shows at once; anything drawn in between keeps the old order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "RenderFixture.h"

using namespace platform;
using namespace rendertest;

namespace {

constexpr int kSize = 160;
constexpr float kX = -20.4f, kY = 300.6f;  // the picture's corner: over the left edge, off the pixel grid

// Opaque in the middle, a translucent ring, transparent outside and in a hole.
std::shared_ptr<Texture2D> Body() {
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x - 80) / 70.0f, dy = (y - 80) / 70.0f, r = dx * dx + dy * dy;
            const float hx = (x - 100) / 12.0f, hy = (y - 90) / 9.0f;
            const float a = r > 1 || hx * hx + hy * hy < 1 ? 0 : r > 0.8f ? 0.45f : 1;
            t->SetPixel(x, y, Color(x % 9 / 8.0f, y % 7 / 6.0f, 0.3f + (x + y) % 5 / 10.0f, a));
        }
    t->Apply();
    return t;
}

// A grid over the picture with one vertex pulled in, so that SDL draws some
// cells as triangles (which leave hairline gaps) and blits the others.
struct Mesh {
    std::vector<RenderVertex> v;
    std::vector<int> idx;
};
Mesh Grid(float shift) {
    Mesh m;
    const int n = 8;
    const float cell = static_cast<float>(kSize) / n;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            m.v.push_back({{kX + shift + cell * i, kY + cell * j}, Color::white(),
                           {static_cast<float>(i) / n, static_cast<float>(j) / n}});
    m.v[static_cast<size_t>(4 * (n + 1) + 4)].position += Vector2{cell * 0.37f, cell * 0.21f};
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i;
            m.idx.insert(m.idx.end(), {a + n + 1, a, a + 1, a + n + 1, a + 1, a + n + 2});
        }
    return m;
}

struct Shot {
    std::shared_ptr<Texture2D> screen;
    RenderStats last;  // of the last frame
};

// Frames of: a background, the underlay, (something in between), the mesh.
// `before(k)` runs before frame k.
Shot Play(bool fold, int count, const std::function<void(int, Texture2D&, Mesh&)>& before,
           const std::function<void()>& between = {}) {
    RenderBackend* b = RenderBackend::CreateHeadless();
    b->settings.foldUnderlays = fold;
    auto body = Body();
    auto back = std::make_shared<Texture2D>(4, 4);
    for (int i = 0; i < 16; ++i) back->SetPixel(i % 4, i / 4, Color(i / 15.0f, 1 - i / 15.0f, 0.5f, 1));
    back->Apply();
    Mesh mesh = Grid(0);
    Shot run;
    for (int k = 0; k < count; ++k) {
        if (before) before(k, *body, mesh);
        b->BeginFrame();
        b->stats.Reset();
        b->DrawTexture(*back, {0, 0, 576, 1024});
        b->DrawTexture(*body, {kX, kY, kSize, kSize});
        if (between) between();
        b->DrawGeometryCached(5, body.get(), mesh.v.data(), static_cast<int>(mesh.v.size()), mesh.idx.data(),
                              static_cast<int>(mesh.idx.size()));
        run.last = b->stats;
    }
    run.screen = b->Capture();
    return run;
}

// Largest channel difference where the underlay is opaque or transparent,
// and where it is translucent.
std::pair<int, int> Differences(const Texture2D& a, const Texture2D& b, const Texture2D& body) {
    int exact = 0, soft = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Color32 p = a.Raw32()[static_cast<size_t>(y) * a.width() + x];
            const Color32 q = b.Raw32()[static_cast<size_t>(y) * b.width() + x];
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            const int tx = x - static_cast<int>(std::lround(kX)), ty = y - static_cast<int>(std::lround(kY));
            const bool inside = tx >= 0 && ty >= 0 && tx < kSize && ty < kSize;
            const uint8_t ua = inside ? body.Raw32()[static_cast<size_t>(ty) * kSize + tx].a : 0;
            (ua == 0 || ua == 255 ? exact : soft) = std::max(ua == 0 || ua == 255 ? exact : soft, d);
        }
    return {exact, soft};
}

}  // namespace

using UnderlayFoldTest = RenderTest;

TEST_F(UnderlayFoldTest, ASteadyMeshDrawsItsUnderlayInsideItsPicture) {
    const Shot on = Play(true, 4, {}), off = Play(false, 4, {});
    EXPECT_EQ(on.last.foldedUnderlays, 1);
    EXPECT_EQ(on.last.copies, 2);  // the background and the folded picture
    EXPECT_EQ(off.last.copies, 3);
    EXPECT_EQ(off.last.foldedUnderlays, 0);
    const auto [exact, soft] = Differences(*on.screen, *off.screen, *Body());
    EXPECT_EQ(exact, 0);
    EXPECT_LE(soft, 2);
}

TEST_F(UnderlayFoldTest, PaintingShowsAtOnceAndTheSame) {
    // A dab on the opaque middle and one across the translucent ring, on
    // consecutive frames after the picture was cached.
    auto paint = [](int k, Texture2D& t, Mesh&) {
        if (k < 4) return;
        const int x0 = k == 4 ? 60 : 140, y0 = k == 4 ? 70 : 75;
        for (int y = y0; y < y0 + 9; ++y)
            for (int x = x0; x < x0 + 11; ++x) t.SetPixel(x, y, Color(1, 0.2f, 0.4f, 1));
        t.Apply(x0, y0, 11, 9);
    };
    for (int frames : {5, 6}) {
        const Shot on = Play(true, frames, paint), off = Play(false, frames, paint);
        EXPECT_EQ(on.last.partialMeshUpdates, 1) << frames;
        EXPECT_EQ(on.last.foldedUnderlays, 1) << frames;
        auto painted = Body();
        Mesh unused;
        paint(4, *painted, unused), paint(frames - 1, *painted, unused);
        const auto [exact, soft] = Differences(*on.screen, *off.screen, *painted);
        EXPECT_EQ(exact, 0) << frames;
        EXPECT_LE(soft, 2) << frames;
    }
}

TEST_F(UnderlayFoldTest, ADrawInBetweenOrAMovingMeshKeepsTheOldPath) {
    auto dot = Solid(30, 30, {0, 1, 0, 0.5f});
    auto between = [&] { RenderBackend::Current()->DrawTexture(*dot, {40, 380, 30, 30}); };
    const Shot on = Play(true, 4, {}, between), off = Play(false, 4, {}, between);
    EXPECT_EQ(on.last.foldedUnderlays, 0);
    EXPECT_EQ(Differences(*on.screen, *off.screen, *Body()), std::make_pair(0, 0));
    // The mesh moves every frame: triangles, with the underlay drawn first.
    auto move = [](int k, Texture2D&, Mesh& m) { m = Grid(static_cast<float>(k)); };
    const Shot movingOn = Play(true, 4, move), movingOff = Play(false, 4, move);
    EXPECT_EQ(movingOn.last.foldedUnderlays, 0);
    EXPECT_EQ(movingOn.last.geometry, 1);
    EXPECT_EQ(Differences(*movingOn.screen, *movingOff.screen, *Body()), std::make_pair(0, 0));
}
