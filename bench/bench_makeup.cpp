// One make-up tap's texture work on the real chick art, against a plain copy
// of the same bytes: the stamp (a full-size copy of the 1024 x 1024 body
// texture, the anchor search in the placement mask and the blend of the
// stamp) plus the picture it stamps (lipstick toning, eye-shadow colouring).
//
//   build/release/bench/bench_makeup --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "makeup/MakeUpPictures.h"
#include "platform/core/Debug.h"
#include "platform/data/AssetLoaders.h"
#include "platform/render/RenderTypes.h"

using namespace platform;

namespace {

struct Art {
    std::shared_ptr<Texture2D> face, facePaintMask, eyeShadowPlace, lipsPattern, eyeShadowPattern, facePaint;
    static const Art& Get() {
        static const Art art = [] {
            Debug::SetEcho(false);
            RegisterRenderTypes();
            Art a;
            a.face = AssetLoaders::Load<Texture2D>("art/chick/face.png");
            a.facePaintMask = AssetLoaders::Load<Texture2D>("art/chick/mask_facepaint.png");
            a.eyeShadowPlace = AssetLoaders::Load<Texture2D>("art/chick/mask_eyeshadow_place.png");
            a.lipsPattern = AssetLoaders::Load<Texture2D>("art/chick/lips_pattern.png");
            a.eyeShadowPattern = AssetLoaders::Load<Texture2D>("art/chick/eyeshadow_pattern.png");
            a.facePaint = AssetLoaders::Load<Texture2D>("art/makeup/facepaint_01_stars.png");
            return a;
        }();
        return art;
    }
};

const Color kCherry{0.843f, 0.149f, 0.239f, 1};

// The reference: copying the body texture's bytes once.
void BM_PlainCopyOfTheFace(benchmark::State& state) {
    const Art& art = Art::Get();
    std::vector<uint8_t> out(art.face->byteSize());
    for (auto _ : state) {
        std::memcpy(out.data(), art.face->bytes(), out.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopyOfTheFace)->Unit(benchmark::kMicrosecond);

void BM_LipstickTap(benchmark::State& state) {
    const Art& art = Art::Get();
    for (auto _ : state) {
        auto picture = MakeUpPictures::LipstickPicture(*art.lipsPattern, kCherry);
        auto stamped = MakeUpPictures::combineTex(*art.face, *picture, *art.facePaintMask);
        benchmark::DoNotOptimize(stamped.get());
    }
}
BENCHMARK(BM_LipstickTap)->Unit(benchmark::kMicrosecond);

void BM_EyeShadowTap(benchmark::State& state) {
    const Art& art = Art::Get();
    Texture2D picture(art.eyeShadowPattern->width(), art.eyeShadowPattern->height());
    for (auto _ : state) {
        MakeUpPictures::WriteEyeShadowPicture(*art.eyeShadowPattern, kCherry, picture);
        auto stamped = MakeUpPictures::combineTex(*art.face, picture, *art.eyeShadowPlace);
        benchmark::DoNotOptimize(stamped.get());
    }
}
BENCHMARK(BM_EyeShadowTap)->Unit(benchmark::kMicrosecond);

// The largest stamp (472 x 408).
void BM_FacePaintTap(benchmark::State& state) {
    const Art& art = Art::Get();
    for (auto _ : state) {
        auto stamped = MakeUpPictures::combineTex(*art.face, *art.facePaint, *art.facePaintMask);
        benchmark::DoNotOptimize(stamped.get());
    }
}
BENCHMARK(BM_FacePaintTap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
