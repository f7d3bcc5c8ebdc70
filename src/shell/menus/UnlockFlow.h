#pragma once
// The one flow that unlocks a locked catalogue entry: a yes/no offer, then a
// rewarded video or a coin payment, then the caller's unlock steps; too few
// coins lead to an offer of coins for a video. Every salon calls it with its
// own texts and the order of its unlock steps.
//
//   UnlockFlow::Offer offer;
//   offer.lockType = item->lockType;
//   offer.price = item->coins;
//   offer.unlockedByVideo = [=] { item->Locked = false; category->SaveUnlocked();
//                                 UnlockFlow::HideLockMarks(choice); };
//   offer.unlockedByCoins = [=] { UnlockFlow::HideLockMarks(choice); item->Locked = false;
//                                 category->SaveUnlocked(); };
//   UnlockFlow::OfferUnlock(*MenuManager::OfScene(), std::move(offer));
//
// The handlers may run long after the tap (the host reports the end of a
// video whenever it ends), so they should hold shared catalogues and Refs,
// never raw pointers to scene objects.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "shell/catalogue/Outfit.h"

namespace platform {
class GameObject;
}
class MenuManager;

class UnlockFlow {
public:
    using Action = std::function<void()>;
    using ShowDialog = std::function<void(const std::string& title, const std::string& text, Action yes, Action no)>;

    // Where the flow's two yes/no dialogs open. Both buttons of a dialog
    // close it; `yes` and `no` run in addition.
    struct Dialogs {
        ShowDialog dialog;         // video and coin offers
        ShowDialog dialogNoCoins;  // the too-few-coins offer
        // The scene's MenuManager (ShowPopUpDialog / ShowPopUpDialogNoCoins).
        // Holds it by Ref: a dialog asked for after its scene is gone opens nowhere.
        static Dialogs Of(MenuManager& menu);
    };

    struct Offer {
        LockType lockType = LockType::Video;
        int price = 0;
        // The coin offer's text; empty means "解锁物品花费" + price + "金币?".
        std::string coinOfferText;
        // Run after a completed video, before the success toast: clear the
        // lock, save the catalogue, hide the choice's lock marks (in the
        // caller's order).
        Action unlockedByVideo;
        // Run after a successful payment (in the caller's order).
        Action unlockedByCoins;
    };

    // The offer dialog for a locked entry (video or coin offer by its lock type).
    static void OfferUnlock(MenuManager& menu, Offer offer);
    static void OfferUnlock(const Dialogs& dialogs, Offer offer);

    // A coin purchase: spends `price` and runs `unlock` (which stores what
    // was bought), both saved in one commit. False, with nothing spent or
    // run, when the balance is short.
    static bool PayFor(int price, const Action& unlock);

    // The too-few-coins offer: a video for `videoRewardCoins`.
    static void OfferCoinsForVideo(MenuManager& menu);
    static void OfferCoinsForVideo(const Dialogs& dialogs);

    // Hides the lock marks "LockedVideo" and "LockedCoins" of a choice
    // object (the hair list hides "LockedCoins" first). A choice that no
    // longer exists is skipped; a missing mark is a scene error.
    static void HideLockMarks(platform::Ref<platform::GameObject> choice, bool coinsMarkFirst = false);

    static std::string CoinOfferText(int price) { return "解锁物品花费" + std::to_string(price) + "金币?"; }

    static constexpr const char* kVideoOfferTitle = "解锁物品?";
    static constexpr const char* kVideoOfferText = "观看广告解锁此物品?";
    static constexpr const char* kCoinOfferTitle = "解锁?";
};
