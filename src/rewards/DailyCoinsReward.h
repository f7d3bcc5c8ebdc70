#pragma once
// The home scene's daily coins gift: a fixed gift on the very first run,
// then a gift drawn from `possibleRewards` whenever more than 24 hours have
// passed since the last one was taken. Tapping any gift box takes the gift.
// While the first-run name prompt is open the gift waits for it to close.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/DateTime.h"

namespace platform {
class Button;
}

class DailyCoinsReward : public platform::Component {
public:
    CS_COMPONENT(DailyCoinsReward)
    DailyCoinsReward() { wantsUpdate = false; }

    static constexpr const char* kClaimedKey = "DailyRewardClaimed";
    static constexpr const char* kPopUp = "PopUps/PopUpGift";
    static constexpr const char* kGiftsHolder = "PopUps/PopUpGift/AnimationHolder/Body/GiftsHolder";
    // The first-run name prompt (optional), which the gift waits for.
    static constexpr const char* kNamePrompt = "PopUps/PopUpEnterYourName";

    platform::Ref<platform::GameObject> canvas;
    int firstStartReward = 500;
    std::vector<int> possibleRewards{50, 100, 150, 200, 250, 300};

    void Reflect(platform::Fields& f) override;
    void Start() override;

    // Hours from the stored moment to `now` (negative when the clock was
    // set back less than a day); nullopt when the text is not a date and
    // time or lies more than a day after `now` (Clock::StoredMoment).
    static std::optional<double> HoursSince(const std::string& stored, platform::DateTime now);
    // The text of the message that tells what was won.
    static std::string WonText(int coins);

private:
    platform::Routine StartC();
    // Puts `handler` on every gift box (replacing earlier offers) and opens the pop-up.
    void Offer(void (DailyCoinsReward::*handler)());
    // The first tap of an offer takes it and the boxes go quiet, so a second
    // box tapped while the pop-up closes gives nothing more.
    bool TakeOffer();
    void DailyReward();
    void FirstStartReward();
    bool NamePromptOpen() const;
    std::vector<platform::Button*> GiftButtons() const;
    static void StoreClaimedNow();

    bool offerOpen_ = false;
};
