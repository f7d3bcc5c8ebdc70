/*
 * Decides once per start whether a coin gift is due, then waits for a tap on a gift box to pay it.
 * StartC reads the stored claim time and passes Offer one of two handlers, which Offer wires to
 * the boxes. A tap goes through TakeOffer first, and only then does the handler show the message,
 * store the new claim time and add the coins. The canvas found by StartC is shared by all the
 * later steps, so none of them can run before it is set.
 */
#include "rewards/DailyCoinsReward.h"

#include "common/SceneObjects.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/data/Clock.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "shell/menus/MenuManager.h"
#include "shell/state/GameBalance.h"

using namespace platform;

namespace {
constexpr double kHoursBetweenGifts = 24;
constexpr float kAfterPromptSeconds = 0.3f;

MenuManager* MenuOf(GameObject* canvas) { return SceneObjects::ComponentOf<MenuManager>(canvas); }
}  // namespace

void DailyCoinsReward::Reflect(Fields& f) {
    f.Field("firstStartReward", firstStartReward);
    f.Field("possibleRewards", possibleRewards);
}

void DailyCoinsReward::Start() { StartCoroutine(StartC()); }

std::optional<double> DailyCoinsReward::HoursSince(const std::string& stored, DateTime now) {
    // Both moments are handled against the same `now`, so the check and the difference cannot
    // disagree.
    auto moment = Clock::StoredMoment(stored, now);
    if (!moment) return std::nullopt;
    return now.HoursSince(*moment);
}

std::string DailyCoinsReward::WonText(int coins) { return "你获得了 " + std::to_string(coins) + " 金币."; }

Routine DailyCoinsReward::StartC() {
    co_await WaitForSeconds{0.5f};
    // Must come before the first NamePromptOpen call, which searches under this canvas.
    canvas = SceneObjects::Canvas();
    // A first-time player names the chick first; the gift follows once the
    // prompt has closed rather than opening behind it.
    if (NamePromptOpen()) {
        while (NamePromptOpen()) co_await NextFrame{};
        co_await WaitForSeconds{kAfterPromptSeconds};
    }
    // A key that was never written and one holding empty text both read as empty here, and both
    // lead to the first gift.
    const std::string stored = PlayerPrefs::GetString(kClaimedKey, "");
    if (stored.empty()) {
        Offer(&DailyCoinsReward::FirstStartReward);
        co_return;
    }
    const std::optional<double> hours = HoursSince(stored, Clock::Now());
    if (!hours) {
        // No gift on this visit, but the clock starts again from now: an
        // unreadable moment would otherwise hold the gift back for good.
        Debug::LogWarning("DailyRewardClaimed \"" + stored +
                          "\" is not a date and time before tomorrow; counting from now.");
        // With the claim set to now, a later start more than 24 hours on finds a readable moment
        // and can offer a gift.
        StoreClaimedNow();
        PlayerPrefs::Save();
        co_return;
    }
    Debug::Log("Sati proslo od daily reward-a: " + std::to_string(*hours));
    // The comparison is strict on fractional hours: 24.0 gives nothing, 24.01 goes on to the
    // offer. Negative hours, from a clock set back, also end here.
    if (*hours <= kHoursBetweenGifts) co_return;
    // Leaving here keeps the stored claim time, so the gift is still due at the next start. It
    // also guarantees DailyReward a list to draw from.
    if (possibleRewards.empty()) {
        Debug::LogError("DailyCoinsReward has no possibleRewards to draw a gift from.");
        co_return;
    }
    Offer(&DailyCoinsReward::DailyReward);
}

// Without a canvas or a prompt object the answer is false, so a scene that has no prompt goes
// straight on to the gift.
bool DailyCoinsReward::NamePromptOpen() const {
    GameObject* root = canvas.get();
    Transform* prompt = root ? root->transform()->Find(kNamePrompt) : nullptr;
    return prompt && prompt->gameObject()->activeSelf();
}

std::vector<Button*> DailyCoinsReward::GiftButtons() const {
    GameObject* holder = SceneObjects::Under(canvas.get(), kGiftsHolder);
    std::vector<Button*> buttons;
    for (int i = 0; i < holder->transform()->childCount(); ++i)
        buttons.push_back(SceneObjects::ComponentOf<Button>(holder->transform()->GetChild(i)->gameObject()));
    return buttons;
}

void DailyCoinsReward::Offer(void (DailyCoinsReward::*handler)()) {
    // The listeners live on the buttons and may outlast this component, so they hold a Ref and
    // check it on each tap instead of capturing `this`.
    Ref<DailyCoinsReward> self(this);
    for (Button* box : GiftButtons()) {
        box->onClick.RemoveAllListeners();
        box->onClick.AddListener([self, handler] {
            if (DailyCoinsReward* reward = self.get(); reward && reward->TakeOffer()) (reward->*handler)();
        });
    }
    offerOpen_ = true;
    MenuOf(canvas.get())->ShowPopUpMenu(SceneObjects::Under(canvas.get(), kPopUp));
}

bool DailyCoinsReward::TakeOffer() {
    if (!offerOpen_) return false;
    // Cleared before the listeners go, so the flag alone turns down a further tap, even one whose
    // listener still runs.
    offerOpen_ = false;
    for (Button* box : GiftButtons()) box->onClick.RemoveAllListeners();
    return true;
}

// Only sets the value; each caller follows it with PlayerPrefs::Save. The text has to stay in a
// form that Clock::StoredMoment can read back, or the next start takes the unreadable branch.
void DailyCoinsReward::StoreClaimedNow() { PlayerPrefs::SetString(kClaimedKey, Clock::Now().ToString()); }

void DailyCoinsReward::DailyReward() {
    // The index is drawn from the list's current size, so each entry is one draw and repeating an
    // amount in the scene data raises its chance.
    const int coins = possibleRewards[Random::Range(0, static_cast<int>(possibleRewards.size()))];
    MenuManager* menu = MenuOf(canvas.get());
    menu->ShowPopUpMessage("奖励", WonText(coins));
    menu->ClosePopUpMenu(SceneObjects::Under(canvas.get(), kPopUp));
    StoreClaimedNow();
    GameBalance::Required().AddCoins(coins);
    PlayerPrefs::Save();
}

void DailyCoinsReward::FirstStartReward() {
    MenuManager* menu = MenuOf(canvas.get());
    menu->ShowPopUpMessage("奖励", WonText(firstStartReward));
    {
        // The claim and its coins land together: a process ended between two
        // saves would keep the gift claimed with no coins to show for it.
        PlayerPrefs::Batch gift;
        StoreClaimedNow();
        PlayerPrefs::Save();
        GameBalance::Required().AddCoins(firstStartReward);
    }
    menu->ClosePopUpMenu(SceneObjects::Under(canvas.get(), kPopUp));
}
