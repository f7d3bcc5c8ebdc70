// The software renderer leaves out triangle-list primitives that cannot show
// and trims blended triangles to where their texture is visible
// (RenderSettings::cullHiddenPrimitives). Every case draws the same thing with
// the culling on and off and wants the same bytes: meshes hanging over the
// screen's edges, clipped, with rectangles (which SDL blits) and lone
// triangles mixed, a cached mesh redrawn in part after painting, and rotated
// pictures with transparent borders.
#include <gtest/gtest.h>

#include <cstring>
#include <cmath>
#include <optional>
#include <vector>

#include "RenderFixture.h"

using namespace platform;
using namespace rendertest;

namespace {

// Every texel different, some translucent: blending and sampling both show.
std::shared_ptr<Texture2D> Pattern(int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            t->SetPixel(x, y, Color((x * 37 % 256) / 255.0f, (y * 53 % 256) / 255.0f, ((x + y) * 11 % 256) / 255.0f,
                                    (x + y) % 5 == 0 ? 0.5f : 1.0f));
    t->Apply();
    return t;
}

struct Grid {
    std::vector<RenderVertex> v;
    std::vector<int> idx;
};

// n x n cells of `cell` pixels from (x0, y0); `dent` pulls one vertex in (its
// cells become triangles); `loneFirst` puts one extra triangle first, so that
// SDL's pairing starts one triangle later.
Grid MakeGrid(int n, float x0, float y0, float cell, bool dent, bool loneFirst) {
    Grid g;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            g.v.push_back({{x0 + cell * i, y0 + cell * j}, Color::white(), {static_cast<float>(i) / n, static_cast<float>(j) / n}});
    if (dent) g.v[static_cast<size_t>((n / 2) * (n + 1) + n / 2)].position.x += cell * 0.4f;
    if (loneFirst) g.idx.insert(g.idx.end(), {0, n + 2, 1});
    // Most cells in the order SDL blits as one rectangle (the diagonal from
    // the top left shared), every third in an order it draws as triangles.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            int a = j * (n + 1) + i;
            if ((i + j) % 3 == 2) g.idx.insert(g.idx.end(), {a, a + n + 1, a + n + 2, a, a + n + 2, a + 1});
            else g.idx.insert(g.idx.end(), {a + n + 1, a, a + 1, a + n + 1, a + 1, a + n + 2});
        }
    return g;
}

// A frame picture: transparent but for a soft-edged blob off its centre.
std::shared_ptr<Texture2D> Framed(int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x - size * 0.62f) / (size * 0.18f), dy = (y - size * 0.4f) / (size * 0.12f);
            const float r = dx * dx + dy * dy;
            t->SetPixel(x, y, r > 1 ? Color::clear() : Color(x % 7 / 6.0f, y % 5 / 4.0f, 0.5f, r > 0.7f ? 0.4f : 1));
        }
    t->Apply();
    return t;
}

std::vector<uint8_t> Screen() {
    auto shot = RenderBackend::Current()->Capture();
    return {shot->bytes(), shot->bytes() + static_cast<size_t>(shot->width()) * shot->height() * 4};
}

}  // namespace

using PrimitiveCullingTest = RenderTest;

