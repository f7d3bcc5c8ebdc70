// The photo-shoot scene as the game loads it: four pictures and an ignored
// fifth press, the choice of frame 3 with its animations, the filter row, a
// sticker placed from the list, a locked sticker bought without being placed,
// the final capture: the grey picture with the sticker and without its
// frame or buttons, once however often next is pressed; a capture that fails
// on a broken sticker, and the camera switch.
//
// PHOTO_SHOTS=/some/dir writes the captured contest picture there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dressup/DressUpTypes.h"
#include "gallery/GalleryStore.h"
#include "photo/PhotoShootingManager.h"
#include "photo/PhotoTypes.h"
#include "photo/Sticker.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/DataDirectory.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "shell/ShellTest.h"
#include "shell/catalogue/StickerData.h"
#include "shell/state/GlobalVariables.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {

class PhotoShootSceneTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ShellTest::SetUp();
        // The final capture is kept in the gallery under the data folder.
        DataDirectory::SetOverride(data.path());
        GalleryStore::ResetState();
        RegisterSceneTypes({RegisterDressUpTypes, RegisterPhotoTypes});
        backend = RenderBackend::CreateHeadless();
        ASSERT_NE(backend, nullptr);
        RenderSystem::Install(false);
        SceneLoader::RegisterBuild();
        balance = MakeBalance(500, 100);
        GameObject::DontDestroyOnLoad(balance->gameObject());
        ASSERT_TRUE(SceneManager::LoadSceneNow("PhotoShootingScene"));
        Seconds(1.0f);  // the scene's reveal transition has lifted
        manager = GameObject::Find("Canvas")->GetComponent<PhotoShootingManager>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        RenderSystem::Uninstall();
        RenderBackend::Shutdown();
        GalleryStore::ResetState();
        DataDirectory::SetOverride({});
        ShellTest::TearDown();
    }

    TempFolder data;

    // EXPECT_NE reports the missing path but does not stop the test, and the callers use the
    // pointer straight away, so a path given here has to exist in the scene.
    static GameObject* At(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // Calls the button itself and sends no pointer event, so its place on the screen and what lies
    // over it play no part.
    static void Press(const std::string& path) { At(path)->GetComponent<Button>()->Press(); }
    // Frames are numbered from 1 in the scene, while the manager's chosenPhotoIndex counts from 0:
    // Frame3 is index 2.
    std::string Frame(int k) const { return "Canvas/AnimationHolder/PicturesHolder/Frame" + std::to_string(k); }
    RawImage* Picture(int k) const { return At(Frame(k) + "/Picture")->GetComponent<RawImage>(); }
    Transform* StickerList() const { return At("Canvas/AnimationHolder/StickersHolder/Content")->transform(); }

    // Brings the scene to the filter step; photo is a frame number from 1 to 4. The frame run
    // after each press is needed because several presses within one frame make a single picture.
    // The two waits give the selection and then the choice animations time to play.
    void TakeFourAndChoose(int photo) {
        for (int i = 0; i < 4; ++i) {
            Press("Canvas/AnimationHolder/BottomUI/ShutterButton");
            Frames(1);
        }
        Seconds(1.2f);
        Press(Frame(photo));
        Seconds(1.0f);
    }

    RenderBackend* backend = nullptr;
    GameBalance* balance = nullptr;
    PhotoShootingManager* manager = nullptr;
};

TEST_F(PhotoShootSceneTest, FourPicturesFillTheFramesInOrderAndAFifthPressIsIgnored) {
    std::shared_ptr<Texture> pictures[4];
    for (int i = 0; i < 4; ++i) {
        manager->TakePhoto();
        manager->TakePhoto();  // several presses in a frame make one picture
        // The picture is made while the frame runs, not inside TakePhoto, so the count and the
        // texture are read only after it.
        Frames(1);
        EXPECT_EQ(manager->picturesTaken, i + 1);
        pictures[i] = Picture(i + 1)->texture;
        ASSERT_NE(pictures[i], nullptr);
        // Without a rectangle set, the picture is the whole 576 x 1024 screen.
        EXPECT_EQ(pictures[i]->width(), 576);
        EXPECT_EQ(pictures[i]->height(), 1024);
        // The hidden-while-shooting objects are back in the same frame.
        EXPECT_TRUE(At("Canvas/AnimationHolder/BottomUI")->activeSelf());
    }
    // The fourth picture starts the selection by itself, and the frames can be pressed from that
    // same frame on.
    EXPECT_TRUE(At("Canvas/AnimationHolder")->GetComponent<Animator>()->IsInState("ShowPicturesSelection"));
    EXPECT_TRUE(At(Frame(1))->GetComponent<Button>()->enabled());
    manager->TakePhoto();
    Frames(2);
    EXPECT_EQ(manager->picturesTaken, 4);
    // Compares the texture pointers, so a frame refilled with an equal-looking picture would fail
    // too.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Picture(i + 1)->texture, pictures[i]);
    // The chick outlasts the fourth picture and is switched off only within the following second,
    // hence one check before the wait and one after it.
    GameObject* chick = GameObject::Find("ChickHolder/AnimationHolder/chick_dressUp");
    EXPECT_TRUE(chick->activeSelf());
    Seconds(1.0f);
    EXPECT_FALSE(chick->activeSelf());
}

