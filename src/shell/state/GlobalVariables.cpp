#include "shell/state/GlobalVariables.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace {
Ref<GlobalVariables> instance;
}

GlobalVariables* GlobalVariables::Instance() { return instance.get(); }

void GlobalVariables::Reflect(Fields& f) {
    f.Field("defaultOutfit", defaultOutfit);
    f.Field("defaultHair", defaultHair);
}

void GlobalVariables::Awake() {
    instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    // Every copy re-applies the defaults: the scene that holds the state is
    // loaded once per run, so this is the start of the run's look.
    currentOutfit = defaultOutfit;
    sdefaultOutfit = defaultOutfit;
    chosenHair = defaultHair;
    outfitType = defaultOutfit ? defaultOutfit->type : OutfitType::Dress;
}

void GlobalVariables::DisableLog() { Debug::SetEnabled(false); }

void GlobalVariables::ResetState() {
    instance = nullptr;
    outfitType = OutfitType::Dress;
    itemsUsed = 0;
    sdefaultOutfit.reset();
    currentOutfit.reset();
    stylistOutfit.reset();
    chosenHair.reset();
    shootingLocation.reset();
    girlTex.reset();
    makeUpSkinTex.reset();
    eyebrowTex.reset();
    eyeLashMaterial.reset();
    eyesTexture.reset();
}
