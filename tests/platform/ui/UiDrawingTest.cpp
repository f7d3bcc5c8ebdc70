/*
 * Renders UI frames on a headless backend and checks the pixels that come out. A test builds boxes
 * on the fixture's canvas, calls Draw and then reads single points with Pixel, counts lit pixels
 * with Inked or captures the whole screen. Reads show the last frame drawn, so a change to an
 * object needs another Draw before it can be checked. Points are given through At, in screen
 * pixels from the centre, and places where nothing is drawn are expected to be black.
 */
#include <cstdlib>

#include "UiFixture.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares red, green and blue only; alpha is ignored. The default tolerance of 4 steps in 255
// absorbs rounding in blending and read-back.
bool Near(const Color& a, const Color& b, float tol = 4.0f / 255) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

class UiDrawingTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // Lets SDL run without a display. The final 0 keeps a driver already chosen in the
        // environment, and the call must come before the backend is created.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        UiTest::SetUp();
        backend = RenderBackend::CreateHeadless();
        ASSERT_NE(backend, nullptr);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the backend goes first, then the world and its canvas. The
        // backend pointer must not be used after this.
        RenderBackend::Shutdown();
        UiTest::TearDown();
    }
    Image* Colored(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Color c) {
        // Relies on MakeRect adding an image by default; without one the pointer would be null.
        auto* img = MakeRect(name, parent, pos, size)->GetComponent<Image>();
        img->color = c;
        return img;
    }
    Color Pixel(Vector2 screen) {
        Texture2D one(1, 1);
        // Rounds down to a whole pixel, so a fractional point reads the pixel that contains it.
        backend->ReadPixels({std::floor(screen.x), std::floor(screen.y), 1, 1}, one, 0, 0);
        return one.GetPixel(0, 0);
    }
    // Non-background pixels inside a screen rectangle.
    int Inked(const Rect& r) {
        // The size is cut to whole pixels, so a fractional last column or row is not counted.
        Texture2D block(static_cast<int>(r.width), static_cast<int>(r.height));
        backend->ReadPixels(r, block, 0, 0);
        int n = 0;
        // One channel above 60 of 255 is enough, so ink of any colour counts while faint edge
        // pixels do not.
        for (const Color32& c : block.GetPixels32())
            if (c.r > 60 || c.g > 60 || c.b > 60) ++n;
        return n;
    }
    void Draw() { RenderSystem::RenderFrame(); }
    RenderBackend* backend = nullptr;
};

TEST_F(UiDrawingTest, AnImageFillsItsRectangleWithItsColour) {
    Colored("Red", nullptr, {0, 0}, {100, 60}, kRed);
    Draw();
    // The box reaches 50 pixels sideways and 30 up and down from the centre. The second point is 2
    // pixels inside a corner; the two black ones are 10 pixels outside the top and right edges.
    EXPECT_TRUE(Near(Pixel(At(0, 0)), kRed));
    EXPECT_TRUE(Near(Pixel(At(-48, -28)), kRed));  // inside, near the corner
    EXPECT_TRUE(Near(Pixel(At(0, 40)), Color::black()));
    EXPECT_TRUE(Near(Pixel(At(60, 0)), Color::black()));
}

TEST_F(UiDrawingTest, LaterSiblingsDrawOnTop) {
    Colored("Red", nullptr, {0, 0}, {100, 100}, kRed);
    Image* green = Colored("Green", nullptr, {50, 0}, {100, 100}, kGreen);
    Draw();
    // Red spans x from -50 to 50 and green from 0 to 100, so 25 lies in the overlap and -25 on red
    // alone.
    EXPECT_TRUE(Near(Pixel(At(25, 0)), kGreen));
    EXPECT_TRUE(Near(Pixel(At(-25, 0)), kRed));
    green->transform()->SetAsFirstSibling();
    Draw();
    EXPECT_TRUE(Near(Pixel(At(25, 0)), kRed));
    // Children draw over their parent.
    Colored("Child", green->gameObject(), {0, 0}, {20, 20}, kBlue);
    // The child spans x from 40 to 60 and red ends at 50, so red covers it at 45 but not at 55. A
    // child is drawn together with its parent, below the parent's later siblings. The last point
    // is above the child, which is only 20 high.
    Draw();
    EXPECT_TRUE(Near(Pixel(At(45, 0)), kRed));  // the child sits under the red sibling now
    EXPECT_TRUE(Near(Pixel(At(55, 0)), kBlue));
    EXPECT_TRUE(Near(Pixel(At(60, 40)), kGreen));
}

