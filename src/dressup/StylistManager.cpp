/*
 * Draws a random outfit as the stylist's proposal while the chick on this screen keeps wearing the
 * player's own. GenerateOutfit stores the proposal in GlobalVariables::stylistOutfit, and
 * BagClicked moves on to the choice screen that reads it from there. The way back depends on
 * MenuManager::lastScene, which Start corrects when it does not name a salon. That happens before
 * the back button gets its label and listener, so both lead to the same place.
 */
#include "dressup/StylistManager.h"

#include "ads/ClientIdeSystem.h"
#include "common/SceneObjects.h"
#include "dressup/ChickDressing.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/data/AssetLoaders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/menus/MenuManager.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

namespace {

// Rejects a missing or empty catalogue before RandomEntry indexes into it, since an empty one has
// no valid index to draw.
const Category& Need(const std::shared_ptr<Category>& category) {
    if (!category || category->items.empty()) throw SceneError("There is no stylist catalogue on the scene!");
    return *category;
}

}  // namespace

void StylistManager::Reflect(Fields& f) {
    f.Field("dressesCategory", dressesCategory);
    f.Field("pantsCategory", pantsCategory);
    f.Field("shirtCategory", shirtCategory);
    f.Field("shoesCategory", shoesCategory);
    f.Field("skirtsCategory", skirtsCategory);
    f.Field("dressesHolder", dressesHolder);
    f.Field("pantsHolder", pantsHolder);
    f.Field("skirtsHolder", skirtsHolder);
    f.Field("shirtsHolder", shirtsHolder);
    f.Field("shoesHolder", shoesHolder);
    f.Field("hairHolder", hairHolder);
    f.Field("accessoriesCategory", accessoriesCategory);
    f.Field("accessoriesHolder", accessoriesHolder);
}

// Doubles as the test for a salon: Start treats a null result as a scene that the player cannot be
// sent back to.
const char* StylistManager::BackLabel(const std::string& salon) {
    if (salon == "DressUp") return "Go back to dress up salon";
    if (salon == "MakeUpSalon") return "Go back to makeup salon";
    if (salon == "HairSalon") return "Go back to hair salon";
    return nullptr;
}

void StylistManager::Start() {
    canvas = SceneObjects::Canvas();
    GenerateOutfit();
    LoadDressUpChoices();
    // For example, with lastScene "LikeDislikeFashionStylistChoice" and scenecameFrom "HairSalon",
    // the label lookup gives null, lastScene becomes "HairSalon" and the button reads "Go back to
    // hair salon". If neither names a salon, the label keeps its scene text and scenecameFrom_ is
    // left alone.
    if (!BackLabel(MenuManager::lastScene)) MenuManager::SetLastScene(scenecameFrom);
    if (const char* label = BackLabel(MenuManager::lastScene)) {
        SceneObjects::ComponentOf<Text>(SceneObjects::UnderCanvas("HireStylist/Text"))->SetText(label);
        scenecameFrom_ = MenuManager::lastScene;
    }
    Ref<StylistManager> self(this);
    SceneObjects::ComponentOf<Button>(SceneObjects::UnderCanvas("HireStylist"))->onClick.AddListener([self] {
        if (StylistManager* m = self.get()) m->GoBack();
    });
}

void StylistManager::GoBack() {
    // Before any salon was known the name is empty; the dress-up salon is
    // the stylist's home then.
    SceneManager::LoadScene(MenuManager::lastScene.empty() ? std::string("DressUp") : MenuManager::lastScene);
}

// The upper bound of Range is exclusive for integers, so a catalogue of 8 entries gives indexes 0
// to 7 with no need to subtract 1. The category must not be empty. Locked entries can be drawn
// too.
DressUpItemRef StylistManager::RandomEntry(const Category& category) {
    return category.items[static_cast<size_t>(Random::Range(0, static_cast<int>(category.items.size())))];
}

// The references are dropped first, because the unload only frees assets that nothing uses any
// more. It takes pointers to the members so that the component's own references are cleared, not
// copies of them.
void StylistManager::ReleaseUnneeded(std::initializer_list<std::shared_ptr<Category>*> unneeded) {
    for (auto* category : unneeded) category->reset();
    AssetLoaders::UnloadUnusedAssets();
}

void StylistManager::GenerateOutfit() {
    // Gives 0, 1 or 2: a dress, pants with a shirt, or a skirt with a shirt. Each branch releases
    // the catalogues it will not draw from and fills only the pieces that belong to its outfit
    // type.
    const int t = Random::Range(0, 3);
    std::shared_ptr<Outfit> outfit;
    if (t == 0) {
        ReleaseUnneeded({&skirtsCategory, &pantsCategory, &shirtCategory});
        outfit = std::make_shared<Outfit>(OutfitType::Dress);
        outfit->dress = RandomEntry(Need(dressesCategory));
    } else if (t == 1) {
        ReleaseUnneeded({&dressesCategory, &skirtsCategory});
        outfit = std::make_shared<Outfit>(OutfitType::PantsAndShirt);
        outfit->pants = RandomEntry(Need(pantsCategory));
        outfit->shirt = RandomEntry(Need(shirtCategory));
    } else {
        ReleaseUnneeded({&dressesCategory, &pantsCategory});
        outfit = std::make_shared<Outfit>(OutfitType::SkirtAndShirt);
        outfit->skirt = RandomEntry(Need(skirtsCategory));
        outfit->shirt = RandomEntry(Need(shirtCategory));
    }
    // Shoes go with all three outfit types, so their catalogue is in no release list.
    outfit->shoes = RandomEntry(Need(shoesCategory));
    // Drawn after the garments, so the garments' draws are those of a
    // proposal without accessories. Like the garments, whatever its lock.
    if (accessoriesCategory && !accessoriesCategory->items.empty()) {
        DressUpItemRef accessory = RandomEntry(*accessoriesCategory);
        // The slot comes from catalogue data and picks a place in the outfit, so it is checked
        // against 0 to kAccessorySlots - 1 first. An entry outside that range leaves the proposal
        // without an accessory.
        const int slot = static_cast<int>(accessory->slot);
        if (slot >= 0 && slot < kAccessorySlots) outfit->AccessoryIn(accessory->slot) = accessory;
    }
    GlobalVariables::SetStylistOutfit(std::move(outfit));
}

// Dresses the chick in currentOutfit, not in the proposal just drawn, which is first worn on the
// choice screen.
void StylistManager::LoadDressUpChoices() {
    ChickDressing::DressFull({dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder},
                             GlobalVariables::currentOutfit.get());
    if (GlobalVariables::chosenHair) ChickDressing::PlaceHair(hairHolder.get(), GlobalVariables::chosenHair);
    ChickDressing::PlaceAccessories(accessoriesHolder.get(), GlobalVariables::currentOutfit.get(),
                                    GlobalVariables::chosenHair);
}

void StylistManager::BagClicked() {
    SceneObjects::ComponentOf<MenuManager>(SceneObjects::Canvas())
        ->LoadSceneWithComingTransition("LikeDislikeFashionStylistChoice");
    ClientIdeSystem::Control(ClientIde::Native, "102");
}
