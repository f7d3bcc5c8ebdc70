// The chick model prefab as every character scene instantiates it: its
// object paths, the holders' children, the draw order of the layers and the
// cost of a frame that shows the dressed chick.
//
// CHICK_SHOTS=/some/dir writes a screenshot of each outfit kind there.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "dressup/ChickDressing.h"
#include "dressup/DressUpTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Prefab.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Material.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "shell/catalogue/Category.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

struct HolderSpec {
    const char* name;
    const char* prefix;
    int count;
};
constexpr HolderSpec kHolders[] = {{"Dresses", "dress", 8}, {"Pants", "pants", 6}, {"Skirts", "skirt", 6},
                                   {"Shirts", "shirt", 8},  {"Shoes", "shoes", 6}, {"Hair", "hair", 8},
                                   {"Accessories", "acc", 12}};

class ChickPrefabTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        WorldTest::SetUp();
        RegisterRenderTypes();
        RegisterDressUpTypes();
        backend = RenderBackend::CreateHeadless();
        ASSERT_NE(backend, nullptr);
        chick = Prefab::Instantiate("prefabs/Chick.json");
        ASSERT_NE(chick, nullptr);
    }
    void TearDown() override {
        RenderBackend::Shutdown();
        WorldTest::TearDown();
    }

    GameObject* At(const std::string& path) const {
        Transform* t = chick->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    GameObject* Holder(const std::string& name) const { return At("grp_CHICK_CTRL/" + name); }

    // Shows only child k of a holder (and the holder), with its material
    // from the wardrobe's materials, as the salons wear a catalogue entry.
    void Wear(const std::string& holderName, const std::string& entry, int k) {
        GameObject* h = Holder(holderName);
        h->SetActive(true);
        for (int i = 0; i < h->transform()->childCount(); ++i) h->transform()->GetChild(i)->gameObject()->SetActive(false);
        GameObject* piece = h->transform()->GetChild(k)->gameObject();
        piece->SetActive(true);
        piece->GetComponent<SkinnedMeshRenderer>()->SetMaterial(
            AssetLoaders::Load<Material>("catalogues/materials/" + entry + ".json"));
    }
    void Hide(const std::string& holderName) { Holder(holderName)->SetActive(false); }

    // Screen pixel of a frame pixel (x right, y down) of the chick.
    Color FramePixel(float fx, float fy) {
        Vector3 local{fx / 1024.0f - 0.5f, 0.5f - fy / 1024.0f, 0};
        Vector3 world = chick->transform()->TransformPoint(local);
        const float ppu = RenderBackend::kScreenHeight / 10.0f;
        Texture2D one(1, 1);
        backend->ReadPixels({std::floor(world.x * ppu + 288), std::floor(world.y * ppu + 512), 1, 1}, one, 0, 0);
        return one.GetPixel(0, 0);
    }

    void Shot(const std::string& name) {
        RenderSystem::RenderFrame();
        if (const char* dir = std::getenv("CHICK_SHOTS")) backend->SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }

    RenderBackend* backend = nullptr;
    GameObject* chick = nullptr;
};

bool Close(const Color& a, const Color& b, float tol = 0.06f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}
Color Hex(unsigned v) { return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1}; }

}  // namespace

TEST_F(ChickPrefabTest, ValidatesAndHasThePathsScenesUse) {
    EXPECT_TRUE(Prefab::Validate("prefabs/Chick.json").empty());
    EXPECT_EQ(chick->name, "chick_dressUp");
    for (const char* path : {"grp_CHICK_CTRL/grp_chickMesh/chick_body01", "grp_CHICK_CTRL/grp_chickMesh/chick_eyebrows",
                             "grp_CHICK_CTRL/grp_chickMesh/chickEYEs01"})
        ASSERT_NE(At(path), nullptr) << path;
    auto* body = At("grp_CHICK_CTRL/grp_chickMesh/chick_body01")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->sharedMaterials.size(), 2u);
    EXPECT_EQ(body->sharedMaterials[0]->mainTexture()->name, "face");
    EXPECT_EQ(body->sharedMesh->blendShapeCount(), 2);
    EXPECT_NE(At("grp_CHICK_CTRL/grp_chickMesh/chick_body01")->GetComponent<MeshCollider>(), nullptr);
    EXPECT_NE(At("grp_CHICK_CTRL/grp_chickMesh/chick_eyebrows")->GetComponent<MeshCollider>(), nullptr);
}

