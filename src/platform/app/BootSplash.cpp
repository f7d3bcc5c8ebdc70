/*
 * Start only launches a coroutine; the wait, the build check and the load happen there.
 */
#include "platform/app/BootSplash.h"

#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"

namespace platform {

void BootSplash::Start() { StartCoroutine(DelayAndLoadSceneC(sceneToLoad, delay)); }

// The scene name is taken by value, so the coroutine keeps its own copy across the wait.
Routine BootSplash::DelayAndLoadSceneC(std::string scene, float seconds) {
    co_await WaitForSeconds{seconds};
    if (SceneManager::BuildIndexOf(scene) < 0) {
        Debug::Log("Splash: scene \"" + scene + "\" is not in the build yet; staying on the splash");
        co_return;
    }
    SceneManager::LoadScene(scene);
}

}  // namespace platform
