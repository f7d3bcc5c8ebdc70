// The daily coins gift on a hand-built home scene: when it is offered, what
// a tap gives and stores, one credit per offer, and stored moments that
// cannot be read.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/data/MemoryPrefsBackend.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "rewards/DailyCoinsReward.h"
#include "rewards/RewardsFixture.h"
#include "shell/menus/Menu.h"
#include "shell/menus/MenuManager.h"

using namespace platform;
using rewardstest::Path;

namespace {

constexpr const char* kGift = "Canvas/PopUps/PopUpGift";
// The parent of the gift boxes; TapBox appends a child index such as "/[1]" to it.
constexpr const char* kBoxes = "Canvas/PopUps/PopUpGift/AnimationHolder/Body/GiftsHolder";
constexpr const char* kMessage = "Canvas/PopUps/PopUpMessage";

// Each load of the home scene runs Build again, so a test can visit several times with new pop-ups
// and a new DailyCoinsReward, while the stored claim and the coins carry over between visits.
class DailyCoinsRewardTest : public rewardstest::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        balance = MakeBalance(100);
        SceneManager::AddToBuild("HomeScene", [this](Scene&) { Build(); });
    }

    // Runs during the scene load and reads `promptOpen` and `possible` then, so a test has to set
    // them before it enters the scene.
    void Build() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<MenuManager>();
        GameObject* message = Path(canvas, "PopUps/PopUpMessage");
        message->AddComponent<Menu>();
        Path(message, "AnimationHolder/Body/Header/Text")->AddComponent<Text>();
        Path(message, "AnimationHolder/Body/Content/Text")->AddComponent<Text>();
        message->SetActive(false);
        GameObject* gift = Path(canvas, "PopUps/PopUpGift");
        gift->AddComponent<Menu>();
        for (const char* box : {"Pink", "Mint", "Lilac"}) Path(gift, std::string("AnimationHolder/Body/GiftsHolder/") + box)->AddComponent<Button>();
        // Both pop-ups start hidden, so a shown gift means that the reward's own routine opened
        // it.
        gift->SetActive(false);
        Path(canvas, "PopUps/PopUpEnterYourName")->SetActive(promptOpen);
        reward = canvas->AddComponent<DailyCoinsReward>();
        reward->firstStartReward = 500;
        reward->possibleRewards = possible;
    }

    // Enters the home scene and lets its gift routine run.
    void Enter() {
        SceneManager::LoadSceneNow("HomeScene");
        // Just past the half second the gift waits after the scene starts, so one call is enough
        // to tell whether it is offered.
        Seconds(0.6f);
    }
    static bool GiftShown() { return At(kGift)->activeSelf(); }
    static void TapBox(int i) { Tap(std::string(kBoxes) + "/[" + std::to_string(i) + "]"); }
    static std::string MessageText() {
        return At(std::string(kMessage) + "/AnimationHolder/Body/Content/Text")->GetComponent<Text>()->text;
    }
    // Negative hours store a moment in the future. Saving at once leaves nothing pending, so later
    // checks for unsaved changes see only what the reward itself wrote.
    static void ClaimedHoursAgo(double hours) {
        PlayerPrefs::SetString("DailyRewardClaimed", Clock::Now().AddHours(-hours).ToString());
        PlayerPrefs::Save();
    }

    GameBalance* balance = nullptr;
    DailyCoinsReward* reward = nullptr;
    std::vector<int> possible{50, 100, 150, 200, 250, 300};
    bool promptOpen = false;
};

TEST_F(DailyCoinsRewardTest, TheFirstRunOffersTheFirstStartGiftHalfASecondAfterTheSceneStarts) {
    SceneManager::LoadSceneNow("HomeScene");
    // 0.45 and then 0.55 seconds in total bracket the half-second delay from both sides.
    Seconds(0.45f);
    EXPECT_FALSE(GiftShown());
    Seconds(0.1f);
    ASSERT_TRUE(GiftShown());
    const std::vector<std::string> sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ADShowNative(101)"), sent.end());  // through ShowPopUpMenu

    TapBox(1);
    EXPECT_EQ(MessageText(), "你获得了 500 金币.");
    EXPECT_EQ(At(std::string(kMessage) + "/AnimationHolder/Body/Header/Text")->GetComponent<Text>()->text, "奖励");
    EXPECT_TRUE(At(kMessage)->activeSelf());
    // The starting 100 plus the first-start 500.
    EXPECT_EQ(GameBalance::currentCoins, 600);
    EXPECT_EQ(PlayerPrefs::GetString("DailyRewardClaimed"), "2026-03-05 09:00:00");
    // The claim has to be saved by the tap itself, not left for a later save.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    // Time for the pop-up to finish closing; it stays active while it does.
    Seconds(0.25f);
    EXPECT_FALSE(GiftShown());

    // Back home later: the gift was taken.
    Clock::Advance(3);
    // Three hours after the claim is well short of a day, and the stored claim also rules out a
    // second first-start gift.
    Enter();
    EXPECT_FALSE(GiftShown());
}

