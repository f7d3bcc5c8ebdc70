// The shell's components as scene data: every type, field and bound method
// that the scenes name must be registered under the name they use.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneManager.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Text.h"
#include "shell/ShellTest.h"
#include "shell/ShellTypes.h"
#include "shell/behaviours/Event.h"
#include "shell/catalogue/Category.h"
#include "shell/catalogue/MakeUpPallete.h"
#include "shell/catalogue/StickerData.h"
#include "shell/state/CurrencyHolder.h"

using namespace platform;

namespace {

// Each test gets the shell, UI, audio and ads registrations plus an asset folder of its own on
// disk, so a scene can be loaded by path exactly as data.
class ShellSceneDataTest : public testsupport::ShellTest {
protected:
    // The base set-up comes first because it resets the world and the services. It has already
    // registered the ads types, and this method runs again for each test, so every registration
    // call has to be repeatable.
    void SetUp() override {
        ShellTest::SetUp();
        RegisterUiTypes();
        RegisterAudioTypes();
        RegisterShellTypes();
        RegisterAdsTypes();
        // The running test's name is part of the folder name, so two of these tests running at the
        // same time do not write into or delete each other's files.
        root = std::filesystem::temp_directory_path() /
               ("chickstyle_shellscene_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "scenes");
        Resources::SetAssetsRoot(root);
        // The loader's cache is static and outlives a test, so it is emptied here and again in
        // TearDown.
        SceneLoader::ClearCache();
    }
    // The assets root is reset before the folder is deleted, so Resources is not left pointing at
    // a path that is gone. The world is torn down last.
    void TearDown() override {
        SceneLoader::ClearCache();
        Resources::SetAssetsRoot({});
        std::filesystem::remove_all(root);
        ShellTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line reads it. Only the "scenes" folder exists; a path into another folder needs that
    // folder created first.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }

    std::filesystem::path root;
};

// The scene names types, fields, enum values, references and bound methods as text. References
// take the form "@path/of/object#Component", and a listener entry pairs one with a method name and
// sometimes an argument. The scene is first validated, then really loaded, and values are read
// back from the live services.
TEST_F(ShellSceneDataTest, ServicesAndTheirFieldsAndMethodsLoadFromASceneFile) {
    Write("scenes/Services.json", R"({"objects": [
      {"name": "GlobalVariables", "components": [{"type": "GlobalVariables",
        "defaultOutfit": {"type": "PantsAndShirt", "pants": {"indexOfMesh": 2}, "shirt": {"indexOfMesh": 0},
                          "shoes": {"indexOfMesh": 1, "isDefault": true}},
        "defaultHair": {"indexOfMesh": 3, "Locked": false, "lockType": "Coins", "coins": 0}}]},
      {"name": "GameBalance", "components": [{"type": "GameBalance", "startingCoins": 100,
        "videoRewardCoins": 200, "firstPlaceReward": 300, "secondPlaceReward": 150, "thirdPlaceReward": 50,
        "hireStylistPrice": 200}]},
      {"name": "ClientIdeMessage", "components": [{"type": "ClientIdeMessage"}]},
      {"name": "SoundManager", "components": [{"type": "SoundManager",
          "buttonClick": "@SoundManager/Click#AudioSource", "coinsSound": "@SoundManager/Coins#AudioSource",
          "phrases": ["@SoundManager/Phrase#AudioSource"]}],
        "children": [
          {"name": "Click", "components": [{"type": "AudioSource"}]},
          {"name": "Coins", "components": [{"type": "AudioSource"}]},
          {"name": "Phrase", "components": [{"type": "AudioSource"}]}]},
      {"name": "Canvas", "components": [
          {"type": "EventListener", "listener": [
            {"target": "@SoundManager#SoundManager", "method": "Play_ButtonClick"},
            {"target": "@GameBalance#GameBalance", "method": "AddCoins", "arg": 5},
            {"target": "@Canvas/Coins#CurrencyHolder", "method": "UpdateWithFill"},
            {"target": "@Canvas/Settings#SoundSettings", "method": "MusicOnOff"},
            {"target": "@ClientIdeMessage#ClientIdeMessage", "method": "callChannel", "arg": ""},
            {"target": "@GlobalVariables#GlobalVariables", "method": "DisableLog"}]}],
        "children": [
          {"name": "Coins", "components": [{"type": "Text"}, {"type": "CurrencyHolder", "text": "@Canvas/Coins#Text"}]},
          {"name": "Settings", "components": [{"type": "SoundSettings"}],
           "children": [{"name": "SoundOn", "components": [{"type": "Image"}]}]},
          {"name": "MusicOnOff", "components": [{"type": "Image"}]}]}
    ]})");
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print each
    // reported problem. The listener's actions are not invoked in this test, so their method names
    // are checked here and not by running them.
    EXPECT_EQ(SceneLoader::Validate("scenes/Services.json"), std::vector<std::string>{});

