/*
 * Runs an unlock from offer to result: OfferUnlock opens a video or coin dialog, and the answer
 * leads to VideoReward or PayFor, then to the caller's unlock action. A short balance leads on to
 * OfferCoinsForVideo. The dialogs are passed as functions, so the same flow works with MenuManager
 * or with any other pair. Answers arrive later, so the handlers hold copies of what they need.
 */
#include "shell/menus/UnlockFlow.h"

#include "ads/ClientIdeSystem.h"
#include "common/SceneObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneError.h"
#include "platform/data/PlayerPrefs.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/VideoReward.h"
#include "shell/state/GameBalance.h"

using namespace platform;

namespace {

void Run(const UnlockFlow::Action& action) {
    if (action) action();
}

}  // namespace

bool UnlockFlow::PayFor(int price, const Action& unlock) {
    // One commit for the coins and what they bought: a process ended between
    // two saves would keep the coins spent and the item locked.
    PlayerPrefs::Batch purchase;
    // The payment comes first, so a short balance returns before the unlock runs. The batch stays
    // open until the function returns and so covers the saves made inside `unlock`.
    if (!GameBalance::Required().SpendCoins(price)) return false;
    Run(unlock);
    return true;
}

UnlockFlow::Dialogs UnlockFlow::Dialogs::Of(MenuManager& menu) {
    Ref<MenuManager> ref(&menu);
    Dialogs d;
    d.dialog = [ref](const std::string& title, const std::string& text, Action yes, Action no) {
        if (MenuManager* m = ref.get()) m->ShowPopUpDialog(title, text, std::move(yes), std::move(no));
    };
    d.dialogNoCoins = [ref](const std::string& title, const std::string& text, Action yes, Action no) {
        if (MenuManager* m = ref.get()) m->ShowPopUpDialogNoCoins(title, text, std::move(yes), std::move(no));
    };
    return d;
}

void UnlockFlow::OfferUnlock(MenuManager& menu, Offer offer) { OfferUnlock(Dialogs::Of(menu), std::move(offer)); }

void UnlockFlow::OfferUnlock(const Dialogs& dialogs, Offer offer) {
    Action nothing = [] {};
    if (offer.lockType == LockType::Video) {
        // Moved to a local that the handler copies, because `offer` is gone by the time the dialog
        // is answered.
        Action unlocked = std::move(offer.unlockedByVideo);
        dialogs.dialog(kVideoOfferTitle, kVideoOfferText,
                       [unlocked] {
                           VideoReward::Watch([unlocked](bool watched) {
                               if (watched) Run(unlocked);
                           });
                       },
                       nothing);
        return;
    }
    // With no text given and a price of 300, this reads "解锁物品花费300金币?".
    std::string text = offer.coinOfferText.empty() ? CoinOfferText(offer.price) : offer.coinOfferText;
    int price = offer.price;
    Action unlocked = std::move(offer.unlockedByCoins);
    dialogs.dialog(kCoinOfferTitle, text,
                   [dialogs, price, unlocked] {
                       // The balance is tested on yes, not when the offer opens. After a video for
                       // coins the purchase is not retried; the player has to choose the item
                       // again.
                       if (!PayFor(price, unlocked)) OfferCoinsForVideo(dialogs);
                   },
                   nothing);
}

void UnlockFlow::OfferCoinsForVideo(MenuManager& menu) { OfferCoinsForVideo(Dialogs::Of(menu)); }

void UnlockFlow::OfferCoinsForVideo(const Dialogs& dialogs) { VideoReward::OfferForCoins(dialogs.dialogNoCoins); }

void UnlockFlow::HideLockMarks(Ref<GameObject> choice, bool coinsMarkFirst) {
    GameObject* go = choice.get();
    // The choice may have been destroyed while a video played, so an empty Ref ends the call
    // quietly.
    if (!go) return;
    const char* first = coinsMarkFirst ? "LockedCoins" : "LockedVideo";
    const char* second = coinsMarkFirst ? "LockedVideo" : "LockedCoins";
    SceneObjects::Under(go, first)->SetActive(false);
    SceneObjects::Under(go, second)->SetActive(false);
}
