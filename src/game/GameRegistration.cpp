/*
 * Calls the registration function of each subsystem in a fixed order and then installs the state
 * report, the scene asset release and the worn materials. It runs straight through, with no check
 * of whether a step succeeded.
 */
#include "game/GameRegistration.h"

#include "ads/AdsTypes.h"
#include "contest/ContestTypes.h"
#include "gallery/GalleryTypes.h"
#include "game/GameStateReport.h"
#include "game/SceneAssetRelease.h"
#include "dressup/DressUpTypes.h"
#include "dressup/WornMaterials.h"
#include "makeup/MakeUpTypes.h"
#include "photo/PhotoTypes.h"
#include "rewards/RewardsTypes.h"
#include "shell/ShellTypes.h"

// One line per subsystem; keep the shell first (the others use its assets).
void RegisterGameTypes() {
    RegisterShellTypes();
    RegisterAdsTypes();
    RegisterContestTypes();
    RegisterDressUpTypes();
    RegisterMakeUpTypes();
    RegisterPhotoTypes();
    RegisterRewardsTypes();
    RegisterGalleryTypes();
    GameStateReport::Install();
    SceneAssetRelease::Install();
    WornMaterials::Install();
}
