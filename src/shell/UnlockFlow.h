#pragma once
// The one flow that unlocks a locked catalogue entry: a yes/no offer, then a
// rewarded video or a coin payment, then the caller's unlock steps; too few
// coins lead to an offer of coins for a video. Every salon calls it with its
// own texts and the order of its unlock steps.
#include <functional>
#include <string>

#include "shell/Outfit.h"

class MenuManager;

class UnlockFlow {
public:
    using Action = std::function<void()>;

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

    // Sends the host a rewarded-video request; on the result sends the
    // success or failure toast after running `onResult`.
    static void WatchVideo(std::function<void(bool)> onResult);
    // The too-few-coins offer: a video for `videoRewardCoins`.
    static void OfferCoinsForVideo(MenuManager& menu);

    static std::string CoinOfferText(int price) { return "解锁物品花费" + std::to_string(price) + "金币?"; }

    static constexpr const char* kRewardToast = "奖励已发放";
    static constexpr const char* kFailToast = "广告播放时间未达到要求，无法获取奖励";
    static constexpr const char* kNoCoinsTitle = "对不起";
    static constexpr const char* kNoCoinsText = "金币不够.是否看视频广告可以获得200个金币?";
};
