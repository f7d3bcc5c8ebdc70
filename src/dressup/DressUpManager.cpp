#include "dressup/DressUpManager.h"

#include "ads/ClientIdeSystem.h"
#include "dressup/ChickDressing.h"
#include "dressup/ChoiceTap.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "shell/CatalogueAssetTypes.h"
#include "shell/GlobalVariables.h"
#include "shell/MenuManager.h"
#include "shell/SceneObjects.h"
#include "shell/SoundManager.h"

using namespace platform;

namespace {

constexpr const char* kSelectionScroll = "DressUp/ScrollHolder/SelectionScrollView/Viewport/Content";
constexpr const char* kCategoryScroll = "DressUp/ScrollHolder/CategoryScrollView/Viewport/Content";
constexpr const char* kScrollHolder = "DressUp/ScrollHolder";

Outfit& CurrentOutfit() {
    // The salon writes into the shared record; a scene started without the
    // loader's state gets a fresh one.
    if (!GlobalVariables::currentOutfit) GlobalVariables::currentOutfit = std::make_shared<Outfit>();
    return *GlobalVariables::currentOutfit;
}

GameObject* Need(const Ref<GameObject>& ref, const char* what) {
    if (!ref) throw SceneError(std::string("There is no '") + what + "' game object on the scene!");
    return ref.get();
}

}  // namespace

void DressUpManager::Reflect(Fields& f) {
    f.Field("dressesCategoryData", dressesCategoryData);
    f.Field("pantsCategoryData", pantsCategoryData);
    f.Field("skirtsCategoryData", skirtsCategoryData);
    f.Field("shirtsCategoryData", shirtsCategoryData);
    f.Field("shoesCategoryData", shoesCategoryData);
    f.Field("dressesHolder", dressesHolder);
    f.Field("pantsHolder", pantsHolder);
    f.Field("skirtsHolder", skirtsHolder);
    f.Field("shirtsHolder", shirtsHolder);
    f.Field("shoesHolder", shoesHolder);
    f.Field("fullParticle", fullParticle);
    f.Field("pantsAndSkirtParticle", pantsAndSkirtParticle);
    f.Field("shirtParticle", shirtParticle);
    f.Field("shoesParticle", shoesParticle);
    f.Field("hairHolder", hairHolder);
    f.Field("chickBody", chickBody);
    f.Field("chickEyebrows", chickEyebrows);
    f.Field("chickEyes", chickEyes);
}

void DressUpManager::Awake() {
    if (instance_ && instance_.get() != this)
        Object::Destroy(gameObject());
    else
        instance_ = this;
    for (auto* category : {&shoesCategoryData, &skirtsCategoryData, &pantsCategoryData, &dressesCategoryData,
                           &shirtsCategoryData})
        if (*category) (*category)->LoadUnlocked();
}

void DressUpManager::Start() {
    for (const auto* holder : {&dressesHolder, &pantsHolder, &skirtsHolder, &shirtsHolder, &shoesHolder})
        Need(*holder, "garment holder");
    canvas = SceneObjects::Canvas();
    selectionScroll = SceneObjects::UnderCanvas(kSelectionScroll);
    categoryScroll = SceneObjects::UnderCanvas(kCategoryScroll);
    scrollHolder = SceneObjects::UnderCanvas(kScrollHolder);
    LoadDressUpChoices();
}

void DressUpManager::LoadDressUpChoices() {
    ChickDressing::DressEveryPiece({dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder},
                                   GlobalVariables::currentOutfit.get());
    ChickDressing::PlaceHair(Need(hairHolder, "hairHolder"), GlobalVariables::chosenHair);
    ChickDressing::ApplyMakeUp(Need(chickBody, "chickBody"), Need(chickEyebrows, "chickEyebrows"),
                               Need(chickEyes, "chickEyes"));
}

// ---- categories ------------------------------------------------------------

const DressUpManager::KindSpec& DressUpManager::SpecOf(Kind kind) {
    static const KindSpec specs[] = {
        {&DressUpManager::dressesCategoryData, "DressCategory/Selected", &DressUpManager::ChangeDress, ""},
        {&DressUpManager::pantsCategoryData, "PantsCategory/Selected", &DressUpManager::ChangePants, ""},
        {&DressUpManager::skirtsCategoryData, "SkirtCategory/Selected", &DressUpManager::ChangeSkirt, ""},
        {&DressUpManager::shirtsCategoryData, "ShirtCategory/Selected", &DressUpManager::ChangeShirt,
         "CUvam unlock za shirt "},
        {&DressUpManager::shoesCategoryData, "ShoesCategory/Selected", &DressUpManager::ChangeShoes, ""},
    };
    return specs[static_cast<int>(kind)];
}

