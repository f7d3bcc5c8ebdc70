// Frame cost of the renderer on a salon-like screen, headless (SDL's
// software renderer, 576 x 1024): a full-screen background, 150 UI pictures
// of 90 to 110 px (rasterised from SVG at 100 px, so drawn scaled until the
// steady state serves them at their drawn size), the chick as one 480 x 480
// textured mesh of 512 triangles with its eyes closed (not a plain
// rectangle), and 20 text labels.
//
//   taskset -c 0 build/release/bench/bench_render --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Drawable.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

using namespace platform;

namespace {

// Stand-ins for the UI toolkit's image and label: the same calls into the
// render context, without the layout work.
class BenchCanvas : public Drawable {
public:
    CS_COMPONENT(BenchCanvas)
    bool IsScreenSpace() const override { return true; }
    bool StartsScreenLayer() const override { return true; }
    void Draw(RenderContext&) override {}
};

class BenchImage : public Drawable {
public:
    CS_COMPONENT(BenchImage)
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    bool IsScreenSpace() const override { return true; }
    void Draw(RenderContext& ctx) override { ctx.DrawTexture(*texture, rect); }
};

class BenchLabel : public Drawable {
public:
    CS_COMPONENT(BenchLabel)
    TextSettings settings;
    Vector2 at;
    bool IsScreenSpace() const override { return true; }
    void Draw(RenderContext& ctx) override {
        auto img = TextRenderer::Render(settings);
        if (img->texture)
            ctx.DrawTexture(*img->texture, {at.x + img->offset.x, at.y + img->offset.y, img->size.x, img->size.y}, {0, 0, 1, 1},
                            img->tint);
    }
};

std::shared_ptr<Texture2D> SvgTexture(const std::string& body) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)" +
                      body + "</svg>";
    auto t = ImageCodec::RasterizeSVG(reinterpret_cast<const uint8_t*>(svg.data()), svg.size(), 100, 100);
    t->vectorSource = std::make_shared<const std::vector<uint8_t>>(svg.begin(), svg.end());
    t->vectorVersion = t->version();
    return t;
}

std::shared_ptr<Mesh> ChickMesh() {
    // 16 x 16 cells over 480 px (4.6875 world units), uv across it; the
    // upper rows bulge like closed eyelids, so it is no longer a rectangle.
    const int n = 16;
    const float size = 480 / 102.4f;
    auto m = std::make_shared<Mesh>();
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            float x = -size / 2 + size * i / n, y = -size / 2 + size * j / n;
            if (j == n) y -= 0.2f * std::sin(3.14159f * i / n);
            m->vertices.push_back({x, y, 0});
            m->uv.push_back({static_cast<float>(i) / n, static_cast<float>(j) / n});
        }
    std::vector<int> tris;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            int a = j * (n + 1) + i;
            tris.insert(tris.end(), {a, a + n + 1, a + n + 2, a, a + n + 2, a + 1});
        }
    m->SetTriangles(tris);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Texture2D> g_face;

