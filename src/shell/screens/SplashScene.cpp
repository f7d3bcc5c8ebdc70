#include "shell/screens/SplashScene.h"

#include "platform/core/SceneManager.h"

using namespace platform;

void SplashScene::Reflect(Fields& f) { f.Field("sceneToLoad", sceneToLoad); }

void SplashScene::Start() { StartCoroutine(DelayAndLoadScene()); }

Routine SplashScene::DelayAndLoadScene() {
    // The full wait, however fast the home scene would load: the title is
    // meant to be seen.
    co_await WaitForSeconds{2.0f};
    SceneManager::LoadScene(sceneToLoad);
}