TEST_F(PrimitiveCullingTest, TriangleListsDrawTheSameBytesWithAndWithoutCulling) {
    struct Case {
        const char* what;
        float x0, y0, cell;
        bool dent, loneFirst;
        std::optional<Rect> clip;
    };
    const Case cases[] = {
        {"inside the screen", 40, 60, 50, false, false, std::nullopt},
        {"over the left, right and bottom edges", -230, -150, 103.7f, false, false, std::nullopt},
        {"over the edges with lone triangles", -230, -150, 103.7f, true, true, std::nullopt},
        {"clipped to a brush-sized rectangle", -230, -150, 103.7f, true, false, Rect{250, 300, 37, 29}},
        // Its left and bottom edges lie a pixel or two inside neighbouring cells.
        {"clipped one pixel into the neighbours", -230, -150, 103.7f, true, false, Rect{183, 366, 40, 40}},
        {"clipped away entirely", -230, -150, 103.7f, false, false, Rect{0, 0, 0, 0}},
    };
    auto tex = Pattern(64);
    for (const Case& c : cases) {
        Grid g = MakeGrid(10, c.x0, c.y0, c.cell, c.dent, c.loneFirst);
        std::vector<uint8_t> shots[2];
        for (bool cull : {false, true}) {
            backend->settings.cullHiddenPrimitives = cull;
            backend->SetClip(std::nullopt);
            backend->Clear({0.2f, 0.4f, 0.6f, 1});
            backend->SetClip(c.clip);
            backend->DrawGeometry(tex.get(), g.v.data(), static_cast<int>(g.v.size()), g.idx.data(),
                                  static_cast<int>(g.idx.size()));
            backend->SetClip(std::nullopt);
            shots[cull] = Screen();
        }
        EXPECT_TRUE(shots[0] == shots[1]) << c.what;
    }
}

TEST_F(PrimitiveCullingTest, ACachedMeshRedrawnInPartAfterPaintingIsTheSame) {
    std::vector<uint8_t> shots[2];
    for (bool cull : {false, true}) {
        backend->settings.cullHiddenPrimitives = cull;
        auto tex = Pattern(64);
        Grid g = MakeGrid(10, -230, -150, 103.7f, true, false);
        auto frame = [&] {
            backend->BeginFrame();
            backend->Clear({0.2f, 0.4f, 0.6f, 1});
            backend->DrawGeometryCached(7, tex.get(), g.v.data(), static_cast<int>(g.v.size()), g.idx.data(),
                                        static_cast<int>(g.idx.size()));
        };
        for (int i = 0; i < 3; ++i) frame();  // the mesh is now a cached picture
        backend->stats.Reset();
        for (int y = 30; y < 36; ++y)
            for (int x = 20; x < 27; ++x) tex->SetPixel(x, y, Color(1, 1, 0, 1));
        tex->Apply(20, 30, 7, 6);
        frame();
        EXPECT_EQ(backend->stats.partialMeshUpdates, 1) << cull;
        shots[cull] = Screen();
    }
    EXPECT_TRUE(shots[0] == shots[1]);
}

TEST_F(PrimitiveCullingTest, RotatedPicturesWithTransparentBordersDrawTheSameBytes) {
    struct Case {
        float degrees, size;  // the drawn quad's turn and side in pixels
        int texture;          // texture side: smaller than `size` is magnified
        Color tint;
    };
    const Case cases[] = {
        {6, 655, 1024, Color::white()},  {-4, 655, 1024, Color::white()}, {7, 900, 256, Color::white()},
        {33, 500, 1024, {1, 0.8f, 0.6f, 0.7f}}, {90, 655, 512, Color::white()}, {-150, 700, 1024, Color::white()},
    };
    for (const Case& c : cases) {
        auto tex = Framed(c.texture);
        const float a = c.degrees * 3.14159265f / 180, h = c.size / 2;
        const Vector2 centre{288.5f, 512.25f};
        const Vector2 corner[4] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
        const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        RenderVertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {{centre.x + corner[i].x * std::cos(a) - corner[i].y * std::sin(a),
                     centre.y + corner[i].x * std::sin(a) + corner[i].y * std::cos(a)},
                    c.tint, uv[i]};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        std::vector<uint8_t> shots[2];
        for (bool cull : {false, true}) {
            backend->settings.cullHiddenPrimitives = cull;
            backend->Clear({0.2f, 0.4f, 0.6f, 1});
            backend->DrawGeometry(tex.get(), v, 4, idx, 6);
            shots[cull] = Screen();
        }
        EXPECT_TRUE(shots[0] == shots[1]) << c.degrees << " degrees, " << c.size << " px";
    }
}
