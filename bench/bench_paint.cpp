// Cost of texture painting on a 1024 x 1024 face texture: one painting step
// of the salon's brush sizes (plain colour; pattern confined to a mask, as the
// eye shadow and face paint paint; soft additive, as the blush paints), a
// connected stroke across the whole texture in one step, and a whole frame
// whose painting ray goes through a mesh collider.
#include <benchmark/benchmark.h>

#include "FaceSizedPicture.h"

#include <memory>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/World.h"
#include "platform/paint/PaintScene.h"
#include "platform/paint/TexturePainter.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCollider.h"

using namespace platform;

namespace {

using benchpaint::Filled;
using benchpaint::kSize;

enum Mode { kPlain = 0, kPatternInMask = 1, kSoftAdditive = 2 };

TexturePainter* MakePainter(int brushSize, int mode) {
    Debug::SetEcho(false);
    World::Reset();
    PaintScene::ResetToDefaults();
    auto* go = GameObject::Create("Face");
    auto* p = go->AddComponent<TexturePainter>();
    p->SetDrawingTexture(Filled({230, 190, 160, 255}));
    PaintBrush b;
    b.width = b.height = brushSize;
    b.color = Color(0.8f, 0.2f, 0.3f, mode == kSoftAdditive ? 0.3f : 1.0f);
    if (mode == kPatternInMask) {
        b.pattern = Filled({120, 60, 200, 255});
        b.confinedToMask = true;
        p->SetDrawingMask(Filled({0, 0, 0, 0}));
    }
    b.additiveColors = b.useBrushAlpha = mode == kSoftAdditive;
    p->SetBrush(b);
    p->EnableDrawing();
    return p;
}

// One step: a dab at a new place each time (no stroke to join).
void BM_PaintStep(benchmark::State& state) {
    TexturePainter* p = MakePainter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    float u = 0.1f;
    for (auto _ : state) {
        p->EndStroke();
        benchmark::DoNotOptimize(p->PaintAt({u, 0.5f}));
        u = u > 0.9f ? 0.1f : u + 0.013f;
    }
    World::Reset();
}
BENCHMARK(BM_PaintStep)
    ->ArgNames({"brush", "mode"})
    ->ArgsProduct({{10, 20}, {kPlain, kPatternInMask, kSoftAdditive}})
    ->Unit(benchmark::kMicrosecond);

// One step that joins the previous position to one across the texture
// (about 1,000 texture pixels of stroke), straight or diagonal.
void BM_ConnectedStrokeAcross(benchmark::State& state) {
    TexturePainter* p = MakePainter(static_cast<int>(state.range(0)), kPlain);
    p->connectStrokes = true;
    const bool diagonal = state.range(1) != 0;
    const Vector2 from{0.02f, diagonal ? 0.02f : 0.5f}, to{0.98f, diagonal ? 0.98f : 0.5f};
    for (auto _ : state) {
        state.PauseTiming();
        p->EndStroke();
        p->PaintAt(from);
        state.ResumeTiming();
        benchmark::DoNotOptimize(p->PaintAt(to));
    }
    World::Reset();
}
BENCHMARK(BM_ConnectedStrokeAcross)
    ->ArgNames({"brush", "diagonal"})
    ->ArgsProduct({{10, 20}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A whole frame: the tool tip moves, the painter casts its ray through a
// mesh collider (a 32 x 32-cell grid, 2,048 triangles) and paints a joined
// 20 x 20 step. jump:0 moves the tip 5 texture pixels a frame; jump:1 flicks
// it across the face (about 920 texture pixels), which the join follows
// with extra rays.
void BM_FrameWithRayStep(benchmark::State& state) {
    TexturePainter* p = MakePainter(20, kPatternInMask);
    p->connectStrokes = true;
    auto grid = std::make_shared<Mesh>();
    {
        std::vector<Vector3> v;
        std::vector<Vector2> uv;
        std::vector<int> tri;
        constexpr int n = 32;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                v.push_back({-2 + 4.0f * i / n, -2 + 4.0f * j / n, 0});
                uv.push_back({static_cast<float>(i) / n, static_cast<float>(j) / n});
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
                tri.insert(tri.end(), {a, c, b, b, c, d});
            }
        grid->SetVertices(v);
        grid->SetUVs(uv);
        grid->SetTriangles(tri);
    }
    p->gameObject()->AddComponent<MeshCollider>()->sharedMesh = grid;
    auto* tip = GameObject::Create("raySource");
    p->raySource = tip;
    p->useRaySource = true;
    const bool jump = state.range(0) != 0;
    float x = -1.8f, dx = 0.02f;
    for (auto _ : state) {
        if (jump) {
            x = -x;
        } else {
            x += dx;
            if (x > 1.8f || x < -1.8f) dx = -dx;
        }
        tip->transform()->localPosition = {x, 0.3f, -1};
        MainLoop::Tick(1.0f / 60);
    }
    World::Reset();
}
BENCHMARK(BM_FrameWithRayStep)->ArgName("jump")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
