/*
 * Makes Animator and ParticleSystem known to the Registry under those names, and gives the asset
 * loaders a Load and a Check function for AnimatorController that use only the request's path.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Registry.h"
#include "platform/data/AssetLoaders.h"

namespace platform {

void RegisterAnimTypes() {
    Registry::RegisterComponent<Animator>("Animator");
    Registry::RegisterComponent<ParticleSystem>("ParticleSystem");
    AssetLoaders::Register<AnimatorController>(
        [](const AssetRequest& r) { return AnimatorController::Load(r.path); }, false,
        [](const AssetRequest& r) { return AnimatorController::Check(r.path); });
}

}  // namespace platform
