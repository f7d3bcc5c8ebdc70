// Dressing the whole chick (stylist, like/dislike, photo shoot, dress-up salon) from an
// outfit, on the prefab as those scenes load it: in its jeans and tee.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dressup/ChickDressing.h"
#include "dressup/DressUpManager.h"
#include "dressup/DressUpTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/data/Prefab.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "shell/state/GlobalVariables.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Loads the real chick prefab, dresses it through ChickDressing and reads back which holders and
// pieces are switched on and which textures the meshes carry. NewChick gives a test or table case
// a freshly loaded chick, so nothing worn earlier leaks into the next one. The helpers look
// objects up by path in the current chick at each call, so they must run after NewChick. Make-up
// travels through the static GlobalVariables, which the test using it resets at both ends.
class ChickDressingTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The types are registered before a test body can instantiate the prefab.
        RegisterRenderTypes();
        RegisterDressUpTypes();
    }
    // The old chick is destroyed at once, not at the end of the frame, so two never stand side by
    // side. The function returns void because ASSERT_NE can only be used in such a function.
    void NewChick() {
        if (chick) Object::DestroyImmediate(chick);
        chick = Prefab::Instantiate("prefabs/Chick.json");
        ASSERT_NE(chick, nullptr);
    }
    GameObject* Holder(const std::string& name) const {
        return chick->transform()->Find("grp_CHICK_CTRL/" + name)->gameObject();
    }
    ChickDressing::Holders Holders() const {
        // Filled by position, so this order has to match the members of ChickDressing::Holders.
        return {Holder("Dresses"), Holder("Pants"), Holder("Skirts"), Holder("Shirts"), Holder("Shoes")};
    }
    // Sets only the mesh index, which picks the child of a holder; the item's other fields keep
    // their defaults.
    static DressUpItemRef Piece(int k) {
        auto item = std::make_shared<DressUpItem>();
        item->indexOfMesh = k;
        return item;
    }

    // Looks at each piece's own flag, not at whether its holder is on, so a piece inside a hidden
    // holder is still listed. The indices come out in rising order, which lets a test compare the
    // whole list.
    std::vector<int> Shown(const std::string& holder) const {
        std::vector<int> shown;
        Transform* t = Holder(holder)->transform();
        for (int k = 0; k < t->childCount(); ++k)
            if (t->GetChild(k)->gameObject()->activeSelf()) shown.push_back(k);
        return shown;
    }
    GameObject* Mesh(const std::string& name) const {
        return chick->transform()->Find("grp_CHICK_CTRL/grp_chickMesh/" + name)->gameObject();
    }
    std::shared_ptr<Texture> MainTexture(const std::string& mesh, int slot = 0) const {
        return Mesh(mesh)->GetComponent<Renderer>()->MaterialAt(slot)->mainTexture();
    }

    GameObject* chick = nullptr;
};

}  // namespace

// Only the holders of the outfit's type show: no jeans under a skirt or a
// dress, whichever bottom the chick came in with.
TEST_F(ChickDressingTest, OnlyTheOutfitsBottomShows) {
    struct Case {
        OutfitType type;
        bool dresses, pants, skirts, shirts;
    };
    const Case cases[] = {{OutfitType::Dress, true, false, false, false},
                          {OutfitType::PantsAndShirt, false, true, false, true},
                          {OutfitType::SkirtAndShirt, false, false, true, true}};
    for (const Case& c : cases) {
        // The prefab arrives with its skirts hidden, so both starting states are tried: a skirts
        // holder already on must be switched off for a dress or pants, and one that is off must be
        // switched on for a skirt.
        for (bool skirtShownBefore : {false, true}) {
            NewChick();
            Holder("Skirts")->SetActive(skirtShownBefore);
            Outfit outfit(c.type);
            // Every piece is filled in whatever the type, so the type alone has to decide which
            // holders show.
            outfit.dress = Piece(3);
            outfit.pants = Piece(2);
            outfit.skirt = Piece(1);
            outfit.shirt = Piece(4);
            outfit.shoes = Piece(5);
            ChickDressing::DressFull(Holders(), &outfit);
            const std::string at = std::to_string(static_cast<int>(c.type)) + (skirtShownBefore ? " skirt shown" : "");
            EXPECT_EQ(Holder("Dresses")->activeSelf(), c.dresses) << at;
            EXPECT_EQ(Holder("Pants")->activeSelf(), c.pants) << at;
            EXPECT_EQ(Holder("Skirts")->activeSelf(), c.skirts) << at;
            EXPECT_EQ(Holder("Shirts")->activeSelf(), c.shirts) << at;
            EXPECT_TRUE(Holder("Shoes")->transform()->GetChild(5)->gameObject()->activeSelf()) << at;
        }
    }
}

