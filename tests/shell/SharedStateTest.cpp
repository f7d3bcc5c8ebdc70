/*
 * Checks how GlobalVariables hands its scene-set defaults to static state that the rest of the
 * game reads. Make builds an inactive object, fills in the default outfit and hair, then activates
 * it, and the tests read the statics afterwards. Outfits and items are held through shared
 * pointers, so the tests compare identity as well as values.
 */
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "shell/ShellTest.h"

using namespace platform;

namespace {

class SharedStateTest : public testsupport::ShellTest {
protected:
    // Debug's switch is static and would stay off for later tests once DisableLog has run.
    // Resetting it here works even when an assertion has failed.
    void TearDown() override {
        Debug::SetEnabled(true);
        ShellTest::TearDown();
    }
    static DressUpItemRef Item(int mesh) {
        auto item = std::make_shared<DressUpItem>();
        item->indexOfMesh = mesh;
        return item;
    }
    // The loader scene's copy, with its scene-set defaults.
    static GlobalVariables* Make(OutfitType type, int dress, int hair) {
        auto* go = GameObject::Create("GlobalVariables");
        go->SetActive(false);  // fields first, as the scene loader sets them
        auto* g = go->AddComponent<GlobalVariables>();
        g->defaultOutfit = std::make_shared<Outfit>(type);
        g->defaultOutfit->dress = Item(dress);
        g->defaultHair = Item(hair);
        // Activation publishes the defaults into the statics, so both fields must be set by now.
        // On an active object that would happen during AddComponent, with the defaults still null.
        go->SetActive(true);
        return g;
    }
};

TEST_F(SharedStateTest, CreationWearsTheDefaultRecordItselfAndItsHair) {
    GlobalVariables* g = Make(OutfitType::SkirtAndShirt, 3, 5);
    EXPECT_EQ(GlobalVariables::Instance(), g);
    EXPECT_EQ(GlobalVariables::currentOutfit, g->defaultOutfit);   // the record, not a copy
    EXPECT_EQ(GlobalVariables::sdefaultOutfit, g->defaultOutfit);
    EXPECT_EQ(GlobalVariables::chosenHair, g->defaultHair);
    EXPECT_EQ(GlobalVariables::outfitType, OutfitType::SkirtAndShirt);
    // A salon writing into the worn outfit writes into the default record.
    GlobalVariables::currentOutfit->dress = Item(7);
    EXPECT_EQ(g->defaultOutfit->dress->indexOfMesh, 7);
}

TEST_F(SharedStateTest, TheStateSurvivesSceneChangesAndEveryCopyReappliesItsDefaults) {
    SceneManager::AddToBuild("Loader", [](Scene&) { Make(OutfitType::Dress, 1, 2); });
    SceneManager::AddToBuild("Home", [](Scene&) {});
    SceneManager::LoadSceneNow("Loader");
    GlobalVariables* first = GlobalVariables::Instance();
    // Set after the load, so finding 4 in Home shows that the scene change did not reset the
    // count.
    GlobalVariables::SetItemsUsed(4);
    SceneManager::LoadSceneNow("Home");
    EXPECT_EQ(GlobalVariables::Instance(), first);
    EXPECT_EQ(GlobalVariables::currentOutfit->dress->indexOfMesh, 1);
    EXPECT_EQ(GlobalVariables::itemsUsed, 4);

    // The first copy is still alive here. The latest activation wins, so the outfit type goes from
    // Dress to PantsAndShirt.
    GlobalVariables* second = Make(OutfitType::PantsAndShirt, 6, 0);  // nothing guards against it
    EXPECT_EQ(GlobalVariables::Instance(), second);
    EXPECT_EQ(GlobalVariables::currentOutfit, second->defaultOutfit);
    EXPECT_EQ(GlobalVariables::outfitType, OutfitType::PantsAndShirt);
}

TEST_F(SharedStateTest, DisableLogDropsInformationButKeepsWarnings) {
    GlobalVariables* g = Make(OutfitType::Dress, 0, 0);
    g->DisableLog();
    Debug::Log("quiet please");
    Debug::LogWarning("damaged store");
    EXPECT_FALSE(Debug::Contains("quiet please"));
    EXPECT_TRUE(Debug::Contains("damaged store"));
}

TEST_F(SharedStateTest, AnOutfitStartsEmptyWithTheGivenType) {
    Outfit empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.type, OutfitType::Dress);
    // Choosing a type adds no items, so the outfit still counts as empty.
    Outfit pants(OutfitType::PantsAndShirt);
    EXPECT_TRUE(pants.IsEmpty());
    EXPECT_EQ(pants.type, OutfitType::PantsAndShirt);
}

}  // namespace
