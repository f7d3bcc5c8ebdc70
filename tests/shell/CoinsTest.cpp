/*
 * Checks the coin balance and the on-screen counters that follow it. GameBalance holds the amount
 * in static state, stores every change in PlayerPrefs and starts a fill on each registered
 * CurrencyHolder, which then writes intermediate amounts to its label frame by frame. A balance
 * has to exist before a counter starts, because a counter that finds none hides itself and is not
 * registered. Tests that imitate a new run clear both the world and the static state but leave the
 * stored amount in place.
 */
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/ShellTest.h"
#include "shell/state/CurrencyHolder.h"

using namespace platform;

namespace {

class CoinsTest : public testsupport::ShellTest {
protected:
    // A started counter (it shows the balance).
    static Text* MakeCounter(const std::string& name = "Coins") {
        auto* go = GameObject::Create(name);
        auto* label = go->AddComponent<Text>();
        // The label is handed over before the frame below, in which the counter starts and first
        // writes to it.
        go->AddComponent<CurrencyHolder>()->text = label;
        Frames(1);
        return label;
    }
    // What the counter shows after each of the next `steps` frames.
    static std::vector<int> Shown(Text* label, int steps) {
        std::vector<int> shown;
        // Entry 0 is the label after the first frame, so step n of a fill is found at index n - 1.
        for (int i = 0; i < steps; ++i) {
            Frames(1);
            shown.push_back(std::stoi(label->text));
        }
        return shown;
    }
};

TEST_F(CoinsTest, FirstRunStoresTheStartingCoinsAndALaterRunReadsThemBack) {
    MakeBalance(100);
    EXPECT_EQ(GameBalance::currentCoins, 100);
    // The default of -1 can't be mistaken for a stored balance, so a missing key would show up
    // here.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins", -1), 100);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

    // The balance is static and outlives its object, so resetting the world alone would carry 100
    // into the next start.
    GameBalance::ResetState();
    World::Reset();
    // The stored 37 wins over the starting 100, which counts only when nothing has been stored
    // yet.
    MakeBalance(100, 37);
    EXPECT_EQ(GameBalance::currentCoins, 37);
}

TEST_F(CoinsTest, ASecondServiceDestroysItselfAndKeepsTheFirst) {
    GameBalance* first = MakeBalance(100);
    MakeBalance(5);
    EXPECT_EQ(GameBalance::Instance(), first);
    // The second service's 5 starting coins must not replace the balance either.
    EXPECT_EQ(GameBalance::currentCoins, 100);
}

TEST_F(CoinsTest, SpendingNeedsTheWholePriceAndPlaysNothing) {
    MakeSoundManager();
    GameBalance* balance = MakeBalance(0, 40);
    EXPECT_FALSE(balance->SpendCoins(50));
    EXPECT_EQ(GameBalance::currentCoins, 40);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 40);

    // 40 + 10 is exactly the price of 50. Having just enough is accepted and leaves 0.
    balance->AddCoins(10);
    EXPECT_TRUE(balance->SpendCoins(50));
    EXPECT_EQ(GameBalance::currentCoins, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins", -1), 0);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(AudioDevice::PlayCount("coinsSound"), 1);  // the AddCoins only
}

TEST_F(CoinsTest, AddingStoresAtOnceAndPlaysTheCoinsSoundOnce) {
    MakeSoundManager();
    GameBalance* balance = MakeBalance(0, 40);
    balance->AddCoins(200);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 240);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(AudioDevice::PlayCount("coinsSound"), 1);
}

TEST_F(CoinsTest, AddingWithoutASoundServiceStillCredits) {
    GameBalance* balance = MakeBalance(0, 40);
    balance->AddCoins(-15);  // any amount is accepted
    EXPECT_EQ(GameBalance::currentCoins, 25);
}

// A balance near the top of an int plus a reward must not wrap to a debt: the
// counter would show -2147483648, nothing could be bought and the next start read 0.
TEST_F(CoinsTest, SumsStopAtTheEndsOfTheBalanceInsteadOfWrapping) {
    struct Case {
        int stored;
        bool spend;
        int amount;
        int balance;
    };
    // For example 2147483600 + 200 is 153 more than an int can hold, so the balance stops at
    // 2147483647. In the other direction 40 - 100 stops at 0, and 10 - INT_MIN would be 2147483658
    // and stops at the top.
    const Case cases[] = {
        {2147483600, false, 200, INT_MAX},  // a contest prize on a balance near the top
        {INT_MAX, false, 1, INT_MAX},
        {INT_MAX - 1, false, INT_MAX, INT_MAX},
        {40, false, -100, 0},  // a negative amount from scene data empties the purse, no more
        {40, false, INT_MIN, 0},
        {INT_MAX, true, -5, INT_MAX},  // a negative price credits, and stops at the top too
        {10, true, INT_MIN, INT_MAX},
        {INT_MAX, true, INT_MAX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.spend ? " - " : " + ") + std::to_string(c.amount));
        World::Reset();
        GameBalance::ResetState();
        GameBalance* balance = MakeBalance(0, c.stored);
        Text* label = MakeCounter();
        if (c.spend) {
            EXPECT_TRUE(balance->SpendCoins(c.amount));
        } else {
            balance->AddCoins(c.amount);
        }
        EXPECT_EQ(GameBalance::currentCoins, c.balance);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins", -1), c.balance);
        // 101 frames is the full length of a fill, so the last value has to be the final balance.
        // The values before it must stay between the old and the new balance, which a wrapped
        // difference would not.
        std::vector<int> shown = Shown(label, 101);
        for (int v : shown) {
            EXPECT_GE(v, std::min(c.stored, c.balance));
            EXPECT_LE(v, std::max(c.stored, c.balance));
        }
        EXPECT_EQ(shown.back(), c.balance);

        GameBalance::ResetState();
        World::Reset();
        // No stored amount is passed, so this start has to read what the previous service saved.
        MakeBalance(0);
        EXPECT_EQ(GameBalance::currentCoins, c.balance) << "the next start reads it back";
        EXPECT_TRUE(GameBalance::Instance()->SpendCoins(c.balance)) << "what is shown can be spent";
    }
}

