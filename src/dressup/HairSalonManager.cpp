/*
 * Runs the hair salon: it dresses the chick's upper body from the shared state, lists the hair
 * styles and puts on the one tapped. A tap goes from the choice list through OnChoiceTapped to
 * ChoiceTap::Handle, which gets ChangeHair as its callback, and ChangeHair records the style in
 * GlobalVariables. The accessories are placed again after each hair change because their position
 * depends on the hair. Start has to find the canvas and the scroll content before the list is
 * opened, since the other methods reach both through Need.
 */
#include "dressup/HairSalonManager.h"

#include "common/SceneObjects.h"
#include "dressup/ChickDressing.h"
#include "dressup/ChoiceTap.h"
#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/menus/MenuManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

namespace {

// Path below the canvas, which must match the scene's hierarchy. It doubles as the object name in
// the error that Need throws.
constexpr const char* kSelectionScroll = "HairSalon/ScrollHolder/CategoryScrollView/Viewport/Content";

// Turns an unset or destroyed reference into a SceneError that names the object, so callers can
// use the returned pointer without a check of their own.
GameObject* Need(const Ref<GameObject>& ref, const char* what) {
    if (!ref) throw SceneError(std::string("There is no '") + what + "' game object on the scene!");
    return ref.get();
}

}  // namespace

// The canvas and selectionScroll fields are left out because Start looks them up itself.
void HairSalonManager::Reflect(Fields& f) {
    f.Field("hairCategoryData", hairCategoryData);
    f.Field("hairHolder", hairHolder);
    f.Field("dressesHolder", dressesHolder);
    f.Field("shirtsHolder", shirtsHolder);
    f.Field("chickBody", chickBody);
    f.Field("chickEyebrows", chickEyebrows);
    f.Field("chickEyes", chickEyes);
    f.Field("accessoriesHolder", accessoriesHolder);
}

void HairSalonManager::Start() {
    if (!hairCategoryData) throw SceneError("There is no hair catalogue on the scene!");
    // The unlock state has to be loaded before OpenHairCategory builds the list from this
    // catalogue.
    hairCategoryData->LoadUnlocked();
    canvas = SceneObjects::Canvas();
    selectionScroll = SceneObjects::UnderCanvas(kSelectionScroll);
    OpenHairCategory();
    LoadDressUpChoices();
    LoadHair();
}

void HairSalonManager::OpenHairCategory() {
    DeselectChoices();
    // The list's callback holds a Ref and not a bare this, so a tap that arrives after the
    // component is gone finds an empty Ref and does nothing.
    Ref<HairSalonManager> self(this);
    ChoiceList::Build(Need(selectionScroll, kSelectionScroll), *hairCategoryData,
                      [self](int index, const ChoiceList::Choice& choice) {
                          if (HairSalonManager* m = self.get()) m->OnChoiceTapped(index, choice);
                      });
}

// The tap does not change the hair directly. ChoiceTap::Handle receives the catalogue, the choice
// and the menu for coin offers, and ChangeHair is passed along as the step that wears the style.
void HairSalonManager::OnChoiceTapped(int index, const ChoiceList::Choice& choice) {
    ChoiceTap::Variant variant;
    variant.coinOfferPrefix = "解锁花费";
    variant.coinsMarkFirst = true;
    Ref<HairSalonManager> self(this);
    ChoiceTap::Handle(hairCategoryData, index, choice, selectionScroll,
                      *SceneObjects::ComponentOf<MenuManager>(Need(canvas, "Canvas")),
                      [self](const DressUpItemRef& hair) {
                          if (HairSalonManager* m = self.get()) m->ChangeHair(hair);
                      },
                      variant);
}

void HairSalonManager::DeselectChoices() { ChoiceList::Deselect(Need(selectionScroll, kSelectionScroll)); }

// Static, and working only on the given holder and GlobalVariables, so it needs no
// HairSalonManager in the scene. The hair must not be empty, as it is dereferenced. The old styles
// are hidden before the new one is worn; the other way round would hide the new one as well.
void HairSalonManager::PutOnHair(GameObject* holder, const DressUpItemRef& hair) {
    ChickDressing::HideChildren(holder);
    holder->SetActive(true);
    // Must be tested before SetChosenHair, which would make the condition false. The first style
    // chosen adds 1 to the item count; swapping it for a second or third adds 0.
    if (!GlobalVariables::chosenHair) GlobalVariables::CountItem(1);
    GlobalVariables::SetChosenHair(hair);
    ChickDressing::Wear(holder, *hair);
}

// PutOnHair does the wearing and counting; this adds the click and moves the accessories to suit
// the new hair. The sound manager may be absent, in which case the change happens silently.
void HairSalonManager::ChangeHair(const DressUpItemRef& hair) {
    PutOnHair(Need(hairHolder, "hairHolder"), hair);
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_DressUpButtonClick();
    ChickDressing::PlaceAccessories(accessoriesHolder.get(), GlobalVariables::currentOutfit.get(), hair);
}

// Restores the recorded hair without touching the item count, unlike PutOnHair, so reopening the
// salon does not count the same style again.
void HairSalonManager::LoadHair() {
    ChickDressing::PlaceHair(Need(hairHolder, "hairHolder"), GlobalVariables::chosenHair);
    ChickDressing::PlaceAccessories(accessoriesHolder.get(), GlobalVariables::currentOutfit.get(),
                                    GlobalVariables::chosenHair);
}

void HairSalonManager::StartOver() {
    MenuManager* menu = SceneObjects::ComponentOf<MenuManager>(Need(canvas, "Canvas"));
    Ref<MenuManager> ref(menu);
    menu->ShowPopUpDialog("重新开始?", "当前造型将丢失！", [ref] {
        // The outfit is deleted before the scene loads, because the new scene's Start dresses the
        // chick from the shared state and would otherwise show the old look. The menu is held by a
        // Ref since the player may answer long after this method returned.
        if (MenuManager* m = ref.get()) {
            m->DeleteCurrentOutfit();
            m->LoadSceneWithComingTransition("HairSalon");
        }
    }, nullptr);
}

void HairSalonManager::LoadDressUpChoices() {
    // The upper-body dressing; an empty outfit or unknown type still gets the make-up.
    ChickDressing::DressUpperBody(Need(dressesHolder, "dressesHolder"), Need(shirtsHolder, "shirtsHolder"),
                                  GlobalVariables::currentOutfit.get());
    ChickDressing::ApplyMakeUp(Need(chickBody, "chickBody"), Need(chickEyebrows, "chickEyebrows"),
                               Need(chickEyes, "chickEyes"));
}
