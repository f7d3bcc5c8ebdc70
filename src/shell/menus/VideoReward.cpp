/*
 * Wraps the host's video request so that the caller's handler runs before the toast, and builds
 * the coin reward and its offer on top of that.
 */
#include "shell/menus/VideoReward.h"

#include "ads/ClientIdeSystem.h"
#include "shell/state/GameBalance.h"

void VideoReward::Watch(std::function<void(bool)> onResult) {
    ClientIdeSystem::Control(ClientIde::Video, "buy", std::function<void(bool)>([onResult](bool watched) {
        if (onResult) onResult(watched);
        ClientIdeSystem::Control(ClientIde::Toast, watched ? kRewardToast : kFailToast);
    }));
}

void VideoReward::WatchForCoins(int coins) {
    Watch([coins](bool watched) {
        if (!watched) return;
        // The balance is looked up when the video ends; if there is none by then, no coins are
        // added.
        if (GameBalance* balance = GameBalance::Instance()) balance->AddCoins(coins);
    });
}

// The reward amount is read when the player says yes, not when the dialog opens.
void VideoReward::OfferForCoins(const ShowDialog& dialogNoCoins) {
    // The text names 200 coins; the reward is whatever the balance is tuned to.
    dialogNoCoins(kNoCoinsTitle, kNoCoinsText, [] { WatchForCoins(GameBalance::Required().videoRewardCoins); },
                  [] {});
}
