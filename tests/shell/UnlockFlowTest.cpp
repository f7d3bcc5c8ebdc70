/*
 * Runs UnlockFlow::OfferUnlock against fake dialogs and a scripted host, then checks coins, lock
 * state, saved preferences, lock marks and host messages. Offer passes the flow its dialog openers
 * and unlock callbacks, Press runs the stored yes or no action of the newest dialog, and
 * AnswerVideo delivers the result of a video that a yes has requested. The calls must come in that
 * order, since each one needs what the one before it left behind. Reading Sent() also empties it,
 * so each check sees just the messages since the last read.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/data/MemoryPrefsBackend.h"
#include "shell/ShellTest.h"
#include "shell/catalogue/Category.h"
#include "shell/menus/UnlockFlow.h"

using namespace platform;

namespace {

// Stands for MenuManager's two dialogs: remembers what is open and presses
// its buttons. Both buttons close the dialog; yes / no run in addition.
struct FakeDialogs {
    struct Open {
        std::string kind, title, text;
        UnlockFlow::Action yes, no;
    };
    // Closed dialogs stay in the list, so a test can count them and read an earlier one; `open`
    // alone tells whether the newest still waits for an answer.
    std::vector<Open> opened;
    bool open = false;

    // The openers capture `this`, so the fake must outlive every copy the flow keeps. Each call
    // makes new openers that log into the same list, which lets several offers in one test be
    // counted together.
    UnlockFlow::Dialogs Get() {
        auto show = [this](const char* kind) {
            return [this, kind](const std::string& title, const std::string& text, UnlockFlow::Action yes,
                                UnlockFlow::Action no) {
                opened.push_back({kind, title, text, std::move(yes), std::move(no)});
                open = true;
            };
        };
        return {show("dialog"), show("noCoins")};
    }
    void Press(bool yes) {
        // A failed ASSERT leaves Press only; the calling test carries on.
        ASSERT_TRUE(open) << "no dialog is open";
        // Cleared before the action runs, because a yes may open the too-few-coins dialog at once.
        // Clearing it afterwards would mark that new dialog as closed, and the next Press would
        // fail.
        open = false;
        Open& last = opened.back();
        if (yes && last.yes) last.yes();
        if (!yes && last.no) last.no();
    }
};

class UnlockFlowTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        dresses = std::make_shared<Category>();
        // The name is the first part of the preference key, which the tests read as
        // "dressesUnlocked".
        dresses->name = "dresses";
        for (int i = 0; i < 3; ++i) {
            dresses->items.push_back(std::make_shared<DressUpItem>());
            dresses->items.back()->Locked = true;
        }
        MakeScene();
    }
    // The receiver of the host's answers and the choice object with its lock marks.
    void MakeScene() {
        MakeReceiver();
        choice = GameObject::Create("Choice");
        // LockedVideo is created first, the reverse of the order the hair list test expects, so
        // that test cannot pass by creation order.
        for (const char* mark : {"LockedVideo", "LockedCoins"}) {
            GameObject* m = GameObject::Create(mark);
            m->transform()->SetParent(choice->transform(), false);
        }
    }

    // The dress-up list's offer for entry `index`: the salon's unlock steps.
    void Offer(int index, LockType type, int price) {
        DressUpItemRef item = dresses->items[static_cast<size_t>(index)];
        // Locks the entry afresh, so an entry can be offered again after an unlock. The marks are
        // not shown again: once hidden, they stay so until MakeScene builds new ones.
        item->Locked = true;
        item->lockType = type;
        item->coins = price;
        UnlockFlow::Offer offer;
        offer.lockType = type;
        offer.price = price;
        auto category = dresses;
        // The callback can run after the choice is destroyed, so it holds a Ref and not the raw
        // pointer.
        Ref<GameObject> target(choice);
        offer.unlockedByVideo = [item, category, target] {
            // The flag must change before the save, which writes the indexes of unlocked entries;
            // in the other order this entry would be missing from the saved list.
            item->Locked = false;
            category->SaveUnlocked();
            UnlockFlow::HideLockMarks(target);
        };
        offer.unlockedByCoins = [item, category, target] {
            UnlockFlow::HideLockMarks(target);
            item->Locked = false;
            category->SaveUnlocked();
        };
        UnlockFlow::OfferUnlock(fake.Get(), std::move(offer));
    }
    // The host ends the pending video; its answer arrives with the next frame.
    void AnswerVideo(bool watched) {
        ASSERT_TRUE(host->AnswerVideo(watched));
        Frames(1);
    }
    // True while at least one mark is active, so a false result proves that both are hidden. The
    // choice must still exist.
    bool MarksShown() const {
        return choice->transform()->Find("LockedVideo")->gameObject()->activeSelf() ||
               choice->transform()->Find("LockedCoins")->gameObject()->activeSelf();
    }

    FakeDialogs fake;
    std::shared_ptr<Category> dresses;
    GameObject* choice = nullptr;
};

// The boundary case: 150 coins against a price of 150 must pass and leave 0.
TEST_F(UnlockFlowTest, ACoinPriceEqualToTheBalanceUnlocksAndEmptiesIt) {
    MakeBalance(0, 150);
    Offer(1, LockType::Coins, 150);
    ASSERT_EQ(fake.opened.size(), 1u);
    EXPECT_EQ(fake.opened[0].title, "解锁?");
    EXPECT_EQ(fake.opened[0].text, "解锁物品花费150金币?");
    fake.Press(true);
    EXPECT_EQ(GameBalance::currentCoins, 0);
    EXPECT_FALSE(dresses->items[1]->Locked);
    EXPECT_FALSE(MarksShown());
    EXPECT_EQ(PlayerPrefs::GetString("dressesUnlocked"), "1,");
    EXPECT_EQ(fake.opened.size(), 1u);
    EXPECT_TRUE(Sent().empty());  // no toast for a payment
}

// A process ended between two saves kept the coins spent and the entry
// locked; the payment and the unlock are one commit, and a commit that fails
// keeps both for the next save.
TEST_F(UnlockFlowTest, APaymentAndItsUnlockAreOneCommit) {
    auto disk = std::make_shared<MemoryPrefsBackend::Storage>();
    PlayerPrefs::UseBackend(std::make_unique<MemoryPrefsBackend>(disk));
    MakeBalance(0, 500);
    // Taken after MakeBalance, so commits made during setup do not count.
    const int before = disk->commits;
    Offer(2, LockType::Coins, 150);
    fake.Press(true);
    // Saving the coins and the unlock separately would give before + 2.
    EXPECT_EQ(disk->commits, before + 1);
    EXPECT_EQ(disk->values.at("CurrentCoins"), PrefValue::Int(350));
    EXPECT_EQ(disk->values.at("dressesUnlocked"), PrefValue::String("2,"));

    disk->failCommits = true;
    Offer(1, LockType::Coins, 100);
    fake.Press(true);
    // In memory the payment stands, 350 - 100 = 250, while the disk still holds 350 and "2,". The
    // next successful save must write both changes together.
    EXPECT_EQ(GameBalance::currentCoins, 250);
    EXPECT_EQ(disk->values.at("CurrentCoins"), PrefValue::Int(350));
    EXPECT_EQ(disk->values.at("dressesUnlocked"), PrefValue::String("2,"));
    disk->failCommits = false;
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(disk->values.at("CurrentCoins"), PrefValue::Int(250));
    EXPECT_EQ(disk->values.at("dressesUnlocked"), PrefValue::String("1,2,"));
}

TEST_F(UnlockFlowTest, OneCoinShortOpensTheTooFewCoinsOfferAndSpendsNothing) {
    MakeBalance(0, 149);
    Offer(1, LockType::Coins, 150);
    // Accepting the price is what triggers the balance check, so the second dialog appears only
    // after this yes.
    fake.Press(true);
    ASSERT_EQ(fake.opened.size(), 2u);
    EXPECT_EQ(fake.opened[1].kind, "noCoins");
    EXPECT_EQ(fake.opened[1].title, "对不起");
    EXPECT_EQ(fake.opened[1].text, "金币不够.是否看视频广告可以获得200个金币?");
    EXPECT_EQ(GameBalance::currentCoins, 149);
    EXPECT_TRUE(dresses->items[1]->Locked);
    EXPECT_TRUE(MarksShown());
    EXPECT_FALSE(PlayerPrefs::HasKey("dressesUnlocked"));
}

TEST_F(UnlockFlowTest, TheTooFewCoinsVideoCreditsVideoRewardCoinsAndLeavesTheEntryLocked) {
    struct Case {
        bool watched;
        int coinsAfter;
        const char* toast;
    };
    // A watched video gives 85 coins, still below the price of 150, and an unfinished one leaves
    // 10. The entry stays locked either way.
    for (const Case& c : {Case{true, 10 + 75, "奖励已发放"}, Case{false, 10, "广告播放时间未达到要求，无法获取奖励"}}) {
        SCOPED_TRACE(c.watched);
        // SetUp runs once per test, so the second case needs its own clean start. The reset
        // removes the scene objects, hence MakeScene before the next offer.
        World::Reset();
        GameBalance::ResetState();
        MakeScene();
        GameBalance* balance = MakeBalance(0, 10);
        balance->videoRewardCoins = 75;  // whatever the text says
        Offer(2, LockType::Coins, 150);
        // The first yes accepts the price, the second accepts the video in the too-few-coins
        // dialog.
        fake.Press(true);
        fake.Press(true);
        EXPECT_EQ(Sent(), std::vector<std::string>{"ADShowVideo(buy)"});
        AnswerVideo(c.watched);
        EXPECT_EQ(GameBalance::currentCoins, c.coinsAfter);
        EXPECT_EQ(Sent(), std::vector<std::string>{std::string("ADShowTost(") + c.toast + ")"});
        EXPECT_TRUE(dresses->items[2]->Locked);
        EXPECT_TRUE(MarksShown());
    }
}

TEST_F(UnlockFlowTest, AWatchedVideoUnlocksSavesHidesTheMarksAndToasts) {
    MakeBalance(0, 0);
    Offer(0, LockType::Video, 0);
    ASSERT_EQ(fake.opened.size(), 1u);
    EXPECT_EQ(fake.opened[0].title, "解锁物品?");
    EXPECT_EQ(fake.opened[0].text, "观看广告解锁此物品?");
    fake.Press(true);
    EXPECT_EQ(Sent(), std::vector<std::string>{"ADShowVideo(buy)"});
    EXPECT_TRUE(dresses->items[0]->Locked);  // nothing before the host answers
    AnswerVideo(true);
    EXPECT_FALSE(dresses->items[0]->Locked);
    EXPECT_FALSE(MarksShown());
    EXPECT_EQ(PlayerPrefs::GetString("dressesUnlocked"), "0,");
    EXPECT_EQ(Sent(), std::vector<std::string>{"ADShowTost(奖励已发放)"});
    EXPECT_EQ(GameBalance::currentCoins, 0);
}

TEST_F(UnlockFlowTest, AnUnfinishedVideoOnlyToasts) {
    Offer(0, LockType::Video, 0);
    fake.Press(true);
    // Discards the video request, so the last check sees the toast alone.
    Sent();
    AnswerVideo(false);
    EXPECT_TRUE(dresses->items[0]->Locked);
    EXPECT_TRUE(MarksShown());
    EXPECT_FALSE(PlayerPrefs::HasKey("dressesUnlocked"));
    EXPECT_EQ(Sent(), std::vector<std::string>{"ADShowTost(广告播放时间未达到要求，无法获取奖励)"});
}

TEST_F(UnlockFlowTest, NoOnAnyDialogChangesNothing) {
    MakeBalance(0, 10);
    Offer(0, LockType::Video, 0);
    fake.Press(false);
    Offer(1, LockType::Coins, 5);
    fake.Press(false);
    Offer(2, LockType::Coins, 50);
    fake.Press(true);
    fake.Press(false);  // the too-few-coins offer
    // One dialog for the video, one for the affordable price of 5, and two for the price of 50
    // against 10 coins.
    EXPECT_EQ(fake.opened.size(), 4u);
    EXPECT_FALSE(fake.open);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(GameBalance::currentCoins, 10);
    for (auto& item : dresses->items) EXPECT_TRUE(item->Locked);
    EXPECT_FALSE(PlayerPrefs::HasKey("dressesUnlocked"));
}

TEST_F(UnlockFlowTest, AVideoThatEndsAfterTheChoiceIsGoneStillUnlocksTheCatalogue) {
    Offer(1, LockType::Video, 0);
    fake.Press(true);
    // Destroyed between the request and the answer: the unlock and its save must not depend on the
    // marks still being there.
    Object::DestroyImmediate(choice);
    AnswerVideo(true);
    EXPECT_FALSE(dresses->items[1]->Locked);
    EXPECT_EQ(PlayerPrefs::GetString("dressesUnlocked"), "1,");
}

TEST_F(UnlockFlowTest, ASalonMayNameItsOwnCoinText) {
    UnlockFlow::Offer offer;
    offer.lockType = LockType::Coins;
    offer.price = 80;
    // Replaces the sentence the flow otherwise builds from the price. No button is pressed, so the
    // offer needs no callbacks.
    offer.coinOfferText = "解锁花费80金币?";
    UnlockFlow::OfferUnlock(fake.Get(), offer);
    EXPECT_EQ(fake.opened.back().text, "解锁花费80金币?");
}

TEST_F(UnlockFlowTest, TheHairListHidesTheCoinsMarkFirst) {
    std::vector<std::string> hidden;
    for (Transform* mark : choice->transform()->children()) {
        // The final state would not reveal which mark went first, so each mark logs its name when
        // disabled, and the shared list keeps the order.
        struct Watch : Component {
            CS_COMPONENT(Watch)
            std::vector<std::string>* log = nullptr;
            void OnDisable() override { log->push_back(gameObject()->name); }
        };
        mark->gameObject()->AddComponent<Watch>()->log = &hidden;
    }
    UnlockFlow::HideLockMarks(choice, true);
    EXPECT_EQ(hidden, (std::vector<std::string>{"LockedCoins", "LockedVideo"}));
}

}  // namespace
