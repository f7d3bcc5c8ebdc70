// The wardrobe catalogues as the salons load them, and the stylist's draws:
// every outfit type over many draws, only the type's fields filled, and the
// catalogues a proposal cannot use released.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "dressup/StylistManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/data/AssetLoaders.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Sprite.h"
#include "shell/ShellTypes.h"
#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/catalogue/Category.h"
#include "shell/state/GlobalVariables.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Fixture that gives each test a fresh world, an empty asset cache, reset shared state and a fixed
// random seed. A test builds a stylist, calls GenerateOutfit on it and reads the proposal from
// GlobalVariables::stylistOutfit, since the draw leaves its result there. A draw can null the
// stylist's own catalogue pointers, so the tests build a new stylist for each draw instead of
// reusing one. Whether a dropped catalogue is really unloaded depends on who else holds it, which
// is what the kept list controls.
class StylistTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterRenderTypes();
        RegisterShellTypes();
        AssetLoaders::ClearCache();
        GlobalVariables::ResetState();
        StylistManager::ResetState();
        // The fixed seed makes the counted draws below repeat exactly from run to run, so their
        // limits cannot fail by chance on one run only.
        Random::InitState(11);
    }
    void TearDown() override {
        GlobalVariables::ResetState();
        AssetLoaders::ClearCache();
        WorldTest::TearDown();
    }
    static std::shared_ptr<Category> Load(const char* name) {
        return AssetLoaders::Load<Category>(std::string("catalogues/") + name + ".json");
    }
    // Holding the catalogues here keeps a release from unloading them, so
    // that many draws do not reload the pictures each time.
    void KeepCatalogues() {
        for (const char* n : {"dressesCategoryData", "pantsCategoryData", "shirtsCategoryData", "shoesCategoryData",
                              "skirtsCategoryData"})
            kept.push_back(Load(n));
    }
    // Filled only by KeepCatalogues. The release test must leave it empty, or its weak pointers
    // would never expire.
    std::vector<std::shared_ptr<Category>> kept;
    // A stylist with the five garment catalogues and no scene around it.
    StylistManager* Stylist() {
        // The accessories catalogue is left unset here; the accessory test assigns it itself when
        // it wants one drawn.
        auto* s = GameObject::Create("Stylist")->AddComponent<StylistManager>();
        s->dressesCategory = Load("dressesCategoryData");
        s->pantsCategory = Load("pantsCategoryData");
        s->shirtCategory = Load("shirtsCategoryData");
        s->shoesCategory = Load("shoesCategoryData");
        s->skirtsCategory = Load("skirtsCategoryData");
        return s;
    }
};

}  // namespace

TEST_F(StylistTest, CataloguesFollowTheWardrobeTable) {
    struct Row {
        const char* name;
        size_t count;
    };
    // Each row pairs a catalogue's name, which is also its file name without the extension, with
    // the number of entries expected in it.
    for (Row row : {Row{"dressesCategoryData", 8}, Row{"pantsCategoryData", 6}, Row{"skirtsCategoryData", 6},
                    Row{"shirtsCategoryData", 8}, Row{"shoesCategoryData", 6}, Row{"hairCategoryData", 8}}) {
        auto c = Load(row.name);
        ASSERT_NE(c, nullptr) << row.name;
        EXPECT_EQ(c->name, row.name);
        ASSERT_EQ(c->items.size(), row.count) << row.name;
        int coinLocked = 0, videoLocked = 0;
        for (size_t k = 0; k < c->items.size(); ++k) {
            const DressUpItem& e = *c->items[k];
            // An entry's mesh index must equal its position in the list, so entry 3 of the dresses
            // names dress mesh 3.
            EXPECT_EQ(e.indexOfMesh, static_cast<int>(k));
            EXPECT_EQ(e.isDefault, k == 0);
            ASSERT_NE(e.icon, nullptr);
            ASSERT_NE(e.material, nullptr);
            // These three checks are ASSERTs because the material is dereferenced here; with
            // EXPECT a missing one would crash the test instead of failing it.
            ASSERT_NE(e.material->mainTexture(), nullptr);
            if (e.Locked && e.lockType == LockType::Coins) {
                ++coinLocked;
                EXPECT_GT(e.coins, 0);
            }
            if (e.Locked && e.lockType == LockType::Video) ++videoLocked;
        }
        EXPECT_FALSE(c->items[0]->Locked) << "the default is free";
        EXPECT_GE(coinLocked, 1) << row.name;
        EXPECT_GE(videoLocked, 1) << row.name;
    }
    EXPECT_EQ(Load("dressesCategoryData")->items[2]->coins, 400);
    EXPECT_EQ(Load("hairCategoryData")->items[7]->coins, 400);
}

