/*
 * Lets the player page through locations and pay for one. Browse moves a signed position, Shown
 * turns it into a list index, and Show puts that entry's picture and price on the screen.
 * ChooseLocation charges for the same entry and passes the displayed sprite on to the next scene.
 * `locations` and `prices` run in parallel, so a missing price for a shown location throws.
 */
#include "photo/ChoosePhotoshootingLocationManager.h"

#include "common/SceneObjects.h"
#include "platform/core/SceneError.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/UnlockFlow.h"
#include "shell/state/GameBalance.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

void ChoosePhotoshootingLocationManager::Reflect(Fields& f) {
    f.Field("locations", locations);
    f.Field("prices", prices);
    f.Field("imageToChange", imageToChange);
    f.Field("priceText", priceText);
}

std::string ChoosePhotoshootingLocationManager::PriceLabelChinese(int price) {
    return price == 0 ? "免费" : "费用: " + std::to_string(price) + " 金币.";
}

std::string ChoosePhotoshootingLocationManager::PriceLabelEnglish(int price) {
    return price == 0 ? "FREE" : "Cost: " + std::to_string(price) + " coins.";
}

void ChoosePhotoshootingLocationManager::Start() {
    canvas = SceneObjects::Canvas();
    Show(0, PriceLabelChinese(prices.at(0)));
}

void ChoosePhotoshootingLocationManager::NextBG() { Browse(+1); }
void ChoosePhotoshootingLocationManager::PrevBG() { Browse(-1); }

void ChoosePhotoshootingLocationManager::Browse(int step) {
    // Comes before the remainder below, which is undefined for a size of zero.
    if (locations.empty()) throw SceneError("There are no locations on the scene!");
    // C++'s % truncates, so the remainder keeps the sign of the dividend.
    index = (index + step) % static_cast<int>(locations.size());
    // With three locations, pressing previous from 0 gives -1, -2 and then 0, which show entries
    // 1, 2 and 0; the sign is dropped only for the lookup, so `index` itself stays negative.
    Show(Shown(), PriceLabelEnglish(prices.at(static_cast<size_t>(Shown()))));
}

void ChoosePhotoshootingLocationManager::Show(int position, const std::string& label) {
    if (!imageToChange) throw SceneError("There is no 'imageToChange' image on the scene!");
    if (!priceText) throw SceneError("There is no 'priceText' label on the scene!");
    imageToChange->SetSprite(locations.at(static_cast<size_t>(position)));
    priceText->SetText(label);
}

void ChoosePhotoshootingLocationManager::ChooseLocation() {
    if (chosen_) return;  // one choice, paid once
    if (GameBalance::Required().SpendCoins(prices.at(static_cast<size_t>(Shown())))) {
        // Set only after the coins are spent, so a refused payment leaves the button working.
        chosen_ = true;
        GlobalVariables::SetShootingLocation(imageToChange->sprite);
        SceneObjects::ComponentOf<MenuManager>(SceneObjects::Canvas())
            ->LoadSceneWithComingTransition("PhotoShootingScene");
        return;
    }
    // The same coins-for-video offer as the unlock flow's; the location is
    // not chosen either way, the player presses choose again.
    UnlockFlow::OfferCoinsForVideo(*SceneObjects::ComponentOf<MenuManager>(canvas.get()));
}