// Exactly the outfit's pieces show, in both dressing forms; the shoes are
// dressed only by the whole-chick form.
TEST_F(ChickDressingTest, ExactlyTheOutfitsPiecesShow) {
    struct Case {
        const char* name;
        bool upperBodyOnly;
        OutfitType type;
        bool dressed;  // what the upper-body form answers
        // These list the pieces' own flags. Under a dress the pants still read {0}: the jeans
        // piece keeps its flag while its holder is off.
        std::vector<int> dresses, pants, skirts, shirts, shoes;
        bool dressesHolder, shirtsHolder;
    };
    // The prefab comes in its jeans (pants 0), tee (shirt 0) and shoes 0.
    const Case cases[] = {
        {"pants 2 and shirt 0", false, OutfitType::PantsAndShirt, true, {}, {2}, {}, {0}, {4}, false, true},
        {"skirt 1 and shirt 3", false, OutfitType::SkirtAndShirt, true, {}, {0}, {1}, {3}, {4}, false, true},
        {"dress 5", false, OutfitType::Dress, true, {5}, {0}, {}, {0}, {4}, true, false},
        {"salon: skirt outfit shows only the shirt", true, OutfitType::SkirtAndShirt, true, {}, {0}, {}, {3}, {0},
         false, true},
        {"salon: dress", true, OutfitType::Dress, true, {5}, {0}, {}, {0}, {0}, true, false},
        {"salon: unknown type changes nothing", true, static_cast<OutfitType>(7), false, {}, {0}, {}, {0}, {0},
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewChick();
        Outfit outfit(c.type);
        outfit.dress = Piece(5);
        outfit.pants = Piece(2);
        outfit.skirt = Piece(1);
        // Pants go with shirt 0, the tee already worn, which must stay on when it is put on again.
        // The other types get shirt 3, so there the tee has to give way.
        outfit.shirt = Piece(c.type == OutfitType::PantsAndShirt ? 0 : 3);
        outfit.shoes = Piece(4);
        // Only the upper-body form has its answer checked. It is handed no pants, skirts or shoes
        // holder, so those keep their loaded pieces, shoes 0 included.
        if (c.upperBodyOnly)
            EXPECT_EQ(ChickDressing::DressUpperBody(Holder("Dresses"), Holder("Shirts"), &outfit), c.dressed);
        else
            ChickDressing::DressFull(Holders(), &outfit);
        EXPECT_EQ(Shown("Dresses"), c.dresses);
        EXPECT_EQ(Shown("Pants"), c.pants);
        EXPECT_EQ(Shown("Skirts"), c.skirts);
        EXPECT_EQ(Shown("Shirts"), c.shirts);
        EXPECT_EQ(Shown("Shoes"), c.shoes);
        EXPECT_EQ(Holder("Dresses")->activeSelf(), c.dressesHolder);
        EXPECT_EQ(Holder("Shirts")->activeSelf(), c.shirtsHolder);
    }
}

// An empty outfit, no chosen hair (after the look was reset) and no make-up
// yet (the make-up salon not visited): the chick stays as it was loaded.
TEST_F(ChickDressingTest, WhatIsNotSetLeavesTheLoadedChick) {
    GlobalVariables::ResetState();
    NewChick();
    const auto body = MainTexture("chick_body01"), lashes = MainTexture("chick_body01", 1);
    const auto brows = MainTexture("chick_eyebrows"), eyes = MainTexture("chickEYEs01");
    ChickDressing::DressFull(Holders(), nullptr);
    EXPECT_FALSE(ChickDressing::DressUpperBody(Holder("Dresses"), Holder("Shirts"), nullptr));
    ChickDressing::PlaceHair(Holder("Hair"), nullptr);
    ChickDressing::ApplyMakeUp(Mesh("chick_body01"), Mesh("chick_eyebrows"), Mesh("chickEYEs01"));
    EXPECT_EQ(Shown("Pants"), std::vector<int>{0});
    EXPECT_EQ(Shown("Shirts"), std::vector<int>{0});
    EXPECT_EQ(Shown("Hair"), std::vector<int>{0});
    EXPECT_FALSE(Holder("Dresses")->activeSelf());
    EXPECT_EQ(MainTexture("chick_body01"), body);
    EXPECT_EQ(MainTexture("chick_body01", 1), lashes);
    EXPECT_EQ(MainTexture("chick_eyebrows"), brows);
    EXPECT_EQ(MainTexture("chickEYEs01"), eyes);

    // Set, they are worn: hair 3, and the painted body over the loaded one.
    auto painted = std::make_shared<Texture2D>(4, 4);
    GlobalVariables::SetMakeUpSkinTex(painted);
    ChickDressing::PlaceHair(Holder("Hair"), Piece(3));
    ChickDressing::ApplyMakeUp(Mesh("chick_body01"), Mesh("chick_eyebrows"), Mesh("chickEYEs01"));
    EXPECT_EQ(Shown("Hair"), std::vector<int>{3});
    EXPECT_EQ(MainTexture("chick_body01"), painted);
    EXPECT_EQ(MainTexture("chick_eyebrows"), brows);
    GlobalVariables::ResetState();
}

// The dress-up salon's dressing: every recorded piece sits in its holder,
// shown or kept for later in a hidden holder, and a kind with nothing
// recorded shows nothing (the jeans and tee the prefab comes in go).
TEST_F(ChickDressingTest, TheDressUpSalonShowsExactlyWhatTheOutfitRecords) {
    const struct {
        const char* name;
        OutfitType type;
        int dress, pants, skirt, shirt, shoes;  // -1: not recorded
        bool dresses, pantsShown, skirts, shirts;  // holders shown
    } cases[] = {
        {"pants and shirt, a dress kept", OutfitType::PantsAndShirt, 1, 2, -1, 5, 0, false, true, false, true},
        {"skirt and shirt, pants kept", OutfitType::SkirtAndShirt, -1, 1, 2, 5, 3, false, false, true, true},
        {"a dress, shirt and skirt kept", OutfitType::Dress, 1, -1, 2, 5, 1, true, false, false, false},
        {"the stylist's dress: no shirt", OutfitType::Dress, 3, -1, -1, -1, 2, true, false, false, false},
    };
    auto piece = [](int k) { return k < 0 ? nullptr : Piece(k); };
    auto recorded = [](int k) { return k < 0 ? std::vector<int>{} : std::vector<int>{k}; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewChick();
        Outfit outfit(c.type);
        outfit.dress = piece(c.dress);
        outfit.pants = piece(c.pants);
        outfit.skirt = piece(c.skirt);
        outfit.shirt = piece(c.shirt);
        outfit.shoes = piece(c.shoes);
        ChickDressing::DressEveryPiece(Holders(), &outfit);
        EXPECT_EQ(Shown("Dresses"), recorded(c.dress));
        EXPECT_EQ(Shown("Pants"), recorded(c.pants));
        EXPECT_EQ(Shown("Skirts"), recorded(c.skirt));
        EXPECT_EQ(Shown("Shirts"), recorded(c.shirt));
        EXPECT_EQ(Shown("Shoes"), recorded(c.shoes));
        EXPECT_EQ(Holder("Dresses")->activeSelf(), c.dresses);
        EXPECT_EQ(Holder("Pants")->activeSelf(), c.pantsShown);
        EXPECT_EQ(Holder("Skirts")->activeSelf(), c.skirts);
        EXPECT_EQ(Holder("Shirts")->activeSelf(), c.shirts);
        EXPECT_TRUE(Holder("Shoes")->activeSelf());
    }
    // An empty outfit leaves the chick as it was loaded.
    NewChick();
    Outfit empty;
    ChickDressing::DressEveryPiece(Holders(), &empty);
    EXPECT_EQ(Shown("Pants"), std::vector<int>{0});
    EXPECT_EQ(Shown("Shirts"), std::vector<int>{0});
}

// The salon's start dresses the whole chick from the shared state: the
// outfit, the chosen hair and the painted make-up.
TEST_F(ChickDressingTest, TheDressUpSalonStartsFromTheSharedState) {
    GlobalVariables::ResetState();
    NewChick();
    auto outfit = std::make_shared<Outfit>(OutfitType::SkirtAndShirt);
    outfit->skirt = Piece(2);
    outfit->shirt = Piece(5);
    outfit->shoes = Piece(1);
    GlobalVariables::SetCurrentOutfit(outfit);
    GlobalVariables::SetChosenHair(Piece(3));
    auto painted = std::make_shared<Texture2D>(4, 4);
    GlobalVariables::SetMakeUpSkinTex(painted);
    const auto brows = MainTexture("chick_eyebrows");
    auto* salon = GameObject::Create("DressUpManager")->AddComponent<DressUpManager>();
    salon->dressesHolder = Holder("Dresses");
    salon->pantsHolder = Holder("Pants");
    salon->skirtsHolder = Holder("Skirts");
    salon->shirtsHolder = Holder("Shirts");
    salon->shoesHolder = Holder("Shoes");
    salon->hairHolder = Holder("Hair");
    salon->chickBody = Mesh("chick_body01");
    salon->chickEyebrows = Mesh("chick_eyebrows");
    salon->chickEyes = Mesh("chickEYEs01");
    salon->LoadDressUpChoices();
    EXPECT_EQ(Shown("Skirts"), std::vector<int>{2});
    EXPECT_EQ(Shown("Shirts"), std::vector<int>{5});
    EXPECT_EQ(Shown("Pants"), std::vector<int>{});
    EXPECT_FALSE(Holder("Pants")->activeSelf());
    EXPECT_EQ(Shown("Shoes"), std::vector<int>{1});
    EXPECT_EQ(Shown("Hair"), std::vector<int>{3});
    EXPECT_EQ(MainTexture("chick_body01"), painted);
    EXPECT_EQ(MainTexture("chick_eyebrows"), brows);
    GlobalVariables::ResetState();
    DressUpManager::ResetState();
}

namespace {

// Every character scene places the outfit's accessories on the prefab's
// holder: exactly those, and a head piece where its fit for the worn hair
// puts it (where it was drawn when it has no fit for that hair).
TEST_F(ChickDressingTest, AccessoriesShowExactlyTheOutfitsAndHeadPiecesFollowTheHair) {
    NewChick();
    GameObject* holder = Holder("Accessories");
    ASSERT_NE(holder, nullptr);
    auto bow = Piece(0);
    bow->slot = AccessorySlot::Head;
    bow->hairFits = {{0, 0, 1}, {0.01f, 0.02f, 1.1f}, {-0.03f, 0.05f, 1.2f}};
    auto glasses = Piece(5);
    glasses->slot = AccessorySlot::Face;
    const struct {
        const char* name;
        std::vector<DressUpItemRef> worn;
        int hair;  // indexOfMesh of the worn hair, -1: none
        std::vector<int> shown;
        Vector3 bowAt;  // local position, scale in z
    } cases[] = {
        {"nothing worn", {}, 1, {}, {0, 0, 1}},
        {"fitted to hair 1", {bow, glasses}, 1, {0, 5}, {0.01f, 0.02f, 1.1f}},
        {"fitted to hair 2", {bow}, 2, {0}, {-0.03f, 0.05f, 1.2f}},
        {"no fit for hair 6: as drawn", {bow}, 6, {0}, {0, 0, 1}},
        {"no hair: as drawn", {bow}, -1, {0}, {0, 0, 1}},
    };
    Transform* bowPiece = holder->transform()->GetChild(0);
    Transform* glassesPiece = holder->transform()->GetChild(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fit left from the case before must not stay.
        bowPiece->localPosition = {0.3f, 0.3f, 0};
        bowPiece->localScale = {2, 2, 1};
        Outfit outfit;
        for (const auto& piece : c.worn) outfit.AccessoryIn(piece->slot) = piece;
        ChickDressing::PlaceAccessories(holder, &outfit, c.hair >= 0 ? Piece(c.hair) : nullptr);
        EXPECT_EQ(Shown("Accessories"), c.shown);
        if (c.worn.empty()) continue;
        EXPECT_NEAR(bowPiece->localPosition.x, c.bowAt.x, 1e-6);
        EXPECT_NEAR(bowPiece->localPosition.y, c.bowAt.y, 1e-6);
        EXPECT_NEAR(bowPiece->localScale.x, c.bowAt.z, 1e-6);
        EXPECT_NEAR(bowPiece->localScale.y, c.bowAt.z, 1e-6);
        // Glasses follow no hair.
        EXPECT_NEAR(glassesPiece->localPosition.y, 0, 1e-6);
        EXPECT_NEAR(glassesPiece->localScale.x, 1, 1e-6);
    }
    // No outfit (a scene before any look): nothing worn; no holder: nothing to do.
    ChickDressing::PlaceAccessories(holder, nullptr, nullptr);
    EXPECT_EQ(Shown("Accessories"), std::vector<int>{});
    ChickDressing::PlaceAccessories(nullptr, nullptr, nullptr);
}

}  // namespace
