// Putting garments on in the dress-up salon: which holders and pieces show
// afterwards, which companion piece is added, what the current outfit
// records and how itemsUsed counts. A small chick of bare holders (four
// pieces each, no materials) stands in for the prefab, so that the starting
// state (jeans on or not) is the test's own choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dressup/DressUpManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "shell/catalogue/Category.h"
#include "shell/state/GlobalVariables.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

constexpr int kPieces = 4;

class DressUpChangeTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GlobalVariables::ResetState();
        DressUpManager::ResetState();
        GlobalVariables::SetCurrentOutfit(std::make_shared<Outfit>(OutfitType::Dress));
        salon = GameObject::Create("DressUpManager")->AddComponent<DressUpManager>();
        salon->dressesHolder = Holder("Dresses");
        salon->pantsHolder = Holder("Pants");
        salon->skirtsHolder = Holder("Skirts");
        salon->shirtsHolder = Holder("Shirts");
        salon->shoesHolder = Holder("Shoes");
        GameObject* full = GameObject::Create("FullParticle");
        full->AddComponent<Animator>();
        GameObject::Create("Sparkle")->transform()->SetParent(full->transform(), false);
        full->transform()->GetChild(0)->gameObject()->AddComponent<ParticleSystem>();
        salon->fullParticle = full;
        salon->pantsAndSkirtParticle = Effect("PantsAndSkirtParticle");
        salon->shirtParticle = Effect("ShirtParticle");
        salon->shoesParticle = Effect("ShoesParticle");
        salon->shirtsCategoryData = Catalogue(2);  // the tee is the marked default
        salon->pantsCategoryData = Catalogue(-1);  // no default marked: entry 0
        salon->accessoriesHolder = Holder("Accessories");
        salon->accessoriesParticle = Effect("AccessoriesParticle");
        salon->hairHolder = Holder("Hair");
    }
    void TearDown() override {
        GlobalVariables::ResetState();
        DressUpManager::ResetState();
        WorldTest::TearDown();
    }

    static GameObject* Holder(const std::string& name) {
        GameObject* holder = GameObject::Create(name);
        for (int k = 0; k < kPieces; ++k) {
            GameObject* piece = GameObject::Create(name + std::to_string(k));
            piece->transform()->SetParent(holder->transform(), false);
            piece->SetActive(false);
        }
        return holder;
    }
    static GameObject* Effect(const std::string& name) {
        GameObject* effect = GameObject::Create(name);
        effect->AddComponent<ParticleSystem>();
        return effect;
    }
    static std::shared_ptr<Category> Catalogue(int defaultAt) {
        auto category = std::make_shared<Category>();
        for (int k = 0; k < kPieces; ++k) {
            auto item = std::make_shared<DressUpItem>();
            item->indexOfMesh = k;
            item->isDefault = k == defaultAt;
            item->Locked = k == defaultAt;  // a default is worn whatever its lock
            category->items.push_back(item);
        }
        return category;
    }
    static DressUpItemRef Piece(int k) {
        auto item = std::make_shared<DressUpItem>();
        item->indexOfMesh = k;
        return item;
    }
    // The pieces of a holder whose own flag is on.
    static std::vector<int> Shown(GameObject* holder) {
        std::vector<int> shown;
        for (int k = 0; k < kPieces; ++k)
            if (holder->transform()->GetChild(k)->gameObject()->activeSelf()) shown.push_back(k);
        return shown;
    }

    // The five garment catalogues and the hair styles, entries `locked` locked.
    void GiveTheSurpriseItsCatalogues(const std::set<int>& locked) {
        auto make = [&locked] {
            auto category = std::make_shared<Category>();
            for (int k = 0; k < kPieces; ++k) {
                auto item = Piece(k);
                item->Locked = locked.count(k) > 0;
                category->items.push_back(item);
            }
            return category;
        };
        for (auto* field : {&salon->dressesCategoryData, &salon->pantsCategoryData, &salon->skirtsCategoryData,
                            &salon->shirtsCategoryData, &salon->shoesCategoryData, &salon->hairCategoryData})
            *field = make();
    }

    DressUpManager* salon = nullptr;
};

