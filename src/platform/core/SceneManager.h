#pragma once
// Scenes by name and build position; plain loads take effect at the end of
// the frame, background loads finish over later frames.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace platform {

// Creates a scene's objects (the scene data loader provides these).
using SceneBuilder = std::function<void(Scene&)>;

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    // Appends a scene to the build list; its build index is its position.
    static void AddToBuild(const std::string& name, SceneBuilder builder);
    static void ClearBuild();
    static int sceneCountInBuildSettings();
    static std::string SceneNameAt(int buildIndex);
    static int BuildIndexOf(std::string_view name);

    // Requests a plain load, carried out at the end of the frame. An unknown
    // scene is logged and reported with false; the current scene stays.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    // Loads over the next few frames; the operation reports progress.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Replaces the scene now (driver, tests); not from inside a callback.
    static bool LoadSceneNow(std::string_view name);

    static Scene* GetActiveScene();
    static std::string ActiveSceneName();
    static bool IsLoadPending();

    // Called by the frame loop at the end of a frame.
    static void ProcessPendingLoad();
    // Observers told after every scene replacement (driver, audio, ...).
    static void AddSceneLoadedListener(std::function<void(Scene&)> listener);
    // Observers told when a replacement has destroyed the old scene's
    // objects and the new scene is not yet built.
    static void AddSceneUnloadedListener(std::function<void()> listener);
};

}  // namespace platform
