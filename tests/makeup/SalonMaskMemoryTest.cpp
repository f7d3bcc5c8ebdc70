// The make-up salon as the game loads it reads none of its masks (4 MB
// each): a mask is read when a tap, a report or a painter first needs it,
// with its file's bytes, and only the one a painter paints in stays held;
// the others are let go after the frame and come back the same when read.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dressup/DressUpTypes.h"
#include "makeup/MakeUpManager.h"
#include "makeup/MakeUpTypes.h"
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

using namespace platform;

namespace {

// The salon's mask fields and the files its scene names for them.
const struct {
    MakeUpManager::Mask MakeUpManager::*field;
    const char* path;
} kMasks[] = {{&MakeUpManager::lipsMask, "art/chick/mask_lips.png"},
              {&MakeUpManager::eyeShadowsMask, "art/chick/mask_eyeshadow.png"},
              {&MakeUpManager::eyeShadowPatternMask, "art/chick/mask_eyeshadow_place.png"},
              {&MakeUpManager::blushesMask, "art/chick/mask_blush.png"},
              {&MakeUpManager::eyeLinersMask, "art/chick/mask_eyeliner.png"},
              {&MakeUpManager::facePaintMask, "art/chick/mask_facepaint.png"}};

class SalonMaskMemoryTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ShellTest::SetUp();
        RegisterSceneTypes({RegisterDressUpTypes, RegisterMakeUpTypes});
        backend = RenderBackend::CreateHeadless();
        ASSERT_NE(backend, nullptr);
        RenderSystem::Install(false);
        SceneLoader::RegisterBuild();
        ASSERT_TRUE(SceneManager::LoadSceneNow("MakeUpSalon"));
        for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects())
            for (MakeUpManager* m : root->GetComponentsInChildren<MakeUpManager>(true)) manager = m;
        ASSERT_NE(manager, nullptr);
        for (const auto& mask : kMasks) ASSERT_EQ(Field(mask.field).path(), mask.path);
        heldBeforeFirstFrame = Held();
        loadedBeforeFirstFrame = Loaded();
        Seconds(1.5f);  // the reveal has lifted
    }
    void TearDown() override {
        RenderSystem::Uninstall();
        RenderBackend::Shutdown();
        ShellTest::TearDown();
    }
    static std::shared_ptr<Texture2D> Mask(const char* path) { return AssetLoaders::Load<Texture2D>(path); }
    const MakeUpManager::Mask& Field(MakeUpManager::Mask MakeUpManager::*field) const { return manager->*field; }
    // The masks read so far, and those of them whose pixels are held now;
    // neither question reads a mask.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> loaded;
        for (const auto& mask : kMasks)
            if (Field(mask.field).loaded()) loaded.push_back(mask.path);
        return loaded;
    }
    std::vector<std::string> Held() const {
        std::vector<std::string> held;
        for (const auto& mask : kMasks)
            if (Field(mask.field).loaded() && !Field(mask.field)->pixelsReleased()) held.push_back(mask.path);
        return held;
    }

    RenderBackend* backend = nullptr;
    MakeUpManager* manager = nullptr;
    std::vector<std::string> heldBeforeFirstFrame, loadedBeforeFirstFrame;
};

TEST_F(SalonMaskMemoryTest, NoMaskIsReadByTheBuildNorByFramesWithNoToolChosen) {
    EXPECT_EQ(loadedBeforeFirstFrame, std::vector<std::string>{});
    EXPECT_EQ(Loaded(), std::vector<std::string>{});
}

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
    painters[0]->SetDrawingMask(manager->eyeShadowsMask);
    manager->lipsMask->GetPixels32();
    EXPECT_EQ(Held(), (std::vector<std::string>{"art/chick/mask_lips.png", "art/chick/mask_eyeshadow.png"}));
    Frames(1);
    EXPECT_EQ(Held(), std::vector<std::string>{"art/chick/mask_eyeshadow.png"});

    // Read again after going, or read for the first time here: the file's
    // bytes either way, in the one picture every reader of the file shares.
    for (const auto& mask : kMasks) {
        std::vector<uint8_t> file;
        ASSERT_TRUE(ImageCodec::ReadFile(Resources::AssetPath(mask.path).string(), file)) << mask.path;
        auto fresh = ImageCodec::Decode(file.data(), file.size());
        ASSERT_NE(fresh, nullptr) << mask.path;
        EXPECT_TRUE(Field(mask.field)->GetPixels32() == fresh->GetPixels32()) << mask.path;
        EXPECT_EQ(Field(mask.field).get(), Mask(mask.path)) << mask.path;
    }
    // A report reads every region's mask; the ones no painter paints in go
    // again after the frame.
    manager->Report();
    Frames(1);
    EXPECT_EQ(Held(), std::vector<std::string>{"art/chick/mask_eyeshadow.png"});
}

}  // namespace
