#include "game/SceneAssetRelease.h"

#include "platform/core/SceneManager.h"
#include "platform/data/AssetLoaders.h"

void SceneAssetRelease::Install() {
    // Once between the scenes, so that the old scene's pictures are gone
    // before the new scene decodes its own (they were both held at once: the
    // make-up salon's entrance peaked with the home screen's pictures still
    // cached), and once after, for what the new scene's build let go.
    platform::SceneManager::AddSceneUnloadedListener([] { platform::AssetLoaders::UnloadUnusedAssets(); });
    platform::SceneManager::AddSceneLoadedListener(
        [](platform::Scene&) { platform::AssetLoaders::UnloadUnusedAssets(); });
}