// A process ended between two saves kept the first-run gift claimed with no
// coins; each gift's claim and coins are one commit.
TEST_F(DailyCoinsRewardTest, AGiftAndItsClaimAreOneCommit) {
    for (bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun);
        // The test keeps its own handle on the storage, so it can look at what was really
        // committed instead of what PlayerPrefs holds in memory. A new one each round also means
        // no earlier claim is left.
        auto disk = std::make_shared<MemoryPrefsBackend::Storage>();
        PlayerPrefs::UseBackend(std::make_unique<MemoryPrefsBackend>(disk));
        if (!firstRun) ClaimedHoursAgo(30);
        Enter();
        ASSERT_TRUE(GiftShown());
        // Counted only now because ClaimedHoursAgo makes a commit of its own. Saving the claim and
        // the coins separately would add two to the count, not one.
        const int commits = disk->commits;
        TapBox(0);
        EXPECT_EQ(disk->commits, commits + 1);
        EXPECT_EQ(disk->values.at("CurrentCoins"), PrefValue::Int(GameBalance::currentCoins));
        EXPECT_EQ(disk->values.at("DailyRewardClaimed"), PrefValue::String(Clock::Now().ToString()));
    }
}

TEST_F(DailyCoinsRewardTest, OnTheFirstRunTheGiftWaitsForTheNamePromptToClose) {
    // Set before Enter, since Build reads it while the scene loads.
    promptOpen = true;
    Enter();
    Seconds(5);
    EXPECT_FALSE(GiftShown());
    At("Canvas/PopUps/PopUpEnterYourName")->SetActive(false);
    // The gift follows the prompt's closing with a short delay: not yet after 0.25 seconds, but
    // there after 0.35.
    Seconds(0.25f);
    EXPECT_FALSE(GiftShown());
    Seconds(0.1f);
    EXPECT_TRUE(GiftShown());
    TapBox(2);
    // 100 + 500 again, from a different box than in the first test: the first-start amount does
    // not depend on the box.
    EXPECT_EQ(GameBalance::currentCoins, 600);
}

TEST_F(DailyCoinsRewardTest, TheDailyGiftNeedsMoreThanTwentyFourHours) {
    struct Case {
        double hoursAgo;
        bool offered;
    };
    // The limit is strict, so exactly 24.0 hours offers nothing, and there is no upper bound.
    // Claims up to a day in the future, here -5 and -23.9, count as valid: they hold the gift back
    // but are not overwritten.
    for (const Case& c : {Case{23.9, false}, Case{24.0, false}, Case{24.1, true}, Case{200, true}, Case{-5, false},
                          Case{-23.9, false}}) {
        SCOPED_TRACE(c.hoursAgo);
        // Cleared each round so that a line logged for an earlier case cannot satisfy the check
        // below.
        Debug::Clear();
        ClaimedHoursAgo(c.hoursAgo);
        Enter();
        EXPECT_EQ(GiftShown(), c.offered);
        EXPECT_TRUE(Debug::Contains("Sati proslo od daily reward-a: "));
        if (!c.offered) {
            // Left as it was: no gift, nothing reset.
            EXPECT_EQ(PlayerPrefs::GetString("DailyRewardClaimed"), Clock::Now().AddHours(-c.hoursAgo).ToString());
        }
    }
}

