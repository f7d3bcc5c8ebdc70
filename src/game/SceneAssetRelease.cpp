/*
 * Hooks a drop of no longer used assets onto the scene-loaded event.
 */
#include "game/SceneAssetRelease.h"

#include "platform/core/SceneManager.h"
#include "platform/data/AssetLoaders.h"

void SceneAssetRelease::Install() {
    platform::SceneManager::AddSceneLoadedListener(
        [](platform::Scene&) { platform::AssetLoaders::UnloadUnusedAssets(); });
}
