/*
 * Adds a scene-loaded listener that goes through the two outfits and the hair held in
 * GlobalVariables and has each one that is set load its materials.
 */
#include "dressup/WornMaterials.h"

#include "platform/core/SceneManager.h"
#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/state/GlobalVariables.h"

void WornMaterials::Install() {
    platform::SceneManager::AddSceneLoadedListener([](platform::Scene&) { Load(); });
}

void WornMaterials::Load() {
    for (const OutfitRef* outfit : {&GlobalVariables::currentOutfit, &GlobalVariables::stylistOutfit})
        if (*outfit) (*outfit)->LoadMaterials();
    if (GlobalVariables::chosenHair) GlobalVariables::chosenHair->material.get();
}