TEST_F(DailyCoinsRewardTest, ADailyGiftIsOneOfThePossibleRewardsAndRestartsTheClock) {
    // Two amounts unlike any other in the tests, so the coins won show which entry was picked.
    possible = {7, 11};
    std::vector<int> seen;
    for (int visit = 0; visit < 12; ++visit) {
        // The previous visit's tap stored the current time, which would block the next gift, so
        // the claim is moved back past 24 hours every time.
        ClaimedHoursAgo(30);
        Enter();
        ASSERT_TRUE(GiftShown());
        // Coins add up over the visits, so the prize is the difference across the tap.
        const int before = GameBalance::currentCoins;
        TapBox(visit % 3);
        const int won = GameBalance::currentCoins - before;
        EXPECT_TRUE(won == 7 || won == 11) << won;
        EXPECT_EQ(MessageText(), "你获得了 " + std::to_string(won) + " 金币.");
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), GameBalance::currentCoins);
        EXPECT_EQ(PlayerPrefs::GetString("DailyRewardClaimed"), Clock::Now().ToString());
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
        seen.push_back(won);
    }
    // Both amounts come up over the visits.
    EXPECT_NE(std::find(seen.begin(), seen.end(), 7), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 11), seen.end());
}

TEST_F(DailyCoinsRewardTest, OneOfferCreditsOnceEvenWhenMoreBoxesAreTappedWhileItCloses) {
    for (bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun ? "first-start gift" : "daily gift");
        // Without the key the reward treats the visit as a first run. The daily round then writes
        // a claim 48 hours old.
        PlayerPrefs::DeleteKey("DailyRewardClaimed");
        if (!firstRun) ClaimedHoursAgo(48);
        Enter();
        ASSERT_TRUE(GiftShown());
        const int before = GameBalance::currentCoins;
        TapBox(0);
        const int afterFirst = GameBalance::currentCoins;
        // Only an increase is checked, because the daily amount is picked from several.
        EXPECT_GT(afterFirst, before);
        const std::string message = MessageText();
        Seconds(0.1f);  // still closing: the boxes can still be hit
        ASSERT_TRUE(GiftShown());
        // Another box and then the same one again: neither may add coins or change the message
        // while the pop-up is closing.
        TapBox(1);
        TapBox(0);
        Seconds(0.2f);
        EXPECT_EQ(GameBalance::currentCoins, afterFirst);
        EXPECT_EQ(MessageText(), message);
        EXPECT_FALSE(GiftShown());
    }
}

// A moment more than a day ahead (a clock set forward and back) would hold
// the gift back until the clock caught up with it: it counts as unreadable.
TEST_F(DailyCoinsRewardTest, AnUnreadableStoredMomentOffersNothingNowAndCountsTheDayFromNow) {
    // In order: no date at all, day first with dots, a thirteenth month, a date without a time,
    // then three readable moments that lie too far ahead. A day added to the last one would run
    // past year 9999.
    const std::vector<std::string> stored = {"yesterday", "05.03.2026 09:00:00", "2026-13-01 00:00:00", "2026-03-04",
                                             "ahead", "2999-12-31 23:59:59", "9999-12-31 23:59:59"};
    // Every round moves the clock on by 24.5 hours, so "ahead" is worked out inside the loop; by
    // its turn, the fifth, four rounds have added 98 hours.
    for (const std::string& entry : stored) {
        // "ahead": a day and half an hour after the clock of this round.
        const std::string text = entry == "ahead" ? Clock::Now().AddHours(24.5).ToString() : entry;
        SCOPED_TRACE(text);
        Debug::Clear();
        PlayerPrefs::SetString("DailyRewardClaimed", text);
        PlayerPrefs::Save();
        Enter();
        EXPECT_FALSE(GiftShown());
        // The warning quotes the stored text, so it has to be about this round's entry.
        EXPECT_TRUE(Debug::Contains("DailyRewardClaimed \"" + text + "\" is not a date and time before tomorrow"));
        // The bad value is replaced with the current time and saved, which starts a normal 24-hour
        // wait.
        EXPECT_EQ(PlayerPrefs::GetString("DailyRewardClaimed"), Clock::Now().ToString());
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

        // Half an hour past that wait, so the next visit offers the gift. It is not tapped, and
        // the next round overwrites the stored time.
        Clock::Advance(24.5);
        Enter();
        EXPECT_TRUE(GiftShown());
    }
}

TEST_F(DailyCoinsRewardTest, APopUpLeftWithoutATapIsOfferedAgainNextVisit) {
    Enter();
    ASSERT_TRUE(GiftShown());
    // Loading the scene again drops the open pop-up. Only a tap writes the claim, so the key is
    // still missing and the first-start gift comes up once more, with the coins still at 100.
    Enter();
    EXPECT_TRUE(GiftShown());
    EXPECT_FALSE(PlayerPrefs::HasKey("DailyRewardClaimed"));
    EXPECT_EQ(GameBalance::currentCoins, 100);
}

}  // namespace
