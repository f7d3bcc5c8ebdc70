/*
 * Checks that catalogues of garments, make-up and stickers remember which entries are unlocked,
 * and that their records read and write as JSON. A catalogue is built in memory or loaded from a
 * temporary folder, and LoadUnlocked and SaveUnlocked carry entry positions between its lock flags
 * and one PlayerPrefs text. The key of that text is the catalogue's name plus "Unlocked", so the
 * name has to be set before either call. Tests write the text or the flags, call one of the two
 * methods and look at the other side.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/JsonRecords.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/Resources.h"
#include "shell/ShellTest.h"
#include "shell/catalogue/CatalogueUnlocks.h"
#include "shell/catalogue/Category.h"
#include "shell/catalogue/MakeUpPallete.h"
#include "shell/catalogue/StickerData.h"

using namespace platform;

namespace {

class CatalogueTest : public testsupport::ShellTest {
protected:
    // A garment catalogue of `count` entries, the `unlocked` ones authored unlocked.
    static std::shared_ptr<Category> Garments(const std::string& name, int count, std::vector<int> unlocked = {}) {
        auto c = std::make_shared<Category>();
        c->name = name;
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<DressUpItem>();
            item->indexOfMesh = i;
            // An index missing from `unlocked` ends up locked: a count of 4 with {0, 3} locks
            // entries 1 and 2.
            item->Locked = std::find(unlocked.begin(), unlocked.end(), i) == unlocked.end();
            c->items.push_back(item);
        }
        return c;
    }
    // Walks the entries by position, so the result is ascending whatever order the stored text
    // had, and expected lists are written sorted.
    static std::vector<int> Unlocked(Category& c) {
        std::vector<int> out;
        for (size_t i = 0; i < c.items.size(); ++i)
            if (!c.items[i]->Locked) out.push_back(static_cast<int>(i));
        return out;
    }
};

TEST_F(CatalogueTest, StoredTextsUnlockTheirDigitRunsAndNothingElse) {
    struct Case {
        const char* stored;
        std::vector<int> unlocked;
    };
    // 2147483647 still fits an int but lies outside eight entries, while 2147483648 is one too
    // large for an int. Both rows end with a valid position, which shows that a bad run is skipped
    // and does not end the reading.
    const std::vector<Case> cases = {
        {"", {}},
        {"2,", {2}},
        {"0,3,5,", {0, 3, 5}},
        {"1,7", {1, 7}},  // no final comma
        {"1abc7", {1, 7}},
        {"1 ;7", {1, 7}},
        {"0004,", {4}},
        {"-3,", {3}},  // the minus is only a separator
        {"二,4,", {4}},
        {"5,5,5,", {5}},
        // Beyond the catalogue (an older, longer one) or too long for an int: ignored.
        {"8,", {}},
        {"2147483647,6,", {6}},
        {"2147483648,1,", {1}},
        {"99999999999999999999999999,3,", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new catalogue for each text, because loading never locks an entry again and unlocks
        // from an earlier case would remain.
        auto dresses = Garments("dresses", 8);
        PlayerPrefs::SetString("dressesUnlocked", c.stored);
        dresses->LoadUnlocked();
        EXPECT_EQ(Unlocked(*dresses), c.unlocked);
    }
}

TEST_F(CatalogueTest, PositionsOutsideTheCatalogueAreLogged) {
    PlayerPrefs::SetString("dressesUnlocked", "1,12,");
    Garments("dresses", 4)->LoadUnlocked();
    EXPECT_TRUE(Debug::Contains("12"));
}

TEST_F(CatalogueTest, LoadingOnlyClearsLocksAndWithoutAKeyChangesNothing) {
    auto shoes = Garments("shoes", 4, {0, 3});
    shoes->LoadUnlocked();
    EXPECT_EQ(Unlocked(*shoes), (std::vector<int>{0, 3}));
    PlayerPrefs::SetString("shoesUnlocked", "1,");
    shoes->LoadUnlocked();
    // The second load must change nothing. Position 1 joins 0 and 3, which stay unlocked although
    // the stored text does not list them.
    shoes->LoadUnlocked();
    EXPECT_EQ(Unlocked(*shoes), (std::vector<int>{0, 1, 3}));
}

TEST_F(CatalogueTest, SavingListsEveryUnlockedPositionAndSavesTheStore) {
    auto pants = Garments("pants", 6, {0, 1});
    pants->items[4]->Locked = false;
    pants->SaveUnlocked();
    EXPECT_EQ(PlayerPrefs::GetString("pantsUnlocked"), "0,1,4,");
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

    // With nothing unlocked the key is still written, holding an empty text. The "absent" default
    // tells that apart from a missing key.
    Garments("skirts", 3)->SaveUnlocked();
    EXPECT_TRUE(PlayerPrefs::HasKey("skirtsUnlocked"));
    EXPECT_EQ(PlayerPrefs::GetString("skirtsUnlocked", "absent"), "");

    // A second object of the same name shares only the stored text with the first, as a later run
    // would.
    auto reloaded = Garments("pants", 6);
    reloaded->LoadUnlocked();
    EXPECT_EQ(Unlocked(*reloaded), (std::vector<int>{0, 1, 4}));
}

TEST_F(CatalogueTest, MakeUpAndStickerCataloguesKeepTheirOwnKeysAndLockFields) {
    MakeUpPallete lipsticks;
    lipsticks.name = "Lipsticks";
    lipsticks.makeupChoices.resize(4);
    // Choices start out unlocked, so they are locked here first; otherwise loading would have
    // nothing to clear.
    for (auto& c : lipsticks.makeupChoices) c.Locked = true;
    StickerData stickers;
    stickers.name = "Stickers";
    stickers.stickers.resize(3);
    for (auto& s : stickers.stickers) s.locked = true;

    PlayerPrefs::SetString("LipsticksUnlocked", "3,");
    PlayerPrefs::SetString("StickersUnlocked", "0,2,");
    lipsticks.LoadUnlocked();
    stickers.LoadUnlocked();
    EXPECT_FALSE(lipsticks.makeupChoices[3].Locked);
    EXPECT_TRUE(lipsticks.makeupChoices[0].Locked);
    EXPECT_FALSE(stickers.stickers[0].locked);
    EXPECT_TRUE(stickers.stickers[1].locked);

    // Position 1 is unlocked after 3 was loaded, yet the saved text lists it first, since saving
    // goes by position and not by time.
    lipsticks.makeupChoices[1].Locked = false;
    lipsticks.SaveUnlocked();
    stickers.SaveUnlocked();
    EXPECT_EQ(PlayerPrefs::GetString("LipsticksUnlocked"), "1,3,");
    EXPECT_EQ(PlayerPrefs::GetString("StickersUnlocked"), "0,2,");
}

TEST_F(CatalogueTest, RecordsUseTheCataloguesFieldNamesInOrder) {
    // The texts are compared whole, so renaming or reordering a field breaks this test. Lock types
    // are written as numbers, here 1 for Coins.
    DressUpItem item;
    item.indexOfMesh = 2;
    item.Locked = true;
    item.lockType = LockType::Coins;
    item.coins = 150;
    // Pictures and materials are assets, not part of a record's JSON.
    EXPECT_EQ(JsonRecords::ToJsonText(item),
              R"({"indexOfMesh":2,"isDefault":false,"Locked":true,"lockType":1,"coins":150})");

    StickerItem sticker;
    sticker.price = 30;
    EXPECT_EQ(JsonRecords::ToJsonText(sticker), R"({"locked":false,"lockType":0,"price":30})");

    MakeUpChoice choice;
    choice.price = 5;
    EXPECT_EQ(JsonRecords::ToJsonText(choice),
              R"({"color":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"Locked":false,"lockType":0,"price":5})");

    // The dress was never set and does not appear in the text: an empty piece is left out, not
    // written as null.
    Outfit outfit(OutfitType::SkirtAndShirt);
    outfit.shirt = std::make_shared<DressUpItem>(item);
    EXPECT_EQ(JsonRecords::ToJsonText(outfit),
              R"({"type":2,"shirt":{"indexOfMesh":2,"isDefault":false,"Locked":true,"lockType":1,"coins":150}})");
}

class CatalogueFileTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The test's own name is part of the folder name, which keeps the folders of this
        // fixture's tests apart.
        root = std::filesystem::temp_directory_path() /
               ("chickstyle_catalogues_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "catalogues");
        Resources::SetAssetsRoot(root);
        AssetLoaders::ClearCache();
        AssetLoaders::RegisterDataAsset<Category>();
        AssetLoaders::RegisterDataAsset<StickerData>();
    }
    void TearDown() override {
        // The cache and the assets root let go of the folder before it is deleted, and the base
        // fixture is torn down last.
        AssetLoaders::ClearCache();
        Resources::SetAssetsRoot({});
        std::filesystem::remove_all(root);
        CatalogueTest::TearDown();
    }
    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a loader opens it.
        std::ofstream(root / relative) << text;
    }
    std::filesystem::path root;
};

TEST_F(CatalogueFileTest, ACatalogueFileLoadsUnderItsFileNameWithItsStoredUnlocks) {
    Write("catalogues/hair.json", R"({"items": [
        {"indexOfMesh": 0, "isDefault": true},
        {"indexOfMesh": 1, "Locked": true, "lockType": "Coins", "coins": 150},
        {"indexOfMesh": 2, "Locked": true, "lockType": "Video"}]})");
    PlayerPrefs::SetString("hairUnlocked", "2,");
    auto hair = AssetLoaders::Load<Category>("catalogues/hair.json");
    ASSERT_TRUE(hair);
    EXPECT_EQ(hair->name, "hair");
    ASSERT_EQ(hair->items.size(), 3u);
    EXPECT_TRUE(hair->items[0]->isDefault);
    EXPECT_EQ(hair->items[1]->lockType, LockType::Coins);
    EXPECT_EQ(hair->items[1]->coins, 150);
    hair->LoadUnlocked();
    // Entry 0 is open because its record omits "Locked", entry 2 because of the stored "2,". Entry
    // 1 keeps the lock from the file.
    EXPECT_EQ(Unlocked(*hair), (std::vector<int>{0, 2}));
}

TEST_F(CatalogueFileTest, AMisspelledFieldIsAnErrorNotASilentDefault) {
    Write("catalogues/stickers.json", R"({"stickers": [{"locked": true, "prise": 10}]})");
    EXPECT_FALSE(AssetLoaders::Load<StickerData>("catalogues/stickers.json"));
}

}  // namespace
