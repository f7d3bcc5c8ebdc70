/*
 * Shows the stylist's proposal on the chick, with its price, and settles the player's answer. The
 * proposal is read from GlobalVariables::stylistOutfit, while the hair is the player's own
 * chosenHair. Nothing is written to the shared state until Liked has taken the coins.
 */
#include "dressup/LikeDislikeManager.h"

#include "dressup/ChickDressing.h"
#include "dressup/StylistManager.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/UnlockFlow.h"
#include "shell/state/GameBalance.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

void LikeDislikeManager::Reflect(Fields& f) {
    f.Field("dressesHolder", dressesHolder);
    f.Field("pantsHolder", pantsHolder);
    f.Field("skirtsHolder", skirtsHolder);
    f.Field("shirtsHolder", shirtsHolder);
    f.Field("shoesHolder", shoesHolder);
    f.Field("hairHolder", hairHolder);
    f.Field("accessoriesHolder", accessoriesHolder);
    f.Field("priceText", priceText);
}

namespace {


}  // namespace

void LikeDislikeManager::Start() {
    ShowPrice();
    LoadOutfit();
    LoadHair();
}

// The label reads the same hireStylistPrice that Liked charges, so the price shown and the price
// paid agree. A missing label throws before the chick is dressed, as Start calls this first.
void LikeDislikeManager::ShowPrice() {
    if (!priceText) throw SceneError("There is no 'priceText' label on the scene!");
    priceText->SetText(std::to_string(GameBalance::Required().hireStylistPrice));
}

void LikeDislikeManager::LoadOutfit() {
    // The holders are passed by position: dresses, pants, skirts, shirts, shoes. Swapping two
    // would put garments in the wrong holder.
    ChickDressing::DressFull({dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder},
                             GlobalVariables::stylistOutfit.get());
}

void LikeDislikeManager::LoadHair() {
    // With no hair chosen the holder keeps what the scene put there, but the accessories below are
    // still placed.
    if (GlobalVariables::chosenHair) ChickDressing::PlaceHair(hairHolder.get(), GlobalVariables::chosenHair);
    // The proposal's accessories, sitting on the player's hair.
    ChickDressing::PlaceAccessories(accessoriesHolder.get(), GlobalVariables::stylistOutfit.get(),
                                    GlobalVariables::chosenHair);
}

void LikeDislikeManager::Liked() {
    // The stylist is never free: without the price nothing is adopted, and
    // the player is offered coins for a video, as anywhere coins run short.
    GameBalance& balance = GameBalance::Required();
    // Payment comes first, so a failed one returns with the current outfit and the item count
    // untouched.
    if (!balance.SpendCoins(balance.hireStylistPrice)) {
        UnlockFlow::OfferCoinsForVideo(*MenuManager::OfScene());
        return;
    }
    GlobalVariables::SetCurrentOutfit(GlobalVariables::stylistOutfit);
    GlobalVariables::SetItemsUsed(50);
    // Only a visit that began in the hair salon goes back there; every other origin, the dress-up
    // salon included, continues in the make-up salon.
    SceneManager::LoadScene(StylistManager::scenecameFrom == "HairSalon" ? "HairSalon" : "MakeUpSalon");
}