void BuildSalon() {
    World::Reset();
    // Background: an opaque full-screen picture.
    auto bg = std::make_shared<Texture2D>(576, 1024, TextureFormat::RGB24);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 576; ++x) bg->SetPixel(x, y, {0.95f, 0.8f + 0.1f * (y % 64) / 64.0f, 0.9f, 1});
    bg->Apply();
    auto* back = GameObject::Create("BG")->AddComponent<SpriteRenderer>();
    back->sprite = Sprite::Create(bg, {}, {0.5f, 0.5f}, 102.4f);
    back->sortingOrder = -10;

    // The chick: a 1024 x 1024 face texture on the mesh, mostly transparent around the body.
    g_face = std::make_shared<Texture2D>(1024, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            float dx = x - 512.0f, dy = y - 560.0f;
            bool in = dx * dx + dy * dy < 440.0f * 440.0f;
            g_face->SetPixel(x, y, in ? Color{1, 0.85f, 0.3f, 1} : Color{0, 0, 0, 0});
        }
    g_face->Apply();
    GameObject* chick = GameObject::Create("chick_body01");
    chick->transform()->localPosition = {0, 0.5f, 0};
    chick->AddComponent<MeshFilter>()->sharedMesh = ChickMesh();
    chick->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(g_face));

    // The UI: 150 pictures of 90 to 110 px from six SVG pieces, 20 labels.
    std::shared_ptr<Texture2D> pieces[] = {
        SvgTexture(R"(<rect x="4" y="4" width="92" height="92" rx="18" fill="#FFFFFF" stroke="#E0A526" stroke-width="6"/>)"),
        SvgTexture(R"(<circle cx="50" cy="50" r="44" fill="#FF6FB8" stroke="#A3195B" stroke-width="6"/>)"),
        SvgTexture(R"(<rect x="10" y="30" width="80" height="60" rx="10" fill="#B89CFF"/><path d="M30 30 V20 A20 20 0 0 1 70 20 V30" fill="none" stroke="#98A3B8" stroke-width="8"/>)"),
        SvgTexture(R"(<rect x="0" y="0" width="100" height="100" rx="24" fill="#FFF4D6"/>)"),
        SvgTexture(R"(<circle cx="50" cy="50" r="40" fill="#FFD84D" stroke="#E0A526" stroke-width="8"/><circle cx="50" cy="50" r="18" fill="#FFFFFF" opacity="0.6"/>)"),
        SvgTexture(R"(<path d="M50 8 L61 38 L94 38 L67 58 L77 90 L50 70 L23 90 L33 58 L6 38 L39 38 Z" fill="#FF9A5C"/>)"),
    };
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<BenchCanvas>();
    for (int i = 0; i < 150; ++i) {
        GameObject* go = GameObject::Create("Choice");
        go->transform()->SetParent(canvas->transform(), false);
        auto* img = go->AddComponent<BenchImage>();
        img->texture = pieces[i % 6];
        float size = 90.0f + static_cast<float>((i * 7) % 21);
        img->rect = {static_cast<float>((i % 5) * 112 + 3), static_cast<float>((i / 5) * 33 + 20), size, size};
    }
    const char* texts[] = {"40", "解锁", "眼影", "口红", "腮红", "眼线", "睫毛", "眉毛", "美瞳", "彩绘",
                           "100", "免费", "下一步", "返回", "金币", "1250", "观看视频", "使用", "60", "唇彩"};
    for (int i = 0; i < 20; ++i) {
        GameObject* go = GameObject::Create("Text");
        go->transform()->SetParent(canvas->transform(), false);
        auto* label = go->AddComponent<BenchLabel>();
        label->settings.text = texts[i];
        label->settings.fontSize = 24;
        label->settings.color = {0.4f, 0.2f, 0.1f, 1};
        label->settings.width = 100;
        label->settings.height = 32;
        label->settings.alignment = TextAnchor::MiddleCenter;
        label->at = {static_cast<float>((i % 5) * 112 + 3), static_cast<float>(900 - (i / 5) * 40)};
    }
}

void Frame(RenderBackend* b) {
    RenderSystem::RenderFrame();
    SDL_RenderFlush(b->sdlRenderer());  // the software renderer works when flushed
}

void Counters(benchmark::State& state, RenderBackend* b, int frames) {
    state.counters["blits"] = static_cast<double>(b->stats.copies) / frames;
    state.counters["scaled"] = static_cast<double>(b->stats.scaledCopies) / frames;
    state.counters["triangleLists"] = static_cast<double>(b->stats.geometry) / frames;
}

void Run(benchmark::State& state, int stableFrames, bool painting) {
    Debug::SetEcho(false);
    RenderBackend* b = RenderBackend::CreateHeadless();
    b->settings.stableFramesBeforeResample = stableFrames;
    BuildSalon();
    for (int i = 0; i < 3; ++i) Frame(b);  // reach the steady state
    b->stats.Reset();
    int frames = 0, k = 0;
    for (auto _ : state) {
        if (painting) {
            // A 10 x 10 brush dab on the face each frame, as rubbing make-up does.
            int x = 400 + (k * 3) % 200, y = 500 + (k * 7) % 100;
            ++k;
            for (int j = 0; j < 10; ++j)
                for (int i = 0; i < 10; ++i) g_face->SetPixel(x + i, y + j, {0.9f, 0.2f, 0.4f, 1});
            g_face->Apply();
        }
        Frame(b);
        ++frames;
    }
    Counters(state, b, std::max(1, frames));
    World::Reset();
    g_face.reset();
    RenderBackend::Shutdown();
}

// Entering the scene: uploads, the first scaled frames and building the
// prepared copies (SVG rasterised at 150 drawn sizes), three frames in all.
void BM_SalonFirstThreeFrames(benchmark::State& state) {
    Debug::SetEcho(false);
    RenderBackend* b = RenderBackend::CreateHeadless();
    int built = 0, iterations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BuildSalon();
        b->stats.Reset();
        state.ResumeTiming();
        for (int i = 0; i < 3; ++i) Frame(b);
        built += b->stats.resamples;
        ++iterations;
    }
    // How many of the 150 copies the three frames' budgets let them make.
    state.counters["copiesMade"] = iterations ? static_cast<double>(built) / iterations : 0;
    World::Reset();
    g_face.reset();
    RenderBackend::Shutdown();
}

void BM_SalonFrame(benchmark::State& state) { Run(state, 1, false); }
void BM_SalonFrameWithoutCaches(benchmark::State& state) { Run(state, 0, false); }
void BM_SalonFramePainting(benchmark::State& state) { Run(state, 1, true); }

}  // namespace

BENCHMARK(BM_SalonFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SalonFrameWithoutCaches)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SalonFramePainting)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SalonFirstThreeFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK_MAIN();