void DressUpManager::OpenDressesCategory() { OpenCategory(Kind::Dresses); }
void DressUpManager::OpenPantsCategory() { OpenCategory(Kind::Pants); }
void DressUpManager::OpenSkirtsCategory() { OpenCategory(Kind::Skirts); }
void DressUpManager::OpenShirtsCategory() { OpenCategory(Kind::Shirts); }
void DressUpManager::OpenShoesCategory() { OpenCategory(Kind::Shoes); }

void DressUpManager::OpenCategory(Kind kind) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_DressUpButtonClick();
    StartCoroutine(OpenCategoryC(kind));
    ClientIdeSystem::Control(ClientIde::Native, "101");
}

Routine DressUpManager::OpenCategoryC(Kind kind) {
    SceneObjects::ComponentOf<Animator>(Need(scrollHolder, kScrollHolder))->SetTrigger("show");
    co_await WaitForSeconds{0.4f};
    CleanScroll();
    DeselectCategories();
    DeselectChoices();
    const KindSpec& spec = SpecOf(kind);
    SceneObjects::Under(Need(categoryScroll, kCategoryScroll), spec.highlight)->SetActive(true);
    const std::shared_ptr<Category>& category = this->*spec.category;
    if (!category) throw SceneError("There is no catalogue for this category on the scene!");
    Ref<DressUpManager> self(this);
    ChoiceList::Build(selectionScroll.get(), *category, [self, kind](int index, const ChoiceList::Choice& choice) {
        if (DressUpManager* m = self.get()) m->OnChoiceTapped(kind, index, choice);
    });
}

void DressUpManager::OnChoiceTapped(Kind kind, int index, const ChoiceList::Choice& choice) {
    const KindSpec& spec = SpecOf(kind);
    ChoiceTap::Variant variant;
    variant.videoUnlockLog = spec.unlockLog;
    auto change = spec.change;
    Ref<DressUpManager> self(this);
    ChoiceTap::Handle(this->*spec.category, index, choice, selectionScroll,
                      *SceneObjects::ComponentOf<MenuManager>(Need(canvas, "Canvas")),
                      [self, change](const DressUpItemRef& entry) {
                          if (DressUpManager* m = self.get()) (m->*change)(entry);
                      },
                      variant);
}

void DressUpManager::CleanScroll() { ChoiceList::Clean(Need(selectionScroll, kSelectionScroll)); }

void DressUpManager::DeselectCategories() {
    Transform* t = Need(categoryScroll, kCategoryScroll)->transform();
    for (int i = 0; i < t->childCount(); ++i) SceneObjects::Under(t->GetChild(i)->gameObject(), "Selected")->SetActive(false);
}

void DressUpManager::DeselectChoices() { ChoiceList::Deselect(Need(selectionScroll, kSelectionScroll)); }

// ---- changing garments -----------------------------------------------------

DressUpItemRef DressUpManager::DefaultPiece(const Category& category) {
    for (const auto& item : category.items)
        if (item && item->isDefault) return item;
    if (category.items.empty()) throw SceneError("The catalogue '" + category.name + "' has no entries!");
    return category.items.front();
}

DressUpItemRef DressUpManager::WearDefault(const Category& category, GameObject* holder) {
    DressUpItemRef piece = DefaultPiece(category);
    ChickDressing::Wear(holder, *piece);
    return piece;
}

void DressUpManager::Count(bool& flag, std::initializer_list<bool*> cleared) {
    if (!flag) ++GlobalVariables::itemsUsed;
    flag = true;
    for (bool* other : cleared) {
        if (*other) --GlobalVariables::itemsUsed;
        *other = false;
    }
}

void DressUpManager::BeginChange(void (DressUpManager::*effect)()) {
    SoundManager* sound = SoundManager::Instance();
    if (sound) sound->Play_DressUpButtonClick();
    ++itemsChanged;
    if (itemsChanged % 5 == 0 && sound) {
        Debug::Log("Dress-up phrase after change " + std::to_string(itemsChanged));
        sound->Play_RandomPhrase();
    }
    (this->*effect)();
}

void DressUpManager::ChangeDress(const DressUpItemRef& dress) {
    BeginChange(&DressUpManager::PlayParticle);
    Outfit& outfit = CurrentOutfit();
    outfit.dress = dress;
    outfit.type = OutfitType::Dress;
    ChickDressing::HideChildren(dressesHolder.get());
    dressesHolder->SetActive(true);
    pantsHolder->SetActive(false);
    shirtsHolder->SetActive(false);
    skirtsHolder->SetActive(false);
    ChickDressing::Wear(dressesHolder.get(), *dress);
    Count(bDress, {&bSkirt, &bShirt, &bPants});
}

