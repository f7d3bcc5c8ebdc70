// The like/dislike choice: liking pays the stylist, adopts the proposal,
// sets itemsUsed to 50 and goes on to the salon the stylist was hired from;
// disliking changes nothing. Locked pieces of the proposal stay locked in
// their catalogue. (Liking with too few coins, which opens the offer of
// coins for a video on the scene's dialog, is played in the scenario
// stylist_never_free.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dressup/LikeDislikeManager.h"
#include "dressup/StylistManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/data/PlayerPrefs.h"
#include "shell/state/GameBalance.h"
#include "shell/state/GlobalVariables.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class LikeDislikeTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        PlayerPrefs::DeleteAll();
        GameBalance::ResetState();
        GlobalVariables::ResetState();
        StylistManager::ResetState();
        for (const char* scene : {"Choice", "MakeUpSalon", "HairSalon", "DressUp"})
            SceneManager::AddToBuild(scene, [](Scene&) {});
    }
    void TearDown() override {
        GameBalance::ResetState();
        GlobalVariables::ResetState();
        StylistManager::ResetState();
        PlayerPrefs::DeleteAll();
        WorldTest::TearDown();
    }
    // The choice scene with `coins` on the balance, the player in their own
    // outfit and a proposal of a locked dress.
    LikeDislikeManager* Enter(int coins) {
        SceneManager::LoadSceneNow("Choice");
        auto* balance = GameObject::Create("GameBalance")->AddComponent<GameBalance>();
        balance->startingCoins = coins;
        balance->hireStylistPrice = 200;
        Frames(1);
        GlobalVariables::SetCurrentOutfit(own);
        auto proposal = std::make_shared<Outfit>(OutfitType::Dress);
        proposal->dress = lockedDress;
        GlobalVariables::SetStylistOutfit(proposal);
        GlobalVariables::SetItemsUsed(7);
        return GameObject::Create("LikeDislikeManager")->AddComponent<LikeDislikeManager>();
    }

    std::shared_ptr<Outfit> own = std::make_shared<Outfit>(OutfitType::PantsAndShirt);
    DressUpItemRef lockedDress = [] {
        auto item = std::make_shared<DressUpItem>();
        item->Locked = true;
        item->lockType = LockType::Coins;
        item->coins = 150;
        return item;
    }();
};

}  // namespace

TEST_F(LikeDislikeTest, LikingPaysAdoptsTheProposalAndGoesToTheSalon) {
    const struct {
        const char* from;
        int coins, left;
        const char* next;
    } cases[] = {
        {"DressUp", 200, 0, "MakeUpSalon"},   {"MakeUpSalon", 250, 50, "MakeUpSalon"},
        {"HairSalon", 260, 60, "HairSalon"},  {"", 500, 300, "MakeUpSalon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " with " + std::to_string(c.coins));
        TearDown();
        SetUp();
        StylistManager::SetSceneCameFrom(c.from);
        LikeDislikeManager* choice = Enter(c.coins);
        choice->Liked();
        EXPECT_EQ(GameBalance::currentCoins, c.left);
        EXPECT_EQ(GlobalVariables::currentOutfit, GlobalVariables::stylistOutfit);  // the record, not a copy
        EXPECT_EQ(GlobalVariables::itemsUsed, 50);
        EXPECT_TRUE(lockedDress->Locked);
        EXPECT_FALSE(PlayerPrefs::HasKey("dressesCategoryDataUnlocked"));
        Frames(1);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.next);
    }
}

TEST_F(LikeDislikeTest, DislikingChangesNothing) {
    LikeDislikeManager* choice = Enter(500);
    choice->Disliked();
    Frames(1);
    EXPECT_EQ(GlobalVariables::currentOutfit, own);
    EXPECT_EQ(GameBalance::currentCoins, 500);
    EXPECT_EQ(GlobalVariables::itemsUsed, 7);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Choice");
}
