/*
 * Shows the stylist's proposal from the shared state and acts on the player's answer. Start
 * dresses the chick; Liked then handles payment, shares the proposal as the current outfit and
 * leaves for a salon.
 */
#include "dressup/LikeDislikeManager.h"

#include "dressup/ChickDressing.h"
#include "dressup/StylistManager.h"
#include "platform/core/SceneManager.h"
#include "shell/GameBalance.h"
#include "shell/GlobalVariables.h"

using namespace platform;

void LikeDislikeManager::Reflect(Fields& f) {
    f.Field("dressesHolder", dressesHolder);
    f.Field("pantsHolder", pantsHolder);
    f.Field("skirtsHolder", skirtsHolder);
    f.Field("shirtsHolder", shirtsHolder);
    f.Field("shoesHolder", shoesHolder);
    f.Field("hairHolder", hairHolder);
}

void LikeDislikeManager::Start() {
    LoadOutfit();
    LoadHair();
}

void LikeDislikeManager::LoadOutfit() {
    ChickDressing::DressFull({dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder},
                             GlobalVariables::stylistOutfit.get());
}

void LikeDislikeManager::LoadHair() {
    if (GlobalVariables::chosenHair) ChickDressing::PlaceHair(hairHolder.get(), GlobalVariables::chosenHair);
}

void LikeDislikeManager::Liked() {
    // The stylist is paid when the player can afford it; the look is adopted either way.
    if (GameBalance* balance = GameBalance::Instance()) balance->SpendCoins(balance->hireStylistPrice);
    GlobalVariables::currentOutfit = GlobalVariables::stylistOutfit;
    // Set, not added: both 12 and 70 become 50.
    GlobalVariables::itemsUsed = 50;
    // Any origin other than the hair salon, the dress-up salon and an empty name included, leads
    // to the make-up salon.
    SceneManager::LoadScene(StylistManager::scenecameFrom == "HairSalon" ? "HairSalon" : "MakeUpSalon");
}
