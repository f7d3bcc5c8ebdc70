#pragma once
// Rewarded videos through the host: the caller learns whether the video was
// watched to the end, then the player gets the success or failure toast.
// Coins for a video is one offer wherever it is made (the menus' video and
// stylist buttons, an unlock the balance cannot pay).
#include <functional>
#include <string>

class VideoReward {
public:
    using Action = std::function<void()>;
    using ShowDialog = std::function<void(const std::string& title, const std::string& text, Action yes, Action no)>;

    // Sends the host a rewarded-video request; on the result runs `onResult`,
    // then sends the toast.
    static void Watch(std::function<void(bool)> onResult);
    // A video for `coins` coins, credited only when watched to the end.
    static void WatchForCoins(int coins);
    // The too-few-coins offer in `dialogNoCoins`: on yes, a video for the
    // balance's `videoRewardCoins`.
    static void OfferForCoins(const ShowDialog& dialogNoCoins);

    static constexpr const char* kRewardToast = "奖励已发放";
    static constexpr const char* kFailToast = "广告播放时间未达到要求，无法获取奖励";
    static constexpr const char* kNoCoinsTitle = "对不起";
    static constexpr const char* kNoCoinsText = "金币不够.是否看视频广告可以获得200个金币?";
};
