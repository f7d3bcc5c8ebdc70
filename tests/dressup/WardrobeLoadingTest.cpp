// The salons read whole wardrobe catalogues for their choice lists, which
// show only icons: a garment's material and its 1024 x 1024 picture load
// when the chick first wears it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dressup/ChickDressing.h"
#include "dressup/DressUpTypes.h"
#include "dressup/WornMaterials.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Prefab.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "shell/ShellTypes.h"
#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/catalogue/Category.h"
#include "shell/state/GlobalVariables.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Records which pictures are loaded, so that the tests can tell when a garment's material is
// really fetched. SetUp registers the usual types and then puts in a texture loader that notes
// each path before loading the picture as asked. A test clears the noted paths just before the
// step it measures and compares what GarmentPictures leaves of them afterwards. The order in SetUp
// matters: the noting loader has to come after the ordinary registration, and the cache is emptied
// so that earlier loads cannot hide a request.
class WardrobeLoadingTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterRenderTypes();
        RegisterShellTypes();
        RegisterDressUpTypes();
        AssetLoaders::ClearCache();
        // Every picture the table loads from here on is noted.
        AssetLoaders::Register<Texture2D>(
            [this](const AssetRequest& r) {
                pictures.insert(r.path);
                return LoadTextureAsset(r.path, static_cast<int>(r.size.x), static_cast<int>(r.size.y));
            },
            AssetLoaders::kSized);
    }
    void TearDown() override {
        GlobalVariables::ResetState();
        AssetLoaders::ClearCache();
        WorldTest::TearDown();
    }
    // Keeps only paths that begin with one of the two wardrobe folders; rfind with position 0 can
    // match nowhere but at the start. Other pictures that load along the way therefore do not
    // upset the comparisons.
    static std::set<std::string> GarmentPictures(const std::set<std::string>& paths) {
        std::set<std::string> garments;
        for (const auto& p : paths)
            if (p.rfind("art/garments/", 0) == 0 || p.rfind("art/hair/", 0) == 0) garments.insert(p);
        return garments;
    }

    // Being a set, it shows which pictures were loaded but not how often.
    std::set<std::string> pictures;
};

TEST_F(WardrobeLoadingTest, ReadingACatalogueLoadsNoGarmentPictureAndWearingOneLoadsOnlyThatOne) {
    struct Case {
        const char* catalogue;
        const char* holder;
        int worn;
        const char* picture;
    };
    const Case cases[] = {{"dressesCategoryData", "grp_CHICK_CTRL/Dresses", 3, "art/garments/dress_03.svg"},
                          {"hairCategoryData", "grp_CHICK_CTRL/Hair", 5, "art/hair/hair_05.svg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue);
        GameObject* chick = Prefab::Instantiate("prefabs/Chick.json");
        ASSERT_NE(chick, nullptr);
        // Cleared after the prefab is made, so that whatever the chick itself loads is not charged
        // to the catalogue.
        pictures.clear();
        auto category = AssetLoaders::Load<Category>(std::string("catalogues/") + c.catalogue + ".json");
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(GarmentPictures(pictures), std::set<std::string>{});
        for (const auto& item : category->items) {
            // named, loaded and path ask about the reference itself without fetching the material,
            // so the check does not cause the load it is looking for.
            EXPECT_TRUE(item->material.named());
            EXPECT_FALSE(item->material.loaded()) << item->material.path();
        }

        const DressUpItem& worn = *category->items[static_cast<size_t>(c.worn)];
        GameObject* holder = chick->transform()->Find(c.holder)->gameObject();
        ChickDressing::WearOnly(holder, worn);
        EXPECT_EQ(GarmentPictures(pictures), std::set<std::string>{c.picture});
        // Compares addresses: with dress 3 worn, only entry 3 may report a loaded material and the
        // other seven must not.
        for (const auto& item : category->items) EXPECT_EQ(item->material.loaded(), item.get() == &worn);
        // The same number picks the catalogue entry and the holder's child, because an entry's
        // mesh index equals its position.
        auto* renderer = holder->transform()->GetChild(c.worn)->gameObject()->GetComponent<Renderer>();
        ASSERT_NE(renderer->MaterialAt(0), nullptr);
        ASSERT_NE(renderer->MaterialAt(0)->mainTexture(), nullptr);
        EXPECT_EQ(renderer->MaterialAt(0)->mainTexture()->path, c.picture);

        // Worn again (another scene's chick), it is the same material: nothing reloads.
        pictures.clear();
        ChickDressing::WearOnly(holder, worn);
        EXPECT_EQ(GarmentPictures(pictures), std::set<std::string>{});
        Object::DestroyImmediate(chick);
    }
}

// What the chick comes into a scene wearing is loaded with the scene (under
// its cover), not in its first frame: the outfit, the proposal and the hair.
TEST_F(WardrobeLoadingTest, TheSharedStatesPiecesLoadWithTheNextScene) {
    auto dresses = AssetLoaders::Load<Category>("catalogues/dressesCategoryData.json");
    auto shoes = AssetLoaders::Load<Category>("catalogues/shoesCategoryData.json");
    auto hair = AssetLoaders::Load<Category>("catalogues/hairCategoryData.json");
    ASSERT_TRUE(dresses && shoes && hair);
    GlobalVariables::SetCurrentOutfit(std::make_shared<Outfit>(OutfitType::Dress));
    // The three sources each supply a different kind of piece, so every expected picture points to
    // one source: the dress to the current outfit, the shoes to the proposal, the hair to the
    // chosen hair. The outfits' other pieces stay null.
    GlobalVariables::currentOutfit->dress = dresses->items[4];
    GlobalVariables::SetStylistOutfit(std::make_shared<Outfit>(OutfitType::Dress));
    GlobalVariables::stylistOutfit->shoes = shoes->items[2];
    GlobalVariables::SetChosenHair(hair->items[6]);
    // Installed before the scene loads, since the loading of the next scene is what should bring
    // in the worn materials.
    WornMaterials::Install();
    SceneManager::AddToBuild("Next", [](Scene&) {});
    pictures.clear();
    // No frame is run between this load and the check, so the pictures must have come in during
    // the load itself.
    ASSERT_TRUE(SceneManager::LoadSceneNow("Next"));
    EXPECT_EQ(GarmentPictures(pictures), (std::set<std::string>{"art/garments/dress_04.svg", "art/garments/shoes_02.svg",
                                                                "art/hair/hair_06.svg"}));
    // A neighbour of the worn dress 4 stays unloaded, which shows that single pieces were fetched
    // and not the whole catalogue.
    EXPECT_FALSE(dresses->items[3]->material.loaded());
}

}  // namespace
