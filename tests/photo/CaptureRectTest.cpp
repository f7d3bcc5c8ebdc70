// The capture rectangles: the numbers of the frame and of the edited
// picture, and the clipping that keeps every read inside the rendered screen
// (a rectangle that reaches past it gives a picture of the part that exists,
// with no band of pixels that were never drawn).
#include <gtest/gtest.h>

#include <cstdlib>

#include "photo/CameraCapture.h"
#include "photo/CaptureRect.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture2D.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

TEST(CaptureRect, EditedPhotoOfTheDesignExample) {
    // Size delta 300 x 400, local scale 0.5 on all axes (s = 0.75), canvas factor 2.
    Rect r = CaptureRect::ForEditedPhoto({120.7f, 860.2f}, {300, 400}, 2.0f, {0.5f, 0.5f, 0.5f}, 1024);
    EXPECT_EQ(CaptureRect::PixelWidth(r), 445);
    EXPECT_EQ(CaptureRect::PixelHeight(r), 570);
    EXPECT_EQ(r.x, 123.0f);          // 120 + 3
    EXPECT_EQ(r.y, 1024.0f - 860);   // the screen height minus y truncated
}

TEST(CaptureRect, ScaleTermIsTheSquaredLengthOfTheLocalScale) {
    Rect r = CaptureRect::ForEditedPhoto({0, 512}, {100, 200}, 1.0f, {1, 1, 1}, 1024);
    EXPECT_FLOAT_EQ(r.width, 295);   // 100 x 3 - 5
    EXPECT_FLOAT_EQ(r.height, 570);  // 200 x 3 - 30
}

TEST(CaptureRect, FrameOfRectMode) {
    Rect r = CaptureRect::ForFrame({40.9f, 900.99f}, {117, 208}, 2.0f, 1024);
    EXPECT_EQ(r, (Rect{40, 124, 234, 416}));
}

struct ClipCase {
    Rect in, out;
};

TEST(CaptureRect, ClipsToTheTarget) {
    const ClipCase cases[] = {
        {{10, 20, 100, 50}, {10, 20, 100, 50}},       // inside: unchanged
        {{500, 900, 200, 300}, {500, 900, 76, 124}},  // past the top right
        {{-30, -8, 100, 100}, {0, 0, 70, 92}},        // past the bottom left
        {{600, 10, 50, 50}, {576, 10, 0, 50}},        // wholly outside: nothing to read
        {{100, 200, 445.9f, 570.5f}, {100, 200, 445, 570}},  // whole pixels, as the picture is made
    };
    for (const auto& c : cases) EXPECT_EQ(CaptureRect::ClipToTarget(c.in, 576, 1024), c.out);
}

class CameraCaptureTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        WorldTest::SetUp();
        RegisterRenderTypes();
        backend = RenderBackend::CreateHeadless();
        ASSERT_NE(backend, nullptr);
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->localPosition = {0, 0, -10};
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = Color{1, 0, 1, 1};
        Frames(1);
    }
    void TearDown() override {
        RenderBackend::Shutdown();
        WorldTest::TearDown();
    }
    RenderBackend* backend = nullptr;
    Camera* camera = nullptr;
};

TEST_F(CameraCaptureTest, RectangleReachingPastTheScreenReadsOnlyDrawnPixels) {
    auto picture = CameraCapture::Take(*camera, 576, 1024, Rect{500, 900, 200, 300});
    ASSERT_EQ(picture->width(), 76);
    ASSERT_EQ(picture->height(), 124);
    EXPECT_EQ(picture->format(), TextureFormat::RGB24);
    for (const Color32& p : picture->GetPixels32()) ASSERT_EQ(p, (Color32{255, 0, 255, 255}));
    EXPECT_EQ(camera->targetTexture, nullptr);
    EXPECT_EQ(RenderTexture::active, nullptr);
}

TEST_F(CameraCaptureTest, WholeScreenPictureHasTheAskedSize) {
    auto picture = CameraCapture::Take(*camera, 576, 1024, Rect{0, 0, 576, 1024});
    EXPECT_EQ(picture->width(), 576);
    EXPECT_EQ(picture->height(), 1024);
    EXPECT_EQ(picture->GetPixel(300, 700), (Color{1, 0, 1, 1}));
}

}  // namespace