void DressUpManager::ChangePants(const DressUpItemRef& pants) {
    BeginChange(&DressUpManager::PlayPantsSkirtParticle);
    Outfit& outfit = CurrentOutfit();
    outfit.pants = pants;
    outfit.type = OutfitType::PantsAndShirt;
    ChickDressing::HideChildren(pantsHolder.get());
    if (!ChickDressing::AnyChildShown(shirtsHolder.get())) outfit.shirt = WearDefault(*shirtsCategoryData, shirtsHolder.get());
    pantsHolder->SetActive(true);
    dressesHolder->SetActive(false);
    shirtsHolder->SetActive(true);
    skirtsHolder->SetActive(false);
    ChickDressing::Wear(pantsHolder.get(), *pants);
    Count(bPants, {&bDress, &bSkirt});
}

void DressUpManager::ChangeSkirt(const DressUpItemRef& skirt) {
    BeginChange(&DressUpManager::PlayPantsSkirtParticle);
    Outfit& outfit = CurrentOutfit();
    outfit.skirt = skirt;
    outfit.type = OutfitType::SkirtAndShirt;
    ChickDressing::HideChildren(skirtsHolder.get());
    if (!ChickDressing::AnyChildShown(shirtsHolder.get())) outfit.shirt = WearDefault(*shirtsCategoryData, shirtsHolder.get());
    pantsHolder->SetActive(false);
    skirtsHolder->SetActive(true);
    shirtsHolder->SetActive(true);
    dressesHolder->SetActive(false);
    ChickDressing::Wear(skirtsHolder.get(), *skirt);
    Count(bSkirt, {&bPants, &bDress});
}

void DressUpManager::ChangeShirt(const DressUpItemRef& shirt) {
    BeginChange(&DressUpManager::PlayShirtParticle);
    Outfit& outfit = CurrentOutfit();
    outfit.shirt = shirt;
    if (outfit.type == OutfitType::Dress) outfit.type = OutfitType::PantsAndShirt;
    ChickDressing::HideChildren(shirtsHolder.get());
    // A skirt outfit keeps its skirt: no type stands for pants and a skirt
    // together, so no pants are added and the type stays SkirtAndShirt.
    if (outfit.type == OutfitType::PantsAndShirt) {
        if (!ChickDressing::AnyChildShown(pantsHolder.get()))
            outfit.pants = WearDefault(*pantsCategoryData, pantsHolder.get());
        pantsHolder->SetActive(true);
    }
    shirtsHolder->SetActive(true);
    dressesHolder->SetActive(false);
    ChickDressing::Wear(shirtsHolder.get(), *shirt);
    Count(bShirt, {&bDress});
}

void DressUpManager::ChangeShoes(const DressUpItemRef& shoes) {
    BeginChange(&DressUpManager::PlayShoesParticle);
    CurrentOutfit().shoes = shoes;
    ChickDressing::HideChildren(shoesHolder.get());
    shoesHolder->SetActive(true);
    ChickDressing::Wear(shoesHolder.get(), *shoes);
    Count(bShoes, {});
}

// ---- effects ---------------------------------------------------------------

void DressUpManager::PlayEffectOf(GameObject* effect) {
    if (!effect) throw SceneError("There is no particle effect on the scene!");
    SceneObjects::ComponentOf<ParticleSystem>(effect)->Play();
}

void DressUpManager::PlayParticle() {
    GameObject* full = Need(fullParticle, "fullParticle");
    Transform* t = full->transform();
    for (int i = 0; i < t->childCount(); ++i) PlayEffectOf(t->GetChild(i)->gameObject());
    Animator* animator = SceneObjects::ComponentOf<Animator>(full);
    animator->Rebind();
    animator->Play("Particle");
}

void DressUpManager::PlayPantsSkirtParticle() { PlayEffectOf(pantsAndSkirtParticle.get()); }
void DressUpManager::PlayShirtParticle() { PlayEffectOf(shirtParticle.get()); }
void DressUpManager::PlayShoesParticle() { PlayEffectOf(shoesParticle.get()); }

void DressUpManager::HireStylist() {
    // The same offer as the other salons' button: only a player who can pay
    // the stylist goes on, the others are offered coins for a video.
    SceneObjects::ComponentOf<MenuManager>(Need(canvas, "Canvas"))->HireStylist();
}
