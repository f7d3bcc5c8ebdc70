// Putting garments on in the dress-up salon: which holders and pieces show
// afterwards, which companion piece is added, what the current outfit
// records and how itemsUsed counts. A small chick of bare holders (four
// pieces each, no materials) stands in for the prefab, so that the starting
// state (jeans on or not) is the test's own choice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dressup/DressUpManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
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
        GlobalVariables::currentOutfit = std::make_shared<Outfit>(OutfitType::Dress);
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
