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
    currentOutfit_ = defaultOutfit;
    sdefaultOutfit_ = defaultOutfit;
    chosenHair_ = defaultHair;
    outfitType_ = defaultOutfit ? defaultOutfit->type : OutfitType::Dress;
}

void GlobalVariables::DisableLog() { Debug::SetEnabled(false); }

void GlobalVariables::ResetState() {
    instance = nullptr;
    outfitType_ = OutfitType::Dress;
    itemsUsed_ = 0;
    sdefaultOutfit_ = nullptr;
    currentOutfit_ = nullptr;
    stylistOutfit_ = nullptr;
    chosenHair_ = nullptr;
    shootingLocation_ = nullptr;
    girlTex_ = nullptr;
    makeUpSkinTex_ = nullptr;
    eyebrowTex_ = nullptr;
    eyeLashMaterial_ = nullptr;
    eyesTexture_ = nullptr;
}