TEST_F(ChickPrefabTest, HolderChildKIsEntryKWithARenderer) {
    for (const auto& h : kHolders) {
        GameObject* holder = Holder(h.name);
        ASSERT_NE(holder, nullptr) << h.name;
        ASSERT_EQ(holder->transform()->childCount(), h.count) << h.name;
        for (int k = 0; k < h.count; ++k) {
            GameObject* piece = holder->transform()->GetChild(k)->gameObject();
            char expected[32];
            std::snprintf(expected, sizeof expected, "%s_%02d", h.prefix, k);
            EXPECT_EQ(piece->name, expected);
            EXPECT_NE(piece->GetComponent<SkinnedMeshRenderer>(), nullptr) << expected;
        }
    }
}

TEST_F(ChickPrefabTest, StartsInTheDefaultOutfitAndHair) {
    for (const char* shown : {"Pants", "Shirts", "Shoes", "Hair"}) {
        GameObject* h = Holder(shown);
        EXPECT_TRUE(h->activeSelf()) << shown;
        for (int k = 0; k < h->transform()->childCount(); ++k)
            EXPECT_EQ(h->transform()->GetChild(k)->gameObject()->activeSelf(), k == 0) << shown << k;
    }
    EXPECT_FALSE(Holder("Dresses")->activeSelf());
    EXPECT_FALSE(Holder("Skirts")->activeSelf());
    // No accessory is worn until the player picks one.
    GameObject* accessories = Holder("Accessories");
    for (int k = 0; k < accessories->transform()->childCount(); ++k)
        EXPECT_FALSE(accessories->transform()->GetChild(k)->gameObject()->activeSelf()) << "accessory " << k;
}

// Eyes behind the body (seen through the sockets), garments over the body,
// the long hair's back part behind the body.
TEST_F(ChickPrefabTest, LayersDrawInWardrobeOrder) {
    Hide("Hair");
    Hide("Pants");
    Hide("Shirts");
    Hide("Shoes");
    Shot("chick_bare");
    EXPECT_TRUE(Close(FramePixel(512, 600), Hex(0xFFD84D), 0.12f)) << "the body";
    const Color pupil = FramePixel(410, 331);
    EXPECT_LT(pupil.r + pupil.g + pupil.b, 0.9f) << "the eye shows through its socket";

    Wear("Shirts", "shirt_00", 0);
    Wear("Pants", "pants_00", 0);
    Wear("Shoes", "shoes_00", 0);
    Shot("chick_pants_shirt");
    EXPECT_FALSE(Close(FramePixel(512, 650), Hex(0xFFD84D), 0.12f)) << "the shirt covers the body";

    // Long princess hair: its back part hangs beside the body, behind it.
    Wear("Hair", "hair_07", 7);
    Shot("chick_hair_07");
    EXPECT_TRUE(Close(FramePixel(512, 330), Hex(0xFFD84D), 0.15f)) << "the face stays in front of the back hair";
}

