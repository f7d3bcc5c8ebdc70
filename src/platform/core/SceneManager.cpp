/*
 * Holds the ordered build list and at most one requested load, and swaps scenes when that load is
 * due. LoadScene and LoadSceneAsync only record a request; ProcessPendingLoad later counts down
 * background loads and hands the due index to Replace. Replace unloads the old scene, tells the
 * unloaded listeners, builds the new scene and tells the loaded listeners, in that order.
 * LoadSceneNow goes straight to Replace.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Debug.h"
#include "platform/core/World.h"

namespace platform {
namespace {
struct BuildEntry {
    std::string name;
    SceneBuilder builder;
};
// An index of -1 means nothing is pending; a null op marks a plain load, which has no frames to
// wait.
struct Pending {
    int index = -1;
    std::shared_ptr<AsyncOperation> op;  // background loads
    int framesLeft = 0;
};
struct State {
    std::vector<BuildEntry> build;
    Pending pending;
    std::vector<std::function<void(Scene&)>> listeners;
    std::vector<std::function<void()>> unloadedListeners;
};
State& S() {
    static State s;
    return s;
}
// A background load takes this many frames, so that callers see progress.
constexpr int kAsyncFrames = 3;

// A valid request overwrites the one already pending, so the last one in a frame wins. A bad
// index, including the -1 BuildIndexOf gives for an unknown name, leaves the pending one as it
// was.
bool Request(int index, std::shared_ptr<AsyncOperation> op) {
    if (index < 0 || index >= static_cast<int>(S().build.size())) return false;
    int frames = op ? kAsyncFrames : 0;
    S().pending = {index, std::move(op), frames};
    return true;
}

void Replace(int index) {
    auto& e = S().build[static_cast<size_t>(index)];
    World::Get().UnloadActiveScene();
    // Both listener lists are copied before their loops, so a listener can add another without
    // invalidating the iteration.
    auto unloaded = S().unloadedListeners;
    for (auto& l : unloaded) l();
    World::Get().BuildScene(e.name, index, e.builder);
    auto listeners = S().listeners;
    for (auto& l : listeners) l(World::Get().activeScene());
}
}  // namespace

void SceneManager::AddToBuild(const std::string& name, SceneBuilder builder) {
    S().build.push_back({name, std::move(builder)});
}
void SceneManager::ClearBuild() {
    S().build.clear();
    S().pending = {};
    S().listeners.clear();
    S().unloadedListeners.clear();
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().build.size()); }
std::string SceneManager::SceneNameAt(int i) {
    return i >= 0 && i < sceneCountInBuildSettings() ? S().build[static_cast<size_t>(i)].name : std::string();
}
int SceneManager::BuildIndexOf(std::string_view name) {
    // With duplicate names the lowest index wins; the later scene can still be loaded by its
    // index.
    for (size_t i = 0; i < S().build.size(); ++i)
        if (S().build[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Request(BuildIndexOf(name), nullptr)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build.");
        return false;
    }
    return true;
}
bool SceneManager::LoadScene(int buildIndex) {
    if (!Request(buildIndex, nullptr)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: it is not in the build.");
        return false;
    }
    return true;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Request(BuildIndexOf(name), op)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build.");
        return nullptr;
    }
    return op;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Request(buildIndex, op)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: it is not in the build.");
        return nullptr;
    }
    return op;
}
bool SceneManager::LoadSceneNow(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the build.");
        return false;
    }
    // Drops any earlier request, which would otherwise replace this scene at the next
    // ProcessPendingLoad.
    S().pending = {};
    Replace(index);
    return true;
}

Scene* SceneManager::GetActiveScene() { return &World::Get().activeScene(); }
std::string SceneManager::ActiveSceneName() { return World::Get().activeScene().name; }
bool SceneManager::IsLoadPending() { return S().pending.index >= 0; }

void SceneManager::ProcessPendingLoad() {
    Pending& p = S().pending;
    if (p.index < 0) return;
    if (p.op) {
        if (p.framesLeft > 0) {
            --p.framesLeft;
            // With three frames, successive calls report 0.3, 0.6 and 0.9; the fourth call is the
            // first that can swap the scene.
            p.op->progress = 0.9f * static_cast<float>(kAsyncFrames - p.framesLeft) / kAsyncFrames;
            return;
        }
        // The load stays pending at 0.9 until the caller allows activation.
        if (!p.op->allowSceneActivation) return;
    }
    // The slot is copied and emptied before Replace, because p refers to the shared state: a load
    // requested by a listener or builder during the swap is then kept for the next call instead of
    // being wiped.
    Pending done = p;
    p = {};
    Replace(done.index);
    // Set only after Replace returns, so loaded listeners still see isDone as false.
    if (done.op) {
        done.op->progress = 1;
        done.op->isDone = true;
    }
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    S().listeners.push_back(std::move(listener));
}

void SceneManager::AddSceneUnloadedListener(std::function<void()> listener) {
    S().unloadedListeners.push_back(std::move(listener));
}

}  // namespace platform
