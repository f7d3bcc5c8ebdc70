// Cost of the make-up salon's undo on the 1024 x 1024 face texture: one
// painting step with the undo history keeping what it is about to change
// (against the same step without it), the end of a stroke and its undo.
//
//   build/release/bench/bench_undo --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "FaceSizedPicture.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "makeup/MakeUpHistory.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/paint/PaintScene.h"
#include "platform/paint/TexturePainter.h"

using namespace platform;

namespace {

using benchpaint::Filled;
using benchpaint::kSize;

// A pattern brush confined to a mask, as the eye shadow, face paint and
// removers paint.
TexturePainter* MakePainter(int brushSize) {
    Debug::SetEcho(false);
    World::Reset();
    PaintScene::ResetToDefaults();
    auto* p = GameObject::Create("Face")->AddComponent<TexturePainter>();
    p->SetDrawingTexture(Filled({230, 190, 160, 255}));
    PaintBrush b;
    b.width = b.height = brushSize;
    b.pattern = Filled({120, 60, 200, 255});
    b.confinedToMask = true;
    p->SetDrawingMask(Filled({0, 0, 0, 0}));
    p->SetBrush(b);
    p->connectStrokes = true;
    p->EnableDrawing();
    return p;
}

// The rub of a finger: rows 5 texture pixels apart over a box, 3 pixels a
// step (a frame); `width` x `height` texture pixels from (x0, y0).
struct Rub {
    float x0, y0, width, height;
    std::vector<Vector2> Steps() const {
        std::vector<Vector2> uv;
        bool right = true;
        for (float y = y0; y <= y0 + height; y += 5, right = !right)
            for (float s = 0; s <= width; s += 3)
                uv.push_back({(right ? x0 + s : x0 + width - s) / kSize, y / kSize});
        return uv;
    }
};

// The lips (92 x 62) and a face paint over a cheek and more (300 x 260).
const Rub kRubs[] = {{466, 562, 92, 62}, {200, 300, 300, 260}};

// One frame's painting: a step of a rub, then the salon's check of whether
// undo is possible. keep:0 without a history, keep:1 with it (a new stroke
// each rub, as a new press begins one).
void BM_RubStep(benchmark::State& state) {
    TexturePainter* p = MakePainter(static_cast<int>(state.range(0)));
    const bool keep = state.range(1) != 0;
    uint64_t presses = 0;
    auto history = std::make_shared<MakeUpHistory>([&presses] { return presses; });
    if (keep) p->journal = history;
    const std::vector<Vector2> steps = kRubs[0].Steps();
    size_t i = 0;
    for (auto _ : state) {
        if (i == steps.size()) {
            i = 0;
            ++presses;
            p->EndStroke();
        }
        benchmark::DoNotOptimize(p->PaintAt(steps[i++]));
        if (keep) benchmark::DoNotOptimize(history->CanUndo());
    }
    state.counters["steps/stroke"] = static_cast<double>(steps.size());
    World::Reset();
}
BENCHMARK(BM_RubStep)->ArgNames({"brush", "keep"})->ArgsProduct({{10, 20}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The two ends of a stroke, 20 x 20 brush, on the lips (big:0) or a big
// face paint (big:1). part:0, the next press: sealing the stroke (dropping
// the tiles it left as they were). part:1, the undo of the sealed stroke:
// putting its tiles back and applying their rectangle.
void BM_StrokeEnd(benchmark::State& state) {
    TexturePainter* p = MakePainter(20);
    uint64_t presses = 0;
    auto history = std::make_shared<MakeUpHistory>([&presses] { return presses; });
    p->journal = history;
    const std::vector<Vector2> steps = kRubs[state.range(0)].Steps();
    const bool undo = state.range(1) != 0;
    const auto face = p->drawingTexture();
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++presses;
        p->EndStroke();
        for (const Vector2& uv : steps) p->PaintAt(uv);
        ++presses;
        if (undo) {
            history->BeforePaint(face, {});  // the next press's first change closes the stroke
            kept = static_cast<double>(history->bytes());
            state.ResumeTiming();
            benchmark::DoNotOptimize(history->Undo());
        } else {
            state.ResumeTiming();
            history->BeforePaint(face, {});
            state.PauseTiming();
            kept = static_cast<double>(history->bytes());
            history->Undo();  // the face back as it was for the next round
            state.ResumeTiming();
        }
    }
    state.counters["keptKiB"] = kept / 1024;
    World::Reset();
}
// Each round paints a whole rub untimed (up to 8 ms): a fixed number of rounds.
BENCHMARK(BM_StrokeEnd)
    ->ArgNames({"big", "part"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