TEST_F(PhotoShootSceneTest, RectModeReadsTheRectangleClippedToTheScreen) {
    manager->mode = ScreenShootMode::Rect;
    manager->rect2 = Rect{100, 200, 300, 400};
    manager->TakePhoto();
    Frames(1);
    // The rectangle ends at 100 + 300 = 400 and 200 + 400 = 600, inside the screen, so its size is
    // kept.
    EXPECT_EQ(Picture(1)->texture->width(), 300);
    EXPECT_EQ(Picture(1)->texture->height(), 400);
    // Reaching past the top right of the screen: only the part that was drawn.
    manager->rect2 = Rect{400, 900, 300, 400};
    // Each side is cut by itself: 576 - 400 = 176 columns and 1024 - 900 = 124 rows remain of the
    // 300 x 400 asked for.
    manager->TakePhoto();
    Frames(1);
    EXPECT_EQ(Picture(2)->texture->width(), 176);
    EXPECT_EQ(Picture(2)->texture->height(), 124);
}

TEST_F(PhotoShootSceneTest, ChoosingPhotoThreePlaysTheNumberedStatesAndShowsTheFilterRow) {
    TakeFourAndChoose(3);
    EXPECT_EQ(manager->chosenPhotoIndex, 2);
    EXPECT_EQ(manager->chosenPhoto, Picture(3)->texture);
    EXPECT_TRUE(At(Frame(3))->GetComponent<Animator>()->IsInState("PictureChoose3"));
    // The state names carry the frame's own number, so each of the other three is checked for its
    // own fly-away state.
    for (int a : {1, 2, 4})
        EXPECT_TRUE(At(Frame(a))->GetComponent<Animator>()->IsInState("PictureFlyAway" + std::to_string(a))) << a;
    // With its button off, the chosen frame cannot be chosen a second time.
    EXPECT_FALSE(At(Frame(3))->GetComponent<Button>()->enabled());
    EXPECT_FALSE(At("Canvas/AnimationHolder/RestartButton")->activeSelf());
    EXPECT_TRUE(At("Canvas/AnimationHolder/FiltersHolder")->activeSelf());
    EXPECT_TRUE(At("Canvas/AnimationHolder/BottomUI/NextButton")->activeSelf());
    // Filter 2 twice: the grey preview itself, then the unfiltered picture.
    auto grey = At("Canvas/AnimationHolder/FiltersHolder/Filter2/Preview")->GetComponent<RawImage>()->texture;
    // The filter number matches the FilterN object, and the frame takes over that preview's
    // texture object. chosenPhoto keeps the unfiltered picture throughout, which is what the
    // second call goes back to.
    manager->SelectFilter(2);
    EXPECT_EQ(Picture(3)->texture, grey);
    manager->SelectFilter(2);
    EXPECT_EQ(Picture(3)->texture, manager->chosenPhoto);
}

TEST_F(PhotoShootSceneTest, ABoughtStickerIsUnlockedButNotPlaced) {
    TakeFourAndChoose(1);
    Press("Canvas/AnimationHolder/BottomUI/NextButton");
    Frames(1);
    EXPECT_FALSE(At("Canvas/AnimationHolder/BottomUI/ChangeCamera")->activeSelf());
    manager->OpenStickersMenu();  // twice: the list is rebuilt, not doubled
    Frames(1);
    // List entries stand in the order of the sticker data, one for each, which is why index 6
    // serves below for both the data and the list.
    ASSERT_EQ(StickerList()->childCount(), static_cast<int>(manager->stickerData->stickers.size()));
    // Entry 6 is the crown, 40 coins.
    const StickerItem& crown = manager->stickerData->stickers[6];
    // These two stop the test if the sticker data changes, since the 60 coins expected below rest
    // on the price of 40.
    ASSERT_TRUE(crown.locked);
    ASSERT_EQ(crown.price, 40);
    GameObject* entry = StickerList()->GetChild(6)->gameObject();
    EXPECT_TRUE(entry->transform()->Find("LockedCoins")->gameObject()->activeSelf());
    // Pressing a locked entry does not buy it yet; the purchase is made by the dialog's yes
    // button.
    entry->GetComponent<Button>()->Press();
    Frames(1);
    Press("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes");
    Frames(1);
    EXPECT_EQ(GameBalance::currentCoins, 60);
    EXPECT_FALSE(entry->transform()->Find("LockedCoins")->gameObject()->activeSelf());
    EXPECT_FALSE(entry->transform()->Find("LockedVideo")->gameObject()->activeSelf());
    // The unlock is stored as well as shown: the saved string holds the sticker's index followed
    // by a comma.
    EXPECT_NE(PlayerPrefs::GetString("stickerDataUnlocked").find("6,"), std::string::npos);
    EXPECT_EQ(At(Frame(1) + "/StickersHolder")->transform()->childCount(), 0);
}