TEST_F(ChickPrefabTest, EveryOutfitKindDraws) {
    Wear("Hair", "hair_03", 3);
    Hide("Pants");
    Hide("Shirts");
    Wear("Dresses", "dress_02", 2);
    Wear("Shoes", "shoes_05", 5);
    Shot("chick_dress");
    Hide("Dresses");
    Wear("Skirts", "skirt_01", 1);
    Wear("Shirts", "shirt_04", 4);
    Wear("Shoes", "shoes_02", 2);
    Wear("Hair", "hair_04", 4);
    Shot("chick_skirt_shirt");
    Hide("Skirts");
    Wear("Pants", "pants_04", 4);
    Wear("Shirts", "shirt_06", 6);
    Wear("Hair", "hair_06", 6);
    Shot("chick_pants_shirt_2");
    // Upper body, as the make-up and hair salons show it.
    chick->transform()->localScale = {12, 12, 1};
    chick->transform()->localPosition = {0, -2.6f, 0};
    Wear("Hair", "hair_07", 7);
    Shot("chick_upper_body");
    const Color open = FramePixel(410, 331);
    At("grp_CHICK_CTRL/grp_chickMesh/chick_body01")->GetComponent<SkinnedMeshRenderer>()->SetBlendShapeWeight(1, 100);
    Shot("chick_eyes_closed");
    const Color closed = FramePixel(410, 331);
    EXPECT_LT(open.r + open.g + open.b, 0.9f) << "the pupil while open";
    EXPECT_GT(closed.r + closed.g + closed.b, 1.5f) << "the lid covers the eye";
}

// Whatever hair the chick wears, nothing of the bare body pokes out above the
// crown: every pixel above the head circle looks the same with the body shown
// and with it hidden, so only hair (or the background) is seen there.
TEST_F(ChickPrefabTest, NothingOfTheBodyShowsAboveTheCrownUnderAnyHair) {
    GameObject* body = At("grp_CHICK_CTRL/grp_chickMesh/chick_body01");
    for (int k = 0; k < 8; ++k) {
        char entry[16];
        std::snprintf(entry, sizeof entry, "hair_%02d", k);
        Wear("Hair", entry, k);
        struct Sample {
            float x, y;
            Color withBody;
        };
        std::vector<Sample> samples;
        body->SetActive(true);
        // Let the renderer swap its first quick raster of the hair for the sharp one.
        for (int i = 0; i < 12; ++i) RenderSystem::RenderFrame();
        Shot(std::string("chick_crown_") + entry);
        // The frame's top band over the head, outside the head's outline.
        for (float fy = 2; fy < 70; fy += 3)
            for (float fx = 400; fx <= 624; fx += 3)
                if (std::hypot(fx - 512, fy - 330) > 270 + 3) samples.push_back({fx, fy, FramePixel(fx, fy)});
        ASSERT_GT(samples.size(), 200u);
        body->SetActive(false);
        for (int i = 0; i < 12; ++i) RenderSystem::RenderFrame();
        int differing = 0;
        std::string first;
        for (const Sample& s : samples)
            if (!Close(s.withBody, FramePixel(s.x, s.y), 0.03f) && differing++ == 0)
                first = " first at frame (" + std::to_string(int(s.x)) + ", " + std::to_string(int(s.y)) + ")";
        EXPECT_EQ(differing, 0) << entry << ": the body shows above the crown" << first;
    }
}