// One visit: the pieces shown when it starts, the changes made, and what
// the chick and the current outfit show afterwards.
struct Visit {
    const char* name;
    int jeansShown;  // pants piece shown when the visit starts (-1: none)
    std::vector<std::function<void(DressUpManager&)>> changes;
    OutfitType type;
    bool dresses, pants, skirts, shirts;  // holders shown afterwards
    std::vector<int> pantsShown, shirtsShown;
    int recordedPants, recordedShirt;  // indexOfMesh in the outfit (-1: empty)
    int itemsUsed;
};

TEST_F(DressUpChangeTest, EachChangeKeepsTheOutfitWearable) {
    using M = DressUpManager;
    auto dress = [](int k) { return [k](M& m) { m.ChangeDress(Piece(k)); }; };
    auto pants = [](int k) { return [k](M& m) { m.ChangePants(Piece(k)); }; };
    auto skirt = [](int k) { return [k](M& m) { m.ChangeSkirt(Piece(k)); }; };
    auto shirt = [](int k) { return [k](M& m) { m.ChangeShirt(Piece(k)); }; };
    auto shoes = [](int k) { return [k](M& m) { m.ChangeShoes(Piece(k)); }; };
    const Visit visits[] = {
        // No shirt shown: the marked default tee is worn and recorded, and
        // not counted (the dress is uncounted, the pants counted).
        {"dress then pants", -1, {dress(1), pants(3)}, OutfitType::PantsAndShirt, false, true, false, true, {3}, {2},
         3, 2, 1},
        {"skirt then pants", -1, {skirt(1), pants(0)}, OutfitType::PantsAndShirt, false, true, false, true, {0}, {2},
         0, 2, 1},
        // The pants chosen first come back with the shirt; no default pants.
        {"pants, dress, shirt", -1, {pants(1), dress(0), shirt(3)}, OutfitType::PantsAndShirt, false, true, false,
         true, {1}, {3}, 1, 3, 1},
        // No pants shown on a fresh visit: entry 0 (none is marked default).
        {"shirt on a fresh visit", -1, {shirt(1)}, OutfitType::PantsAndShirt, false, true, true, true, {0}, {1}, 0, 1,
         1},
        // The jeans the chick came in are kept. (A shirt leaves the skirts
        // holder as it is; here it was never hidden.)
        {"shirt over the jeans", 2, {shirt(1)}, OutfitType::PantsAndShirt, false, true, true, true, {2}, {1}, -1, 1,
         1},
        {"a shirt keeps the skirt", -1, {skirt(2), shirt(0)}, OutfitType::SkirtAndShirt, false, false, true, true, {},
         {0}, -1, 0, 2},
        {"shoes three times count once", -1, {shoes(0), shoes(1), shoes(1)}, OutfitType::Dress, true, true, true,
         true, {}, {}, -1, -1, 1},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.name);
        TearDown();
        SetUp();
        if (v.jeansShown >= 0) salon->pantsHolder->transform()->GetChild(v.jeansShown)->gameObject()->SetActive(true);
        for (const auto& change : v.changes) change(*salon);

        const Outfit& outfit = *GlobalVariables::currentOutfit;
        EXPECT_EQ(outfit.type, v.type);
        EXPECT_EQ(salon->dressesHolder->activeSelf(), v.dresses);
        EXPECT_EQ(salon->pantsHolder->activeSelf(), v.pants);
        EXPECT_EQ(salon->skirtsHolder->activeSelf(), v.skirts);
        EXPECT_EQ(salon->shirtsHolder->activeSelf(), v.shirts);
        EXPECT_EQ(Shown(salon->pantsHolder.get()), v.pantsShown);
        EXPECT_EQ(Shown(salon->shirtsHolder.get()), v.shirtsShown);
        EXPECT_EQ(outfit.pants ? outfit.pants->indexOfMesh : -1, v.recordedPants);
        EXPECT_EQ(outfit.shirt ? outfit.shirt->indexOfMesh : -1, v.recordedShirt);
        EXPECT_EQ(GlobalVariables::itemsUsed, v.itemsUsed);
        EXPECT_EQ(salon->itemsChanged, static_cast<int>(v.changes.size()));
    }
}

