// The make-up salon as the game loads it keeps in memory only the mask a
// painter paints in: the others (4 MB each) are let go after the frame and
// come back with the same bytes when a tap or a report reads them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ads/AdsTypes.h"
#include "dressup/DressUpTypes.h"
#include "makeup/MakeUpTypes.h"
#include "platform/app/App.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/paint/TexturePainter.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "shell/ShellTest.h"
#include "shell/ShellTypes.h"

using namespace platform;

namespace {

void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    App::RegisterAllTypes();
    RegisterShellTypes();
    RegisterAdsTypes();
    RegisterDressUpTypes();
    RegisterMakeUpTypes();
}

const char* const kMasks[] = {
    "art/chick/mask_lips.png",  "art/chick/mask_eyeshadow.png", "art/chick/mask_eyeshadow_place.png",
    "art/chick/mask_blush.png", "art/chick/mask_eyeliner.png",  "art/chick/mask_facepaint.png"};

class SalonMaskMemoryTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ShellTest::SetUp();
        RegisterOnce();
        backend = RenderBackend::CreateHeadless();
        ASSERT_NE(backend, nullptr);
        RenderSystem::Install(false);
        SceneLoader::RegisterBuild();
        ASSERT_TRUE(SceneManager::LoadSceneNow("MakeUpSalon"));
        heldBeforeFirstFrame = Held();
        Seconds(1.5f);  // the reveal has lifted
    }
    void TearDown() override {
        RenderSystem::Uninstall();
        RenderBackend::Shutdown();
        ShellTest::TearDown();
    }
    static std::shared_ptr<Texture2D> Mask(const char* path) { return AssetLoaders::Load<Texture2D>(path); }
    // The masks whose pixels are held now.
    static std::vector<std::string> Held() {
        std::vector<std::string> held;
        for (const char* path : kMasks)
            if (!Mask(path)->pixelsReleased()) held.push_back(path);
        return held;
    }

    RenderBackend* backend = nullptr;
    std::vector<std::string> heldBeforeFirstFrame;
};

// The salon's first frame copies the face and makes its first pictures at
// the drawn size; the masks no painter holds have gone before it.
TEST_F(SalonMaskMemoryTest, TheIdleMasksGoBeforeTheFirstFrame) {
    EXPECT_EQ(heldBeforeFirstFrame, std::vector<std::string>{});
}

TEST_F(SalonMaskMemoryTest, OnlyTheMaskPaintedInIsHeldAndTheOthersComeBackTheSame) {
    EXPECT_EQ(Held(), std::vector<std::string>{}) << "no tool chosen yet";

    // One of the painters paints inside the eye shadow's region; the lips
    // mask is read by a report.
    std::vector<TexturePainter*> painters;
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects())
        for (TexturePainter* p : root->GetComponentsInChildren<TexturePainter>(true)) painters.push_back(p);
    ASSERT_EQ(painters.size(), 2u) << "the chick's face and its eyebrows";
    painters[0]->SetDrawingMask(Mask("art/chick/mask_eyeshadow.png"));
    for (const char* read : {"art/chick/mask_eyeshadow.png", "art/chick/mask_lips.png"}) Mask(read)->GetPixels32();
    Frames(1);
    EXPECT_EQ(Held(), std::vector<std::string>{"art/chick/mask_eyeshadow.png"});

    for (const char* path : kMasks) {
        std::vector<uint8_t> file;
        ASSERT_TRUE(ImageCodec::ReadFile(Resources::AssetPath(path).string(), file)) << path;
        auto fresh = ImageCodec::Decode(file.data(), file.size());
        ASSERT_NE(fresh, nullptr) << path;
        EXPECT_TRUE(Mask(path)->GetPixels32() == fresh->GetPixels32()) << path;
    }
}

}  // namespace