// Every head accessory sits on every hair style as the game places it (the
// catalogue's fits, through the same routine the scenes call): it rests on
// the hair (they overlap), it never covers the eyes or brows, and a hat
// leaves no hair showing above it on the chick's centre line (a bun, tuft
// or tiara hides inside the crown).
TEST_F(ChickPrefabTest, HeadAccessoriesSitOnEveryHairStyle) {
    AssetLoaders::RegisterDataAsset<Category>();
    auto catalogue = AssetLoaders::Load<Category>("catalogues/accessoriesCategoryData.json");
    ASSERT_NE(catalogue, nullptr);
    GameObject* accessories = Holder("Accessories");
    ASSERT_NE(accessories, nullptr);
    const std::set<int> hats = {2, 3, 4};
    // Frame points over the head, the quarter frame above it included.
    struct Point {
        float x, y;
    };
    std::vector<Point> grid;
    for (float fy = -240; fy <= 420; fy += 10)
        for (float fx = 120; fx <= 904; fx += 10) grid.push_back({fx, fy});
    auto onFace = [](const Point& p) {
        return std::hypot(p.x - 410, p.y - 330) < 62 || std::hypot(p.x - 614, p.y - 330) < 62 ||
               std::hypot((p.x - 405) / 60, (p.y - 235) / 18) < 1 || std::hypot((p.x - 619) / 60, (p.y - 235) / 18) < 1;
    };
    auto capture = [&] {
        for (int i = 0; i < 12; ++i) RenderSystem::RenderFrame();
        std::vector<Color> colours;
        for (const Point& p : grid) colours.push_back(FramePixel(p.x, p.y));
        return colours;
    };
    auto differs = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        std::vector<bool> d(a.size());
        for (size_t i = 0; i < a.size(); ++i) d[i] = !Close(a[i], b[i], 0.03f);
        return d;
    };
    int heads = 0;
    for (int h = 0; h < 8; ++h) {
        char hairName[16];
        std::snprintf(hairName, sizeof hairName, "hair_%02d", h);
        auto hair = std::make_shared<DressUpItem>();
        hair->indexOfMesh = h;
        Holder("Hair")->SetActive(false);
        const std::vector<Color> bare = capture();
        Wear("Hair", hairName, h);
        const std::vector<Color> withHair = capture();
        const std::vector<bool> hairAt = differs(bare, withHair);
        for (const DressUpItemRef& piece : catalogue->items) {
            if (piece->slot != AccessorySlot::Head) continue;
            ++heads;
            SCOPED_TRACE(std::string(hairName) + " with accessory " + std::to_string(piece->indexOfMesh));
            Outfit outfit;
            outfit.AccessoryIn(AccessorySlot::Head) = piece;
            ChickDressing::PlaceAccessories(accessories, &outfit, hair);
            const std::vector<bool> pieceAt = differs(withHair, capture());
            Shot(std::string("chick_") + hairName + "_acc_" + std::to_string(piece->indexOfMesh));
            int overlap = 0, onTheFace = 0, pieceSamples = 0;
            for (size_t i = 0; i < grid.size(); ++i) {
                pieceSamples += pieceAt[i];
                overlap += pieceAt[i] && hairAt[i];
                onTheFace += pieceAt[i] && onFace(grid[i]);
            }
            EXPECT_GT(pieceSamples, 40) << "the piece draws";
            EXPECT_GE(overlap, 20) << "the piece rests on the hair";
            EXPECT_EQ(onTheFace, 0) << "the piece covers the eyes or brows";
            if (hats.count(piece->indexOfMesh)) {
                // The highest hair on the centre line is under the hat.
                for (size_t i = 0; i < grid.size(); ++i) {
                    if (grid[i].x != 512 || !hairAt[i]) continue;
                    EXPECT_TRUE(pieceAt[i]) << "hair above the hat at frame y " << grid[i].y;
                    break;
                }
            }
            ChickDressing::PlaceAccessories(accessories, nullptr, hair);
        }
    }
    EXPECT_EQ(heads, 8 * 5);
}

// A steady frame with the dressed chick blits cached pictures: no triangle
// lists and no SDL-scaled copies once the caches are warm.
TEST_F(ChickPrefabTest, SteadyFramesBlitCachedPictures) {
    Wear("Hair", "hair_07", 7);
    // The renderer builds its smooth copies a few a frame, so the caches take a few frames to warm.
    for (int i = 0; i < 12; ++i) RenderSystem::RenderFrame();
    backend->stats.Reset();
    const auto t0 = std::chrono::steady_clock::now();
    constexpr int kFrames = 20;
    for (int i = 0; i < kFrames; ++i) {
        backend->BeginFrame();
        RenderSystem::RenderFrame();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / kFrames;
    RecordProperty("frame_ms", std::to_string(ms));
    std::printf("dressed chick frame: %.2f ms (copies %d, scaled %d, geometry %d, cached meshes %d)\n", ms,
                backend->stats.copies / kFrames, backend->stats.scaledCopies / kFrames,
                backend->stats.geometry / kFrames, backend->stats.cachedMeshes / kFrames);
    EXPECT_EQ(backend->stats.geometry, 0);
    EXPECT_EQ(backend->stats.scaledCopies, 0);
}
