/*
 * Builds small scenes from coloured quads and panels, renders them, then reads single pixels back
 * to tell which object ended on top. Colours are chosen so that each candidate at a sampled point
 * differs, which makes one pixel enough to decide an ordering question. Objects are created in the
 * global world, and creation order matters because it settles ties between equal sorting orders.
 * Some tests draw through RenderSystem::RenderFrame to the screen, others through a Camera into a
 * RenderTexture that is then read into a Texture2D.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/core/MainLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using namespace rendertest;

using SceneRenderTest = RenderTest;

// A covers x -1 to 1 and B covers x -0.5 to 1.5. The point 0.2 lies in both and shows the winner,
// while -0.8 lies in A alone and proves that A was drawn even when B wins.
TEST_F(SceneRenderTest, WorldRenderersSortByOrderThenHierarchy) {
    const Color red{1, 0, 0}, blue{0, 0, 1}, green{0, 1, 0}, white{1, 1, 1};
    struct Case {
        // Equal orders go to the later object, so {0, 0} gives blue. Otherwise the higher order
        // wins whatever its sign: {0, -1} gives red although B was created last.
        int orderA, orderB;
        Color expected;  // A is created (and so listed) first
    } cases[] = {{0, 0, blue}, {1, 0, red}, {0, -1, red}, {-3, 2, blue}};
    for (auto c : cases) {
        // Each case needs an empty world, or quads left by the case before would cover the sampled
        // points too.
        World::Reset();
        WorldQuad("A", {0, 0, 0}, 2, 2, red, c.orderA);
        WorldQuad("B", {0.5f, 0, 0}, 2, 2, blue, c.orderB);
        RenderSystem::RenderFrame();
        EXPECT_COLOR_NEAR(WorldPixel({0.2f, 0, 0}), c.expected) << c.orderA << " " << c.orderB;
        EXPECT_COLOR_NEAR(WorldPixel({-0.8f, 0, 0}), red);
    }
    // A child later in the tree draws over its parent at equal order.
    World::Reset();
    GameObject* parent = WorldQuad("P", {0, 0, 0}, 2, 2, green);
    // The child reaches 0.5 from the centre and the parent 1, so (0.8, 0.8) still shows the
    // parent's green.
    WorldQuad("C", {0, 0, 0}, 1, 1, white, 0, parent->transform());
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({0, 0, 0}), white);
    EXPECT_COLOR_NEAR(WorldPixel({0.8f, 0.8f, 0}), green);
}

TEST_F(SceneRenderTest, ScreenSpaceDrawsOverTheWorldAndLaterSiblingsOnTop) {
    // Order 100 is far above the panels' own, so the test fails if world and screen drawables are
    // ever sorted in one list.
    WorldQuad("Chick", {0, 0, 0}, 4, 4, {1, 1, 0}, 100);
    // The root's empty rectangle makes TestPanel::Draw skip its fill, so it only opens the layer
    // for the two children.
    TestPanel* root = Panel("Canvas", {}, {});
    root->layer = true;
    Panel("Back", {200, 400, 200, 200}, {0, 0, 1}, root->transform());
    Panel("Front", {250, 450, 50, 50}, {1, 0, 0}, root->transform());
    RenderSystem::RenderFrame();
    // (210, 410) is inside Back but left of and below Front, which starts at (250, 450). (260,
    // 460) is inside both, so red there means the later sibling won.
    EXPECT_COLOR_NEAR(ScreenPixel(210, 410), Color(0, 0, 1));
    EXPECT_COLOR_NEAR(ScreenPixel(260, 460), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(100, 350), Color(1, 1, 0));  // world quad elsewhere
}

TEST_F(SceneRenderTest, ScreenLayersGoByTheirSortingOrder) {
    // The panel that must win is created first. Hierarchy order alone would put green on top, so
    // red can come only from sortingOrder.
    TestPanel* high = Panel("Overlay", {0, 0, 100, 100}, {1, 0, 0});
    high->layer = true;
    high->sortingOrder = 5;
    TestPanel* low = Panel("Canvas", {0, 0, 100, 100}, {0, 1, 0});
    low->layer = true;
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(ScreenPixel(50, 50), Color(1, 0, 0));
}

TEST_F(SceneRenderTest, HiddenObjectsAndDisabledRenderersDrawNothing) {
    // The holder stays at the origin, so its children's local positions are also their world
    // positions.
    GameObject* holder = GameObject::Create("Holder");
    GameObject* shown = WorldQuad("Shown", {-1, 0, 0}, 1, 1, {1, 0, 0}, 0, holder->transform());
    GameObject* hiddenChild = WorldQuad("Hidden", {1, 0, 0}, 1, 1, {0, 1, 0}, 0, holder->transform());
    GameObject* disabled = WorldQuad("Disabled", {0, 1.5f, 0}, 1, 1, {0, 0, 1});
    hiddenChild->SetActive(false);
    disabled->GetComponent<MeshRenderer>()->SetEnabled(false);
    TestPanel* p = Panel("Panel", {0, 0, 50, 50}, {1, 1, 1});
    p->gameObject()->SetActive(false);
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({-1, 0, 0}), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(WorldPixel({1, 0, 0}), Color(0, 0, 0));
    EXPECT_COLOR_NEAR(WorldPixel({0, 1.5f, 0}), Color(0, 0, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(10, 10), Color(0, 0, 0));
    // Shown's own active flag is untouched here; switching off its parent must be enough to hide
    // it.
    holder->SetActive(false);
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({-1, 0, 0}), Color(0, 0, 0));
    (void)shown;
}

TEST_F(SceneRenderTest, EndDrawFollowsTheSubtreeAndSkipsHiddenOnes) {
    std::vector<std::string> log;
    TestPanel* a = Panel("A", {}, {});
    TestPanel* b = Panel("B", {}, {}, a->transform());
    TestPanel* c = Panel("C", {}, {}, a->transform());
    TestPanel* d = Panel("D", {}, {}, c->transform());
    TestPanel* hidden = Panel("H", {}, {}, a->transform());
    // The hidden panel gets the log as well, otherwise a wrong call on it would leave no trace.
    for (auto* p : {a, b, c, d, hidden}) p->log = &log;
    hidden->gameObject()->SetActive(false);
    RenderSystem::RenderFrame();
    // Each End waits for the whole subtree: D, the child of C, finishes before C.End, and A.End
    // comes last. Siblings do not nest, so B ends before C starts.
    std::vector<std::string> expected{"A.Draw", "B.Draw", "B.End", "C.Draw", "D.Draw", "D.End", "C.End", "A.End"};
    EXPECT_EQ(log, expected);
}

TEST_F(SceneRenderTest, CameraRenderIntoATargetReadsBackAsRgb24OfTheRightSize) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->localPosition = {0, 0, -10};
    auto* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = {0, 1, 0, 1};
    WorldQuad("Red", {1, 1, 0}, 1, 1, {1, 0, 0});
    ASSERT_EQ(Camera::main(), cam);

    // The target has the screen's 576 x 1024 size, so points from WorldToScreenPoint still index
    // the picture after the camera has been detached from the target.
    auto rt = std::make_shared<RenderTexture>(576, 1024, 24);
    cam->targetTexture = rt;
    cam->Render();
    // ReadPixels takes its pixels from the active render texture, so this must be set before the
    // read and cleared before the target is released.
    RenderTexture::active = rt;
    auto pic = std::make_shared<Texture2D>(576, 1024, TextureFormat::RGB24, false);
    pic->ReadPixels({0, 0, 576, 1024}, 0, 0);
    pic->Apply();
    cam->targetTexture = nullptr;
    RenderTexture::active = nullptr;
    rt->Release();

    EXPECT_EQ(pic->width(), 576);
    EXPECT_EQ(pic->height(), 1024);
    EXPECT_EQ(pic->format(), TextureFormat::RGB24);
    Vector3 s = cam->WorldToScreenPoint({1, 1, 0});
    // Ten world units fill 1024 rows, which is 102.4 pixels per unit. The point (1, 1) is
    // therefore that far right of and above the centre (288, 512).
    EXPECT_FLOAT_EQ(s.x, 288 + 102.4f);
    EXPECT_FLOAT_EQ(s.y, 512 + 102.4f);
    EXPECT_COLOR_NEAR(pic->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(pic->GetPixel(5, 5), Color(0, 1, 0));
    // Bottom-up rows: the quad spans screen y 563..665 (rows counted from the bottom).
    EXPECT_COLOR_NEAR(pic->GetPixel(static_cast<int>(s.x), 560), Color(0, 1, 0));
    EXPECT_COLOR_NEAR(pic->GetPixel(static_cast<int>(s.x), 566), Color(1, 0, 0));
    // The screen itself was not drawn by the capture.
    EXPECT_COLOR_NEAR(ScreenPixel(5, 5), Color(0, 0, 0));
}

TEST_F(SceneRenderTest, ARectangleOfTheTargetReadsIntoASmallerPicture) {
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform()->localPosition = {0, 0, -10};
    cam->backgroundColor = {0, 0, 1, 1};
    WorldQuad("Red", {0, 0, 0}, 1, 1, {1, 0, 0});
    auto rt = std::make_shared<RenderTexture>(576, 1024);
    cam->targetTexture = rt;
    cam->Render();
    RenderTexture::active = rt;
    // 100 x 60 around the quad's lower-left corner (288 - 51.2, 512 - 51.2).
    Texture2D pic(100, 60, TextureFormat::RGB24);
    // The quad's corner at (236.8, 460.8) falls at about (49.8, 49.8) in the picture. Picture
    // pixel (99, 59) is target pixel (286, 470), inside the quad; (40, 10) is (227, 421), outside
    // it.
    pic.ReadPixels({187, 411, 100, 60}, 0, 0);
    RenderTexture::active = nullptr;
    EXPECT_COLOR_NEAR(pic.GetPixel(99, 59), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(pic.GetPixel(40, 10), Color(0, 0, 1));
}

TEST_F(SceneRenderTest, ScreenAndWorldPointsConvertBothWays) {
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform()->localPosition = {2, -1, -10};
    // The z given is the distance in front of the camera: 10 from a camera at z -10 lands on world
    // z 0.
    Vector3 w = cam->ScreenToWorldPoint({288, 512, 10});
    EXPECT_FLOAT_EQ(w.x, 2);
    EXPECT_FLOAT_EQ(w.y, -1);
    EXPECT_FLOAT_EQ(w.z, 0);
    Vector3 corner = cam->ScreenToWorldPoint({0, 0, 0});
    // The view reaches 5 units up and down, and 5 * 576 / 1024 = 2.8125 to each side. With the
    // camera at (2, -1) the lower-left corner is (-0.8125, -6).
    EXPECT_NEAR(corner.x, 2 - 2.8125f, 1e-5f);
    EXPECT_NEAR(corner.y, -6, 1e-5f);
    Vector3 back = cam->WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 0, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);
}

TEST_F(SceneRenderTest, HeadlessFramesAreDrawnOnlyWhenAskedOrWhenTheScreenIsRead) {
    RenderSystem::Install(false);
    WorldQuad("Red", {0, 0, 0}, 1, 1, {1, 0, 0});
    // Five loop frames only leave the screen stale. The pixel read below then draws once, so the
    // count goes from 0 to 1.
    MainLoop::RunFrames(5);
    EXPECT_EQ(RenderSystem::framesDrawn(), 0);
    EXPECT_TRUE(backend->IsScreenStale());
    EXPECT_COLOR_NEAR(WorldPixel({0, 0, 0}), Color(1, 0, 0));  // reading draws it
    EXPECT_EQ(RenderSystem::framesDrawn(), 1);
    RenderSystem::RequestFrame();
    // One request pays for one drawn frame: two loop frames raise the count only from 1 to 2.
    MainLoop::RunFrames(2);
    EXPECT_EQ(RenderSystem::framesDrawn(), 2);
    RenderSystem::Uninstall();
}

TEST_F(SceneRenderTest, SpriteRendererPlacesItsPivotAtTheObject) {
    // At 100 pixels per unit the sprite is 1 x 0.5 units. With pivot (0, 0) its lower-left corner
    // sits on the object, so it covers x 1 to 2 and y 1 to 1.5; the black samples lie just left of
    // and just above that.
    auto sprite = Sprite::Create(Solid(100, 50, {1, 0, 1}), {}, {0, 0}, 100);
    GameObject* go = GameObject::Create("S");
    go->transform()->localPosition = {1, 1, 0};
    go->AddComponent<SpriteRenderer>()->sprite = sprite;
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({1.5f, 1.25f, 0}), Color(1, 0, 1));
    EXPECT_COLOR_NEAR(WorldPixel({0.9f, 1.25f, 0}), Color(0, 0, 0));
    EXPECT_COLOR_NEAR(WorldPixel({1.5f, 1.6f, 0}), Color(0, 0, 0));
}

TEST_F(SceneRenderTest, CamerasDrawByDepthAndOnlyTheLayersTheyRender) {
    auto* back = GameObject::Create("Back")->AddComponent<Camera>();
    back->transform()->localPosition = {0, 0, -10};
    back->backgroundColor = {0, 0, 1, 1};
    // The mask holds one bit per layer number, so this camera sees layer 0, where World stays, and
    // the front one sees only layer 5, given to Ui below.
    back->cullingMask = 1 << 0;
    auto* front = GameObject::Create("Front")->AddComponent<Camera>();
    front->transform()->localPosition = {0, 0, -10};
    front->clearFlags = CameraClearFlags::Depth;  // keeps what the first drew
    front->depth = 1;
    front->cullingMask = 1 << 5;
    WorldQuad("World", {-1, 0, 0}, 1, 1, {1, 0, 0});
    GameObject* ui = WorldQuad("Ui", {1, 0, 0}, 1, 1, {0, 1, 0});
    ui->layer = 5;
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({-1, 0, 0}), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(WorldPixel({1, 0, 0}), Color(0, 1, 0));
    EXPECT_COLOR_NEAR(WorldPixel({0, 2, 0}), Color(0, 0, 1));
    // A camera that matches no layer still clears to its background, so World's place turns blue
    // while Ui, drawn by the other camera, stays.
    back->cullingMask = 0;
    RenderSystem::RenderFrame();
    EXPECT_COLOR_NEAR(WorldPixel({-1, 0, 0}), Color(0, 0, 1));
    EXPECT_COLOR_NEAR(WorldPixel({1, 0, 0}), Color(0, 1, 0));
}