TEST_F(UiDrawingTest, HiddenObjectsDrawNothing) {
    Image* img = Colored("Panel", nullptr, {0, 0}, {100, 100}, kRed);
    Colored("Inner", img->gameObject(), {0, 0}, {40, 40}, kBlue);
    img->gameObject()->SetActive(false);
    Draw();
    // The centre lies on Inner and (30, 30) on the panel alone, so the pair tells whether parent
    // and child are each drawn. An inactive parent hides both.
    EXPECT_TRUE(Near(Pixel(At(0, 0)), Color::black()));
    EXPECT_TRUE(Near(Pixel(At(30, 30)), Color::black()));
    img->gameObject()->SetActive(true);
    img->SetEnabled(false);  // a disabled graphic hides only itself
    Draw();
    EXPECT_TRUE(Near(Pixel(At(30, 30)), Color::black()));
    EXPECT_TRUE(Near(Pixel(At(0, 0)), kBlue));
}

TEST_F(UiDrawingTest, ALabelLeavesInkInsideItsRectangle) {
    GameObject* go = MakeRect("Label", nullptr, {0, 0}, {300, 80}, false);
    auto* label = go->AddComponent<Text>();
    label->text = "金币 200";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleCenter;
    Draw();
    Rect inside = RT(go)->ScreenRect();
    EXPECT_GT(Inked(inside), 200);
    // A strip 60 pixels high, starting 2 above the label, must stay empty: the text does not spill
    // over its top edge.
    EXPECT_EQ(Inked({inside.x, inside.yMax() + 2, inside.width, 60}), 0);
    // An empty label draws nothing.
    label->text.clear();
    Draw();
    EXPECT_EQ(Inked(inside), 0);
}

TEST_F(UiDrawingTest, LabelsRenderAtTheSizeTheyAreShown) {
    GameObject* go = MakeRect("Label", nullptr, {0, 0}, {200, 100}, false);
    auto* label = go->AddComponent<Text>();
    label->text = "金";
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleCenter;
    auto inkHeight = [&] {  // over the whole screen: a misplaced picture counts too
        Draw();
        auto shot = backend->Capture();
        int top = -1, bottom = -1;
        // Rows are scanned from y = 0 upwards, so bottom keeps the first row with ink and top ends
        // as the last. Ink in rows 12 to 40 gives 40 - 12 + 1 = 29; one pixel settles a row, and a
        // blank screen gives 0.
        for (int y = 0; y < shot->height(); ++y)
            for (int x = 0; x < shot->width(); ++x)
                if (shot->GetPixel(x, y).r > 0.25f) {
                    if (bottom < 0) bottom = y;
                    top = y;
                    break;
                }
        return bottom < 0 ? 0 : top - bottom + 1;
    };
    int one = inkHeight();
    canvas->SetScaleFactor(2);
    int two = inkHeight();
    // Stops here when the first picture is blank or tiny, as the ratio below divides by its
    // height.
    ASSERT_GT(one, 10);
    // Glyph edges fall on whole pixels, so the ratio may miss 2 by a little.
    EXPECT_NEAR(static_cast<float>(two) / one, 2.0f, 0.25f);
}

TEST_F(UiDrawingTest, ACanvasGroupsAlphaFadesItsChildren) {
    GameObject* popup = MakeRect("PopUp", nullptr, {0, 0}, {200, 200}, false);
    auto* group = popup->AddComponent<CanvasGroup>();
    Colored("White", popup, {0, 0}, {100, 100}, Color::white());
    Colored("Outside", nullptr, {0, 200}, {50, 50}, Color::white());
    group->alpha = 0.5f;
    Draw();
    // White at half alpha over black gives 0.5 in each channel; the tolerance is slightly wider
    // than the default.
    EXPECT_TRUE(Near(Pixel(At(0, 0)), Color{0.5f, 0.5f, 0.5f, 1}, 6.0f / 255));
    EXPECT_TRUE(Near(Pixel(At(0, 200)), Color::white()));  // not under the group
    group->alpha = 0;
    Draw();
    EXPECT_TRUE(Near(Pixel(At(0, 0)), Color::black()));
}