    SceneManager::AddToBuild("Services", SceneLoader::Builder("scenes/Services.json"));
    ASSERT_TRUE(SceneManager::LoadSceneNow("Services"));
    // One frame lets the loaded components start, which the static values and the coin label below
    // depend on.
    Frames(1);
    // An assertion that stops the test, because the next lines dereference the outfit.
    ASSERT_TRUE(GlobalVariables::currentOutfit);
    // The outfit's "type" text has become an enum value, and the 2 below comes from the nested
    // "pants" object.
    EXPECT_EQ(GlobalVariables::outfitType, OutfitType::PantsAndShirt);
    EXPECT_EQ(GlobalVariables::currentOutfit->pants->indexOfMesh, 2);
    // The scene gives no "dress", so that part stays null instead of becoming a default object.
    EXPECT_FALSE(GlobalVariables::currentOutfit->dress);
    EXPECT_EQ(GlobalVariables::chosenHair->lockType, LockType::Coins);
    // The store is empty, so the balance is the scene's startingCoins. It is 100 and not 105
    // because the listener's AddCoins with 5 was only bound.
    EXPECT_EQ(GameBalance::currentCoins, 100);
    // The scene gives this Text no content, so "100" proves that the holder's reference to it was
    // resolved and that the balance was written through it.
    EXPECT_EQ(GameObject::Find("Canvas/Coins")->GetComponent<Text>()->text, "100");
    EXPECT_EQ(SoundManager::Instance()->phrases.size(), 1u);
    EXPECT_NE(ClientIdeMessage::Instance(), nullptr);
}

// Loaders are looked up by C++ type. A type without one fails with its name in the message.
TEST_F(ShellSceneDataTest, CataloguesAndEventChannelsAreDataAssets) {
    for (auto type : {std::type_index(typeid(Category)), std::type_index(typeid(MakeUpPallete)),
                      std::type_index(typeid(StickerData)), std::type_index(typeid(Event))})
        EXPECT_TRUE(AssetLoaders::Has(type)) << AssetLoaders::NameOf(type);
}

// A name with no registered method gives a null pointer. The lookup goes through the registry
// alone, so no object or scene is needed.
TEST_F(ShellSceneDataTest, EverySoundAndCoinOperationIsBoundByName) {
    for (const char* m : {"Play_ButtonClick", "Play_IdleMusic", "Stop_IdleMusic", "Play_DressUpButtonClick",
                          "Play_MakeUpButtonClick", "Play_KissSound", "Play_RandomPhrase", "Play_ActionCompleted1Sound",
                          "Play_ActionCompleted2Sound", "Play_ActionCompleted3Sound", "Play_CameraSound",
                          "Play_CameraChangeSound", "Play_CoinsSound", "Play_FailSound", "MuteAllSounds",
                          "UnmuteAllSounds"})
        EXPECT_NE(Registry::FindMethod("SoundManager", m), nullptr) << m;
    for (const char* m : {"UpdateHolder", "UpdateWithFill", "UpdateWithoutFill"})
        EXPECT_NE(Registry::FindMethod("CurrencyHolder", m), nullptr) << m;
    for (const char* m : {"SoundOnOff", "MusicOnOff", "InitialiseSoundSettings"})
        EXPECT_NE(Registry::FindMethod("SoundSettings", m), nullptr) << m;
    // Lookup is by text, so spellings such as "callNaviteData" must match the registration letter
    // for letter; changing one side alone breaks the match.
    for (const char* m : {"callMsg", "callFail", "callChannel", "callNaviteData", "callIconNaviteData", "IconSetActive",
                          "hideIconNavite", "hideNavite"})
        EXPECT_NE(Registry::FindMethod("ClientIdeMessage", m), nullptr) << m;
    EXPECT_TRUE(Registry::HasType("MenuManager"));  // the screens come with the same call
}

}  // namespace
