// Scene loading and start-up, on the game's own build (assets/build.json):
//   LoadScene/<Name>/first  parse + build + every picture rasterised and decoded (the first visit
//                           after installing: the picture cache on disk empty, then filled)
//   LoadScene/<Name>/cold   parse + build + every picture from the picture cache on disk (a first
//                           visit in a later run)
//   LoadScene/<Name>/warm   build again with parsed files and pictures cached (a later visit)
//   CheckScene/<Name>       the start-up check of one scene (parse once, then dry run)
//   Startup/ToFirstFrame    build list, check of every scene and prefab, first frame
// Headless renderer, in-memory preferences, scripted host; nothing is drawn. The picture cache
// lives in a folder of its own under /tmp for the run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "platform/app/App.h"
#include "platform/core/Debug.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/SceneLoader.h"
#include "platform/host/HostBridge.h"
#include "platform/host/ScriptedHost.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/fastpaths/PictureCache.h"

using namespace platform;

namespace {

std::filesystem::path PictureFolder() {
    return std::filesystem::temp_directory_path() / ("bench_scenes_pictures_" + std::to_string(getpid()));
}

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
    PictureCache::Shared().SetFolder(PictureFolder());
    // The layer the build ships beside the game (one folder up from here);
    // CHICKSTYLE_PICTURE_SHIPPED=off measures a first run without it.
    if (!std::getenv("CHICKSTYLE_PICTURE_SHIPPED"))
        PictureCache::Shared().SetShippedFolder(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                                                "pictures");
}

std::vector<std::string> RegisterBuild() {
    SceneManager::ClearBuild();
    return SceneLoader::RegisterBuild().scenes;
}

// A load with every asset cache of the process empty; `firstEver` empties
// the picture cache on disk too, else it is filled by an untimed load first.
void Load(benchmark::State& state, const std::string& name, bool firstEver) {
    RegisterBuild();
    if (!firstEver) {
        SceneLoader::ClearCache();
        SceneManager::LoadSceneNow(name);
    }
    for (auto _ : state) {
        state.PauseTiming();
        World::Reset();
        SceneLoader::ClearCache();
        if (firstEver) std::filesystem::remove_all(PictureFolder());
        state.ResumeTiming();
        SceneManager::LoadSceneNow(name);
    }
    World::Reset();
}

void LoadFirst(benchmark::State& state, std::string name) { Load(state, name, true); }
void LoadCold(benchmark::State& state, std::string name) { Load(state, name, false); }

void LoadWarm(benchmark::State& state, std::string name) {
    RegisterBuild();
    SceneManager::LoadSceneNow(name);
    for (auto _ : state) {
        state.PauseTiming();
        World::Reset();
        state.ResumeTiming();
        SceneManager::LoadSceneNow(name);
    }
    World::Reset();
}

void Check(benchmark::State& state, std::string name) {
    const std::string file = SceneLoader::SceneFile(name);
    SceneLoader::Validate(file);  // parsed once, as start-up parses each file once
    for (auto _ : state) benchmark::DoNotOptimize(SceneLoader::Validate(file));
}

void StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        World::Reset();
        SceneLoader::ClearCache();
        state.ResumeTiming();
        auto scenes = RegisterBuild();
        benchmark::DoNotOptimize(SceneLoader::ValidateAll(scenes));
        SceneManager::LoadScene(0);
        MainLoop::Tick(1.0f / 60);
    }
    World::Reset();
}

}  // namespace

int main(int argc, char** argv) {
    Prepare();
    for (const auto& name : RegisterBuild()) {
        benchmark::RegisterBenchmark(("LoadScene/" + name + "/first").c_str(), LoadFirst, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LoadScene/" + name + "/cold").c_str(), LoadCold, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LoadScene/" + name + "/warm").c_str(), LoadWarm, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CheckScene/" + name).c_str(), Check, name)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Startup/ToFirstFrame", StartupToFirstFrame)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(PictureFolder());
    return 0;
}