TEST_F(StylistTest, ManyDrawsGiveEveryOutfitTypeWithOnlyItsPieces) {
    KeepCatalogues();
    std::map<OutfitType, int> seen;
    constexpr int kDraws = 600;
    for (int i = 0; i < kDraws; ++i) {
        Stylist()->GenerateOutfit();
        const Outfit& o = *GlobalVariables::stylistOutfit;
        ++seen[o.type];
        // Shoes go with all three outfit types, so they are checked before the switch.
        ASSERT_NE(o.shoes, nullptr);
        switch (o.type) {
            case OutfitType::Dress:
                EXPECT_TRUE(o.dress && !o.pants && !o.skirt && !o.shirt);
                break;
            case OutfitType::PantsAndShirt:
                EXPECT_TRUE(!o.dress && o.pants && !o.skirt && o.shirt);
                break;
            case OutfitType::SkirtAndShirt:
                EXPECT_TRUE(!o.dress && !o.pants && o.skirt && o.shirt);
                break;
        }
    }
    // A type that was never drawn has no entry in the map, and the loop below would pass over it
    // silently; the size check catches that.
    ASSERT_EQ(seen.size(), 3u);
    for (auto [type, n] : seen) {
        // With 600 draws an even share is 200, so each type must come up between 141 and 259
        // times. The spread of such a count is about 12, which leaves a wide margin for an even
        // draw.
        EXPECT_GT(n, kDraws / 3 - 60) << static_cast<int>(type);
        EXPECT_LT(n, kDraws / 3 + 60) << static_cast<int>(type);
    }
}

TEST_F(StylistTest, DrawsReachEveryEntryLockedOrNot) {
    KeepCatalogues();
    std::map<int, int> dresses;
    for (int i = 0; i < 600; ++i) {
        Stylist()->GenerateOutfit();
        // Proposals of the other two types leave the dress null and are not counted. About 200 of
        // the 600 are dresses, some 25 for each of the eight entries.
        if (auto& d = GlobalVariables::stylistOutfit->dress) ++dresses[d->indexOfMesh];
    }
    EXPECT_EQ(dresses.size(), 8u);
}

// Every proposal brings exactly one accessory, in its own slot, from the
// whole catalogue (locked ones too); it is drawn after the garments, so a
// proposal's garments are those the same seed gives without accessories.
TEST_F(StylistTest, EveryProposalBringsOneAccessoryDrawnAfterTheGarments) {
    KeepCatalogues();
    auto accessories = Load("accessoriesCategoryData");
    ASSERT_EQ(accessories->items.size(), 12u);
    auto garments = [](const Outfit& o) {
        // An empty place becomes -1 because 0 is a valid mesh index. Dress 3 with shoes 2 reads as
        // the type followed by 3, -1, -1, -1, 2.
        auto at = [](const DressUpItemRef& p) { return p ? p->indexOfMesh : -1; };
        return std::vector<int>{static_cast<int>(o.type), at(o.dress), at(o.pants), at(o.skirt), at(o.shirt),
                                at(o.shoes)};
    };
    std::map<int, int> drawn;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Random::InitState(seed);
        Stylist()->GenerateOutfit();
        // Copied into plain numbers because the second GenerateOutfit below replaces the shared
        // proposal.
        const std::vector<int> plain = garments(*GlobalVariables::stylistOutfit);
        // Seeding again restarts the same random sequence. Were the accessory drawn before the
        // garments, it would use up a number and shift them away from the plain draw.
        Random::InitState(seed);
        StylistManager* stylist = Stylist();
        stylist->accessoriesCategory = accessories;
        stylist->GenerateOutfit();
        const Outfit& proposal = *GlobalVariables::stylistOutfit;
        EXPECT_EQ(garments(proposal), plain) << "seed " << seed;
        int worn = 0;
        for (int slot = 0; slot < kAccessorySlots; ++slot)
            if (const DressUpItemRef& a = proposal.accessories[static_cast<size_t>(slot)]) {
                ++worn;
                ++drawn[a->indexOfMesh];
                EXPECT_EQ(static_cast<int>(a->slot), slot);
            }
        EXPECT_EQ(worn, 1) << "seed " << seed;
    }
    EXPECT_EQ(drawn.size(), 12u) << "every accessory, locked or not, is proposed";
}

// A dress proposal drops the pants, skirts and shirts catalogues: their
// materials and pictures are freed unless something else still holds them.
TEST_F(StylistTest, UnneededCataloguesAreReleased) {
    // Only a dress proposal can be checked, and about one draw in three gives one, so the draw is
    // repeated until it does.
    for (int attempt = 0; attempt < 50; ++attempt) {
        StylistManager* s = Stylist();
        // Weak pointers watch the catalogue, a material and its picture without keeping them
        // alive; a shared pointer here would itself prevent the release.
        std::weak_ptr<Category> pants = s->pantsCategory;
        std::weak_ptr<Material> pantsMaterial = s->pantsCategory->items[3]->material;
        std::weak_ptr<Texture> pantsPicture = s->pantsCategory->items[3]->material->mainTexture();
        std::weak_ptr<Category> dresses = s->dressesCategory;
        s->GenerateOutfit();
        if (GlobalVariables::stylistOutfit->type != OutfitType::Dress) continue;
        EXPECT_EQ(s->pantsCategory, nullptr);
        EXPECT_EQ(s->skirtsCategory, nullptr);
        EXPECT_EQ(s->shirtCategory, nullptr);
        EXPECT_TRUE(pants.expired());
        EXPECT_TRUE(pantsMaterial.expired());
        EXPECT_TRUE(pantsPicture.expired());
        EXPECT_FALSE(dresses.expired());
        // What the proposal wears stays loaded.
        EXPECT_NE(GlobalVariables::stylistOutfit->dress->material->mainTexture(), nullptr);
        return;
    }
    FAIL() << "no dress proposal in 50 draws";
}