// Accessories, one per slot: entries 0 and 1 are worn on the head, 2 on the
// face, 3 at the neck.
DressUpItemRef Accessory(int k) {
    static const AccessorySlot slots[] = {AccessorySlot::Head, AccessorySlot::Head, AccessorySlot::Face,
                                          AccessorySlot::Neck};
    auto item = std::make_shared<DressUpItem>();
    item->indexOfMesh = k;
    item->slot = slots[k];
    return item;
}

TEST_F(DressUpChangeTest, AccessoriesAreWornOnePerSlotAndATapOnTheWornOneTakesItOff) {
    const struct {
        const char* name;
        std::vector<int> taps;
        std::vector<int> shown;  // accessories holder children shown afterwards
        int head, face, neck;    // indexOfMesh recorded per slot (-1: none)
        int itemsUsed;
    } cases[] = {
        {"one piece", {0}, {0}, 0, -1, -1, 1},
        {"a second head piece replaces the first, counted once", {0, 1}, {1}, 1, -1, -1, 1},
        {"three slots at once", {1, 2, 3}, {1, 2, 3}, 1, 2, 3, 3},
        {"the worn piece comes off, uncounted", {0, 2, 0}, {2}, -1, 2, -1, 1},
        {"on again after coming off", {2, 2, 2}, {2}, -1, 2, -1, 1},
        // A stale record of the same piece (another copy of the catalogue)
        // is still that piece.
        {"off by its place in the holder", {3, 3}, {}, -1, -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (int k : c.taps) salon->ChangeAccessory(Accessory(k));
        const Outfit& outfit = *GlobalVariables::currentOutfit;
        auto recorded = [&](AccessorySlot slot) {
            return outfit.AccessoryIn(slot) ? outfit.AccessoryIn(slot)->indexOfMesh : -1;
        };
        EXPECT_EQ(Shown(salon->accessoriesHolder.get()), c.shown);
        EXPECT_EQ(recorded(AccessorySlot::Head), c.head);
        EXPECT_EQ(recorded(AccessorySlot::Face), c.face);
        EXPECT_EQ(recorded(AccessorySlot::Neck), c.neck);
        EXPECT_EQ(recorded(AccessorySlot::Hand), -1);
        EXPECT_EQ(GlobalVariables::itemsUsed, c.itemsUsed);
        EXPECT_EQ(salon->itemsChanged, static_cast<int>(c.taps.size()));
        // Accessories alone change no garment.
        EXPECT_EQ(outfit.type, OutfitType::Dress);
        EXPECT_TRUE(outfit.IsEmpty());
    }
}

// The surprise look wears only unlocked pieces, reaches every unlocked piece
// over many draws, and counts exactly as taps on its pieces would: itemsUsed
// is the number of kinds and slots counted (the hair once, as in the hair
// salon), and every piece put on or taken off is one change.
TEST_F(DressUpChangeTest, TheSurpriseLookUsesOnlyUnlockedPiecesCountedAsTaps) {
    // Entries 1 and 3 of every catalogue locked; the accessories' head
    // pieces 0 and 1 and the face piece 2 free, the neck piece 3 locked.
    GiveTheSurpriseItsCatalogues({1, 3});
    salon->accessoriesCategoryData = std::make_shared<Category>();
    for (int k = 0; k < kPieces; ++k) {
        auto item = Accessory(k);
        item->Locked = k == 3;
        salon->accessoriesCategoryData->items.push_back(item);
    }
    Random::InitState(20);
    std::set<std::string> seen;
    for (int round = 0; round < 300; ++round) {
        const int changesBefore = salon->itemsChanged;
        const Outfit before = *GlobalVariables::currentOutfit;
        salon->SurpriseLook();
        const Outfit& o = *GlobalVariables::currentOutfit;
        auto check = [&](const char* kind, const DressUpItemRef& piece) {
            if (!piece) return;
            EXPECT_TRUE(piece->indexOfMesh == 0 || piece->indexOfMesh == 2) << kind << " " << piece->indexOfMesh;
            seen.insert(kind + std::to_string(piece->indexOfMesh));
        };
        switch (o.type) {
            case OutfitType::Dress: check("dress", o.dress); break;
            case OutfitType::PantsAndShirt: check("pants", o.pants); check("shirt", o.shirt); break;
            case OutfitType::SkirtAndShirt: check("skirt", o.skirt); check("shirt", o.shirt); break;
        }
        check("shoes", o.shoes);
        check("hair", GlobalVariables::chosenHair);
        for (const DressUpItemRef& a : o.accessories)
            if (a) {
                EXPECT_NE(a->indexOfMesh, 3) << "a locked accessory";
                seen.insert("acc" + std::to_string(a->indexOfMesh));
            }
        EXPECT_EQ(Shown(salon->accessoriesHolder.get()).size(),
                  static_cast<size_t>(std::count_if(o.accessories.begin(), o.accessories.end(),
                                                    [](const DressUpItemRef& a) { return a != nullptr; })));

        int counted = 1;  // the hair, counted on the first surprise of a look without one
        for (bool flag : {salon->bDress, salon->bPants, salon->bSkirt, salon->bShirt, salon->bShoes}) counted += flag;
        for (bool flag : salon->bAccessory) counted += flag;
        EXPECT_EQ(GlobalVariables::itemsUsed, counted);

        // Changes: the garments of the type (one, or a bottom and a shirt),
        // the shoes, and each slot whose piece changed.
        int changes = (o.type == OutfitType::Dress ? 1 : 2) + 1;
        for (int s = 0; s < kAccessorySlots; ++s) {
            const DressUpItemRef& was = before.accessories[static_cast<size_t>(s)];
            const DressUpItemRef& now = o.accessories[static_cast<size_t>(s)];
            const bool same = (!was && !now) || (was && now && was->indexOfMesh == now->indexOfMesh);
            if (!same) ++changes;
        }
        EXPECT_EQ(salon->itemsChanged - changesBefore, changes) << "round " << round;
    }
    for (const char* piece : {"dress0", "dress2", "pants0", "pants2", "skirt0", "skirt2", "shirt0", "shirt2",
                              "shoes0", "shoes2", "hair0", "hair2", "acc0", "acc1", "acc2"})
        EXPECT_TRUE(seen.count(piece)) << piece << " never drawn";
}

// The surprise look draws from the game's seeded random source: the same
// seed, the same look.
TEST_F(DressUpChangeTest, TheSameSeedGivesTheSameSurprise) {
    GiveTheSurpriseItsCatalogues({});
    auto look = [&](uint64_t seed) {
        GlobalVariables::SetCurrentOutfit(std::make_shared<Outfit>(OutfitType::Dress));
        GlobalVariables::SetChosenHair(nullptr);
        Random::InitState(seed);
        salon->SurpriseLook();
        const Outfit& o = *GlobalVariables::currentOutfit;
        auto at = [](const DressUpItemRef& p) { return p ? p->indexOfMesh : -1; };
        return std::vector<int>{static_cast<int>(o.type), at(o.dress), at(o.pants), at(o.skirt), at(o.shirt),
                                at(o.shoes), at(GlobalVariables::chosenHair)};
    };
    const std::vector<int> first = look(5);
    std::set<std::vector<int>> looks;
    for (uint64_t seed = 1; seed <= 12; ++seed) looks.insert(look(seed));
    EXPECT_EQ(look(5), first);
    EXPECT_GT(looks.size(), 3u) << "the looks should differ between seeds";
}

// The companion is the catalogue's first marked default, else its entry 0.
TEST_F(DressUpChangeTest, TheDefaultPieceIsTheFirstMarkedEntryElseEntryZero) {
    const struct {
        std::vector<bool> marked;
        int expected;
    } cases[] = {{{false, false, false}, 0}, {{false, true, true}, 1}, {{true, false, true}, 0}};
    for (const auto& c : cases) {
        Category category;
        for (size_t k = 0; k < c.marked.size(); ++k) {
            auto item = Piece(static_cast<int>(k));
            item->isDefault = c.marked[k];
            category.items.push_back(item);
        }
        EXPECT_EQ(DressUpManager::DefaultPiece(category)->indexOfMesh, c.expected);
    }
}

}  // namespace
