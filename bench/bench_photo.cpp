// The photo shoot's picture work, each beside a plain copy of the same bytes:
//   Filter/<name>            one filter in place on a 576 x 1024 RGBA32 picture
//   Filter/Sepia256          sepia held to 256-bit vectors, as on CPUs without
//                            AVX-512
//   Copy/RGBA32              memcpy of those 576 x 1024 x 4 bytes
//   ApplyFilter/<name>       a preview as the filter row makes it: a new RGBA32
//                            copy of the 576 x 1024 RGB24 photo, then the filter
//   Copy/RGB24ToNewRGBA32    the same new picture and widening copy, no filter
//   Capture/WholeScreen      one shutter picture of the real photo-shoot scene:
//                            the camera rendered into a 576 x 1024 target and
//                            read back into an RGB24 picture
//   Capture/ReadOnly         the read-back alone, from a target rendered once
//   Copy/RGB24               memcpy of 576 x 1024 x 3 bytes
// Headless software renderer, in-memory preferences, scripted host.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "game/GameRegistration.h"
#include "photo/CameraCapture.h"
#include "photo/ColorFilter.h"
#include "photo/GrayScaleFilter.h"
#include "photo/PhotoShootingManager.h"
#include "photo/SepiaFilter.h"
#include "photo/WideVectors.h"
#include "platform/app/App.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/SceneLoader.h"
#include "platform/host/HostBridge.h"
#include "platform/host/ScriptedHost.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

constexpr int kW = 576, kH = 1024;

void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Debug::SetEcho(false);
    RenderBackend::CreateHeadless();
    RenderSystem::Install(false);
    PlayerPrefs::UseMemory();
    HostBridge::SetBackend(std::make_unique<ScriptedHost>());
    App::AddRegistration(RegisterGameTypes);
    App::RegisterAllTypes();
}

// A photo-like picture: random bytes, so no filter gets an easy ride.
std::shared_ptr<Texture2D> Noise(TextureFormat format) {
    auto t = std::make_shared<Texture2D>(kW, kH, format);
    std::mt19937 rng(5);
    uint8_t* b = t->bytes();
    for (size_t i = 0; i < t->byteSize(); ++i) b[i] = static_cast<uint8_t>(rng());
    t->Apply();
    return t;
}

std::shared_ptr<Filter> FilterNumber(int n) {
    switch (n) {
        case 1: return std::make_shared<ColorFilter>(0.0f, 0.0f, 0.12f);
        case 2: return std::make_shared<GrayScaleFilter>();
        case 3: return std::make_shared<SepiaFilter>();
        default: return std::make_shared<ColorFilter>(0.07f, -0.07f, -0.08f);
    }
}

void SetBytes(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

// Every run on the noise afresh (put back with the clock stopped): filtered
// again and again, the picture would drift to colours a filter finds easy
// (sepia's unsure roundings die out, tints pile up at the clamp).
void FilterInPlace(benchmark::State& state) {
    auto filter = FilterNumber(static_cast<int>(state.range(0)));
    const auto noise = Noise(TextureFormat::RGBA32);
    auto picture = Noise(TextureFormat::RGBA32);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(picture->bytes(), noise->bytes(), noise->byteSize());
        state.ResumeTiming();
        benchmark::DoNotOptimize(filter->Execute(picture).get());
    }
    SetBytes(state, picture->byteSize());
}

void FilterInPlaceIn256Bits(benchmark::State& state) {
    WideVectors::Allow512(false);
    FilterInPlace(state);
    WideVectors::Allow512(true);
}

void CopyRGBA32(benchmark::State& state) {
    auto from = Noise(TextureFormat::RGBA32), to = Noise(TextureFormat::RGBA32);
    for (auto _ : state) {
        std::memcpy(to->bytes(), from->bytes(), from->byteSize());
        benchmark::ClobberMemory();
    }
    SetBytes(state, from->byteSize());
}

void ApplyFilterToPhoto(benchmark::State& state) {
    auto filter = FilterNumber(static_cast<int>(state.range(0)));
    auto photo = Noise(TextureFormat::RGB24);
    for (auto _ : state) benchmark::DoNotOptimize(PhotoShootingManager::ApplyFilter(*filter, *photo).get());
    SetBytes(state, photo->byteSize());
}

// ApplyFilter without its filter: what the copy alone costs.
void WidenToNewPicture(benchmark::State& state) {
    auto photo = Noise(TextureFormat::RGB24);
    const size_t count = static_cast<size_t>(kW) * kH;
    for (auto _ : state) {
        auto copy = std::make_shared<Texture2D>(kW, kH, TextureFormat::RGBA32, true);
        Color32* out = copy->Raw32();
        const uint8_t* in = photo->bytes();
        for (size_t i = 0; i < count; ++i, in += 3) out[i] = Color32{in[0], in[1], in[2], 255};
        copy->Apply();
        benchmark::DoNotOptimize(copy.get());
    }
    SetBytes(state, photo->byteSize());
}

Camera* PhotoScene() {
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        SceneManager::ClearBuild();
        SceneLoader::RegisterBuild();
        SceneManager::LoadSceneNow("PhotoShootingScene");
        MainLoop::RunFor(1.5f);  // started, dressed, the reveal transition gone
    }
    return GameObject::Find("Main Camera")->GetComponent<Camera>();
}

void CaptureWholeScreen(benchmark::State& state) {
    Camera* camera = PhotoScene();
    const Rect whole{0, 0, static_cast<float>(kW), static_cast<float>(kH)};
    for (auto _ : state) benchmark::DoNotOptimize(CameraCapture::Take(*camera, kW, kH, whole).get());
    SetBytes(state, static_cast<size_t>(kW) * kH * 3);
}

void CaptureReadOnly(benchmark::State& state) {
    Camera* camera = PhotoScene();
    auto target = CameraCapture::RenderInto(*camera, kW, kH);
    auto picture = std::make_shared<Texture2D>(kW, kH, TextureFormat::RGB24);
    const Rect whole{0, 0, static_cast<float>(kW), static_cast<float>(kH)};
    for (auto _ : state) {
        picture->ReadPixels(whole, 0, 0);
        benchmark::ClobberMemory();
    }
    camera->targetTexture = nullptr;
    RenderTexture::active = nullptr;
    target->Release();
    SetBytes(state, picture->byteSize());
}

void CopyRGB24(benchmark::State& state) {
    auto from = Noise(TextureFormat::RGB24), to = Noise(TextureFormat::RGB24);
    for (auto _ : state) {
        std::memcpy(to->bytes(), from->bytes(), from->byteSize());
        benchmark::ClobberMemory();
    }
    SetBytes(state, from->byteSize());
}

}  // namespace

int main(int argc, char** argv) {
    Prepare();
    const char* names[] = {"", "Blue", "Grey", "Sepia", "Warm"};
    for (int n = 1; n <= 4; ++n) {
        benchmark::RegisterBenchmark((std::string("Filter/") + names[n]).c_str(), FilterInPlace)
            ->Arg(n)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Filter/Sepia256", FilterInPlaceIn256Bits)->Arg(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Copy/RGBA32", CopyRGBA32)->Unit(benchmark::kMillisecond);
    for (int n = 1; n <= 4; ++n) {
        benchmark::RegisterBenchmark((std::string("ApplyFilter/") + names[n]).c_str(), ApplyFilterToPhoto)
            ->Arg(n)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Copy/RGB24ToNewRGBA32", WidenToNewPicture)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Capture/WholeScreen", CaptureWholeScreen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Capture/ReadOnly", CaptureReadOnly)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Copy/RGB24", CopyRGB24)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