TEST_F(UiDrawingTest, AScrollViewClipsItsContentToTheViewport) {
    GameObject* view = MakeRect("Scroll", nullptr, {0, 0}, {200, 200}, false);
    auto* scroll = view->AddComponent<ScrollRect>();
    // The viewport has no graphic here, so the clipping must come from the scroll view's setup
    // rather than from an image.
    GameObject* vp = MakeRect("Viewport", view, {}, {}, false);
    RT(vp)->Stretch();
    GameObject* content = MakeRect("Content", vp, {0, 0}, {200, 600}, false);
    scroll->viewport = RT(vp);
    scroll->content = RT(content);
    Colored("Row", content, {0, 150}, {100, 200}, kGreen);  // half of it above the view
    Draw();
    // The row spans y from 50 to 250 and the viewport ends at 100, so 60 is visible. At 140 the
    // row is still there but is cut off.
    EXPECT_TRUE(Near(Pixel(At(0, 60)), kGreen));
    EXPECT_TRUE(Near(Pixel(At(0, 140)), Color::black()));
}

TEST_F(UiDrawingTest, SpritesAndTexturesShowTheirPictures) {
    auto tex = std::make_shared<Texture2D>(20, 10);
    tex->Fill(kBlue);
    tex->Apply();
    // White leaves the sprite's colours unchanged, so the picture's blue shows as it is.
    Image* img = Colored("Icon", nullptr, {-100, 0}, {100, 100}, Color::white());
    img->sprite = Sprite::Create(tex);
    img->preserveAspect = true;  // 2:1 in a square: a band across the middle
    auto* raw = MakeRect("Photo", nullptr, {100, 0}, {100, 100}, false)->AddComponent<RawImage>();
    raw->texture = tex;
    Draw();
    EXPECT_TRUE(Near(Pixel(At(-100, 0)), kBlue));
    // The 20 x 10 picture fits the square as 100 x 50 and ends 25 pixels above the centre, so 40
    // is empty. The raw image stretches the same texture over its whole square and is blue at 40.
    EXPECT_TRUE(Near(Pixel(At(-100, 40)), Color::black()));
    EXPECT_TRUE(Near(Pixel(At(100, 40)), kBlue));
}

TEST_F(UiDrawingTest, APressedButtonIsTinted) {
    // On a white image the pixel shows the button's tint itself.
    Image* img = Colored("Button", nullptr, {0, 0}, {100, 100}, Color::white());
    auto* button = img->gameObject()->AddComponent<Button>();
    Press(At(0, 0));
    Draw();
    EXPECT_TRUE(Near(Pixel(At(0, 0)), button->pressedColor));
    Release(At(0, 0));
    Draw();
    EXPECT_TRUE(Near(Pixel(At(0, 0)), Color::white()));
    button->interactable = false;
    Draw();
    // The disabled tint may be translucent, so over black each channel is scaled by its alpha: 0.8
    // at alpha 0.5 would show as 0.4.
    Color d = button->disabledColor;
    EXPECT_TRUE(Near(Pixel(At(0, 0)), Color{d.r * d.a, d.g * d.a, d.b * d.a, 1}, 6.0f / 255));
}

TEST_F(UiDrawingTest, TheScaleFactorScalesTheDrawing) {
    canvas->SetScaleFactor(2);
    Colored("Red", nullptr, {0, 0}, {50, 50}, kRed);
    Draw();
    // At does not follow the canvas scale, so these offsets stay in pixels. Unscaled, the box
    // would end at 25 and the point at 45 would be black.
    EXPECT_TRUE(Near(Pixel(At(45, 0)), kRed));  // 50 canvas units are 100 pixels
    EXPECT_TRUE(Near(Pixel(At(55, 0)), Color::black()));
}

}  // namespace