TEST_F(CoinsTest, ACounterShowsTheBalanceAtOnceWhenItStarts) {
    MakeBalance(0, 1234);
    EXPECT_EQ(MakeCounter()->text, "1234");
    EXPECT_EQ(GameBalance::holders.size(), 1u);
}

TEST_F(CoinsTest, ACounterWithoutTheCoinServiceHidesItself) {
    Text* label = MakeCounter();
    EXPECT_FALSE(label->gameObject()->activeSelf());
    EXPECT_TRUE(GameBalance::holders.empty());
}

// The fill takes 0.01 s steps in single precision and truncates: step 5 of
// 0 -> 100 shows 4 (t is 0.049999997), step 100 shows 99 (t is 0.99999934),
// and only the 101st step reaches the balance.
TEST_F(CoinsTest, FillStepsFollowSinglePrecisionTruncation) {
    struct Case {
        int from, to;
        std::vector<std::pair<int, int>> stepAndShown;
    };
    // Going down, truncation lets the label arrive one step early: for 100 -> 70, step 100
    // computes about 70.00002 and already shows 70, while step 3 computes 99.1 and shows 99.
    const std::vector<Case> cases = {
        {0, 100, {{1, 1}, {3, 3}, {5, 4}, {50, 49}, {99, 98}, {100, 99}, {101, 100}}},
        {40, 240, {{1, 42}, {2, 44}, {100, 239}, {101, 240}}},
        {100, 70, {{1, 99}, {3, 99}, {4, 98}, {100, 70}, {101, 70}}},  // down, toward zero
        {0, 1000, {{5, 49}, {98, 979}, {100, 999}, {101, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        World::Reset();
        GameBalance::ResetState();
        GameBalance* balance = MakeBalance(0, c.from);
        Text* label = MakeCounter();
        // The difference is negative for 100 -> 70, so this one call drives the fill in both
        // directions.
        balance->AddCoins(c.to - c.from);
        EXPECT_EQ(label->text, std::to_string(c.from));  // the first step waits
        std::vector<int> shown = Shown(label, 101);
        for (auto [step, value] : c.stepAndShown) EXPECT_EQ(shown[static_cast<size_t>(step - 1)], value) << step;
    }
}

TEST_F(CoinsTest, TheFillTakesExactly101StepsAndThenStops) {
    GameBalance* balance = MakeBalance(0, 0);
    Text* label = MakeCounter();
    balance->AddCoins(100);
    Frames(100);
    EXPECT_EQ(label->text, "99");
    Frames(1);
    EXPECT_EQ(label->text, "100");
    // A value no fill would write here makes any late write visible.
    label->text = "5";  // a stopped fill writes nothing more
    Frames(5);
    EXPECT_EQ(label->text, "5");
}

TEST_F(CoinsTest, SpendingCountsEveryCounterDown) {
    GameBalance* balance = MakeBalance(0, 100);
    Text* top = MakeCounter("Top");
    Text* bottom = MakeCounter("Bottom");
    ASSERT_TRUE(balance->SpendCoins(30));
    std::vector<int> shown = Shown(top, 101);
    // The first step computes 100 - 0.3 = 99.7, which is truncated to 99.
    EXPECT_EQ(shown.front(), 99);
    EXPECT_EQ(shown.back(), 70);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
    EXPECT_EQ(bottom->text, "70");
}

TEST_F(CoinsTest, OverlappingFillsEndOnTheLatestBalance) {
    GameBalance* balance = MakeBalance(0, 0);
    Text* label = MakeCounter();
    balance->AddCoins(100);
    Frames(50);
    EXPECT_EQ(label->text, "49");
    balance->AddCoins(200);  // the second fill counts from "49" to 300
    // 50 + 51 frames make step 101 of the first fill, where it would write 100 on its own. The
    // second fill is then at about 49 + 251 * 0.51 = 177.
    Frames(51);              // the first fill's last step
    EXPECT_NE(label->text, "100");
    Frames(49);
    EXPECT_NE(label->text, "300");  // step 100 of the second fill
    Frames(1);
    EXPECT_EQ(label->text, "300");
}

TEST_F(CoinsTest, ACounterOfAnUnloadedSceneIsDroppedByTheNextChange) {
    SceneManager::AddToBuild("Home", [](Scene&) {
        auto* go = GameObject::Create("Coins");
        go->AddComponent<CurrencyHolder>()->text = go->AddComponent<Text>();
    });
    SceneManager::AddToBuild("Salon", [](Scene&) {});
    GameBalance* balance = MakeBalance(0, 10);
    // Without this the service would go away with the scene loads below, and nothing would be left
    // to prune the list.
    GameObject::DontDestroyOnLoad(balance->gameObject());
    SceneManager::LoadSceneNow("Home");
    Frames(1);
    ASSERT_EQ(GameBalance::holders.size(), 1u);
    SceneManager::LoadSceneNow("Salon");
    EXPECT_EQ(GameBalance::holders.size(), 1u);  // pruned lazily
    balance->AddCoins(5);
    EXPECT_TRUE(GameBalance::holders.empty());
}

}  // namespace