TEST_F(PhotoShootSceneTest, FinalCaptureHasTheFilterAndTheStickerWithoutItsFrame) {
    TakeFourAndChoose(2);
    manager->SelectFilter(2);
    Press("Canvas/AnimationHolder/BottomUI/NextButton");
    Frames(1);
    StickerList()->GetChild(0)->gameObject()->GetComponent<Button>()->Press();  // the heart
    Frames(1);
    Transform* placed = At(Frame(2) + "/StickersHolder")->transform();
    ASSERT_EQ(placed->childCount(), 1);
    auto* sticker = placed->GetChild(0)->gameObject()->GetComponent<Sticker>();
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->dragLimitTR.get(), At(Frame(2) + "/TR"));
    sticker->MoveTo(sticker->transform()->position() + Vector3{0.4f, -0.6f, 0});
    Frames(1);
    Debug::Clear();
    host->TakeCommands();
    Press("Canvas/AnimationHolder/BottomUI/NextButton");
    Press("Canvas/AnimationHolder/BottomUI/NextButton");
    Frames(4);
    auto girl = GlobalVariables::girlTex;
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->format(), TextureFormat::RGB24);
    // The picture on screen less 5 columns and 30 rows (the rectangle's rule).
    const Rect shown = dynamic_cast<RectTransform*>(At(Frame(2) + "/Picture")->transform())->ScreenRect();
    EXPECT_NEAR(girl->width(), shown.width - 5, 1.5f);
    EXPECT_NEAR(girl->height(), shown.height - 30, 1.5f);
    int coloured = 0, mint = 0;
    for (const Color32& p : girl->GetPixels32()) {
        if (p.r > p.g + 40 && p.r > p.b + 20) ++coloured;                    // the pink heart
        if (p.g > p.r + 40 && p.g > 150 && p.b > p.r + 20) ++mint;            // the turn handle
    }
    EXPECT_GT(coloured, 200);
    EXPECT_EQ(mint, 0);
    int captures = 0;
    for (const auto& line : Debug::Lines()) captures += line.find("CUVAM EDITOVANU SLIKU!") != std::string::npos;
    EXPECT_EQ(captures, 1);
    int loads = 0;
    for (const auto& c : Sent()) loads += c == "ADShowNative(108)";
    EXPECT_EQ(loads, 1);
    if (const char* dir = std::getenv("PHOTO_SHOTS"))
        ImageCodec::WriteFile(std::string(dir) + "/contest_entry.png", girl->EncodeToPNG());

    // The same picture is kept in the gallery, pixel for pixel, waiting for its place.
    const auto kept = GalleryStore::List();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(GalleryStore::Waiting()->FileName(), kept[0].FileName());
    auto file = GalleryStore::Load(kept[0]);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->width(), girl->width());
    ASSERT_EQ(file->height(), girl->height());
    const auto a = file->GetPixels32(), b = girl->GetPixels32();
    int differing = 0;
    for (size_t i = 0; i < a.size(); ++i) differing += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
    EXPECT_EQ(differing, 0);
}

TEST_F(PhotoShootSceneTest, TheCameraSwitchTurnsTheChickAndAsksForTheNativeAdvert) {
    auto* pose = At("ChickHolder/AnimationHolder")->GetComponent<Animator>();
    host->TakeCommands();
    Press("Canvas/AnimationHolder/BottomUI/ChangeCamera");
    // The advert command goes out within the press itself, while the pose is checked only after a
    // frame has let the animator change state.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative(108)"}));
    Frames(1);
    EXPECT_TRUE(pose->IsInState("Selfie"));
    Seconds(1.0f);
    Press("Canvas/AnimationHolder/BottomUI/ChangeCamera");
    Frames(1);
    // The way back has a state of its own, so the second press is not expected to land directly in
    // "Rear".
    EXPECT_TRUE(pose->IsInState("BackToRear"));
}

// A placed sticker that lacks one of its three parts stops the capture at
// that step: the earlier picture stays in the shared state, and the way to
// the contest is taken all the same.
TEST_F(PhotoShootSceneTest, AFinalCaptureThatFailsKeepsTheEarlierPictureAndStillGoesOn) {
    TakeFourAndChoose(1);
    Press("Canvas/AnimationHolder/BottomUI/NextButton");
    Frames(1);
    StickerList()->GetChild(0)->gameObject()->GetComponent<Button>()->Press();
    Frames(1);
    Transform* placed = At(Frame(1) + "/StickersHolder")->transform();
    ASSERT_EQ(placed->childCount(), 1);
    Object::DestroyImmediate(placed->GetChild(0)->Find("Delete")->gameObject());
    auto earlier = std::make_shared<Texture2D>(2, 2);
    GlobalVariables::SetGirlTex(earlier);
    host->TakeCommands();
    Press("Canvas/AnimationHolder/BottomUI/NextButton");
    Frames(4);
    EXPECT_EQ(GlobalVariables::girlTex, earlier);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ADShowNative(108)"}));
    EXPECT_TRUE(manager->alreadyTaken);
}

}  // namespace
