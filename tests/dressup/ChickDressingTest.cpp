// Dressing the whole chick (stylist, like/dislike, photo shoot) from an
// outfit, on the prefab as those scenes load it: in its jeans and tee.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dressup/ChickDressing.h"
#include "dressup/DressUpTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/data/Prefab.h"
#include "platform/render/RenderTypes.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class ChickDressingTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterRenderTypes();
        RegisterDressUpTypes();
    }
    void NewChick() {
        if (chick) Object::DestroyImmediate(chick);
        chick = Prefab::Instantiate("prefabs/Chick.json");
        ASSERT_NE(chick, nullptr);
    }
    GameObject* Holder(const std::string& name) const {
        return chick->transform()->Find("grp_CHICK_CTRL/" + name)->gameObject();
    }
    ChickDressing::Holders Holders() const {
        return {Holder("Dresses"), Holder("Pants"), Holder("Skirts"), Holder("Shirts"), Holder("Shoes")};
    }
    static DressUpItemRef Piece(int k) {
        auto item = std::make_shared<DressUpItem>();
        item->indexOfMesh = k;
        return item;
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
        for (bool skirtShownBefore : {false, true}) {
            NewChick();
            Holder("Skirts")->SetActive(skirtShownBefore);
            Outfit outfit(c.type);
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
