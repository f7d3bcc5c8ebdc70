#include "platform/render/RenderBackend.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/TextRenderer.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <cstdio>

using namespace platform;
using namespace rendertest;

using RenderBackendTest = RenderTest;

// The rectangle covers x 50 to 149 and y 700 to 799: its far edges are exclusive. The probes sit
// on both sides of each edge, so a shift by one pixel or a flipped y axis fails.
TEST_F(RenderBackendTest, AQuadDrawnAtARectShowsItsColourThereAndNowhereElse) {
    auto red = Solid(100, 100, {1, 0, 0, 1});
    backend->DrawTexture(*red, {50, 700, 100, 100});
    EXPECT_COLOR_NEAR(ScreenPixel(50, 700), Color(1, 0, 0));    // bottom-left pixel of the rect
    EXPECT_COLOR_NEAR(ScreenPixel(149, 799), Color(1, 0, 0));   // top-right pixel
    EXPECT_COLOR_NEAR(ScreenPixel(49, 700), Color(0, 0, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(150, 750), Color(0, 0, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(100, 800), Color(0, 0, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(100, 699), Color(0, 0, 0));
}

TEST_F(RenderBackendTest, TintAndHalfAlphaBlendOverWhatIsThere) {
    auto white = Solid(10, 10, Color::white());
    backend->FillRect({0, 0, 20, 20}, {0, 0, 1, 1});
    // The tint multiplies the white texels to red at alpha 0.5, so over blue the result is 0.5 red
    // plus 0.5 blue. The probe at (15, 15) lies outside this rectangle and must stay plain blue.
    backend->DrawTexture(*white, {0, 0, 10, 10}, {0, 0, 1, 1}, {1, 0, 0, 0.5f});
    EXPECT_COLOR_NEAR(ScreenPixel(5, 5), Color(0.5f, 0, 0.5f));
    EXPECT_COLOR_NEAR(ScreenPixel(15, 15), Color(0, 0, 1));
}

TEST_F(RenderBackendTest, UvSelectsThePartOfTheTextureWithVUp) {
    // Bottom half green, top half yellow.
    auto t = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, y < 2 ? Color(0, 1, 0, 1) : Color(1, 1, 0, 1));
    t->Apply();
    // The last rectangle is x, y, width, height in texture space: v runs from 0.5 to 1, which is
    // rows 2 and 3, the yellow ones. With v pointing down this would show green.
    backend->DrawTexture(*t, {0, 0, 40, 40}, {0, 0.5f, 1, 0.5f});   // top half only
    // Four rows over 80 pixels give 20 pixels a row, so y = 10 falls in row 0 (green) and y = 70
    // in row 3 (yellow).
    backend->DrawTexture(*t, {100, 0, 40, 80});                     // whole
    EXPECT_COLOR_NEAR(ScreenPixel(20, 5), Color(1, 1, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(120, 10), Color(0, 1, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(120, 70), Color(1, 1, 0));
}

TEST_F(RenderBackendTest, ARotatedQuadCoversItsCentreButNotTheBoundingCorners) {
    auto blue = Solid(8, 8, {0, 0, 1, 1});
    // A diamond around (300, 300).
    Vector2 c[4] = {{300, 200}, {200, 300}, {300, 400}, {400, 300}};
    // The diamond holds the points whose x and y distances from 300 add up to at most 100. (210,
    // 210) is 90 + 90 = 180 away, inside the bounding box but outside the shape, so it must stay
    // black.
    backend->DrawTextureQuad(*blue, c);
    EXPECT_EQ(backend->stats.geometry, 1);
    EXPECT_COLOR_NEAR(ScreenPixel(300, 300), Color(0, 0, 1));
    EXPECT_COLOR_NEAR(ScreenPixel(210, 210), Color(0, 0, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(390, 390), Color(0, 0, 0));
}

TEST_F(RenderBackendTest, AnAxisAlignedQuadTakesTheBlitPath) {
    auto blue = Solid(8, 8, {0, 0, 1, 1});
    // Corners go bottom left, top left, top right, bottom right. The quad is 8 x 8 like the
    // texture, so it can be a plain unscaled copy, and the counters must show one copy and no
    // geometry.
    Vector2 c[4] = {{10, 10}, {10, 18}, {18, 18}, {18, 10}};
    backend->DrawTextureQuad(*blue, c);
    EXPECT_EQ(backend->stats.geometry, 0);
    EXPECT_EQ(backend->stats.copies, 1);
    EXPECT_COLOR_NEAR(ScreenPixel(14, 14), Color(0, 0, 1));
}

TEST_F(RenderBackendTest, ChangedPixelsAreUploadedAgainAfterApply) {
    auto t = Solid(4, 4, {1, 0, 0, 1});
    backend->DrawTexture(*t, {0, 0, 4, 4});
    EXPECT_COLOR_NEAR(ScreenPixel(3, 3), Color(1, 0, 0));
    // Changes the texture's own pixels; the uploaded copy keeps the old ones until Apply, which
    // the next draw proves.
    t->SetPixel(3, 3, {0, 1, 0, 1});
    backend->DrawTexture(*t, {0, 0, 4, 4});
    EXPECT_COLOR_NEAR(ScreenPixel(3, 3), Color(1, 0, 0));  // not applied yet
    t->Apply();
    backend->DrawTexture(*t, {0, 0, 4, 4});
    EXPECT_COLOR_NEAR(ScreenPixel(3, 3), Color(0, 1, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(0, 0), Color(1, 0, 0));
}

TEST_F(RenderBackendTest, AStableScaledDrawIsServedFromAResampledCopy) {
    auto t = Solid(100, 100, {0, 0.5f, 1, 1});
    // The first frame draws scaled, the second finds the same size again and builds a copy of 90 x
    // 90, and the third reuses it. That gives one resample and one scaled draw over all three
    // frames.
    for (int frame = 0; frame < 3; ++frame) {
        backend->BeginFrame();
        backend->DrawTexture(*t, {10, 10, 90, 90});
    }
    EXPECT_EQ(backend->stats.resamples, 1);
    EXPECT_EQ(backend->stats.scaledCopies, 1);  // only the first frame scaled
    EXPECT_COLOR_NEAR(ScreenPixel(10, 10), Color(0, 0.5f, 1));
    EXPECT_COLOR_NEAR(ScreenPixel(99, 99), Color(0, 0.5f, 1));
    EXPECT_COLOR_NEAR(ScreenPixel(100, 100), Color(0, 0, 0));
}

TEST_F(RenderBackendTest, ClipRectLimitsDrawing) {
    auto t = Solid(100, 100, Color::white());
    // The probes at (60, 20) and (20, 60) are inside the picture but each outside the clip along
    // one axis, so both axes are tested on their own.
    backend->SetClip(Rect{0, 0, 50, 50});
    backend->DrawTexture(*t, {0, 0, 100, 100});
    backend->SetClip(std::nullopt);
    EXPECT_COLOR_NEAR(ScreenPixel(49, 49), Color(1, 1, 1));
    EXPECT_COLOR_NEAR(ScreenPixel(60, 20), Color(0, 0, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(20, 60), Color(0, 0, 0));
}

TEST_F(RenderBackendTest, RenderTargetsAreDrawnIntoAndReadBackBottomUp) {
    RenderTexture rt(64, 32);
    ASSERT_TRUE(backend->SetTarget(&rt));
    backend->Clear({0, 0, 0, 1});
    backend->FillRect({0, 0, 64, 8}, {1, 0, 0, 1});  // bottom strip
    Texture2D out(64, 32, TextureFormat::RGB24);
    // ReadPixels reads the active target, so it must run before SetTarget(nullptr); afterwards it
    // would read the screen. The output has no alpha channel, and GetPixel gives alpha 1 for it.
    backend->ReadPixels({0, 0, 64, 32}, out, 0, 0);
    backend->SetTarget(nullptr);
    EXPECT_EQ(out.GetPixel(10, 2), Color(1, 0, 0, 1));
    EXPECT_EQ(out.GetPixel(10, 20), Color(0, 0, 0, 1));
    // The screen was not touched.
    EXPECT_COLOR_NEAR(ScreenPixel(10, 2), Color(0, 0, 0));
}

TEST_F(RenderBackendTest, ReadPixelsPlacesTheBlockAtTheDestinationAndClips) {
    backend->FillRect({100, 100, 10, 10}, {0, 1, 0, 1});
    Texture2D out(8, 8, TextureFormat::RGBA32);
    out.Fill(Color::clear());
    // From (2, 3) an 8 x 8 texture has room for 6 x 5 pixels, so the block is cut to x 104 to 109
    // and y 104 to 108. All of that is green, and the last pixel (7, 7) comes from (109, 108).
    // Pixels left of and below the destination keep their clear fill.
    backend->ReadPixels({104, 104, 10, 10}, out, 2, 3);  // more than fits
    EXPECT_EQ(out.GetPixel(2, 3), Color(0, 1, 0, 1));
    EXPECT_EQ(out.GetPixel(7, 7), Color(0, 1, 0, 1));
    EXPECT_EQ(out.GetPixel(1, 3), Color::clear());
    EXPECT_EQ(out.GetPixel(2, 2), Color::clear());
}

// The read-back converts SDL's words several pixels at a time; every width
// (the whole steps and the pixels left over) and both byte formats must give
// the pixels drawn, in place.
TEST_F(RenderBackendTest, ReadPixelsGivesTheDrawnBytesForEveryWidthAndFormat) {
    auto noise = std::make_shared<Texture2D>(576, 64, TextureFormat::RGBA32);
    uint32_t state = 12345;
    for (size_t i = 0; i < noise->byteSize(); ++i) {
        state = state * 1664525u + 1013904223u;
        noise->bytes()[i] = static_cast<uint8_t>(state >> 24);
    }
    for (size_t i = 3; i < noise->byteSize(); i += 4) noise->bytes()[i] = 255;  // opaque: drawn as it is
    noise->Apply();
    backend->DrawTexture(*noise, {0, 200, 576, 64});
    struct Case {
        int x, y, w, h;
        TextureFormat format;
    };
    const Case cases[] = {{0, 200, 576, 64, TextureFormat::RGB24}, {3, 201, 1, 5, TextureFormat::RGB24},
                          {5, 210, 15, 3, TextureFormat::RGB24},   {7, 230, 17, 2, TextureFormat::RGB24},
                          {1, 250, 47, 4, TextureFormat::RGB24},   {0, 200, 576, 64, TextureFormat::RGBA32},
                          {9, 203, 19, 7, TextureFormat::RGBA32}};
    for (const Case& c : cases) {
        Texture2D out(c.w + 2, c.h + 1, c.format);
        backend->ReadPixels({static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                             static_cast<float>(c.h)},
                            out, 2, 1);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                ASSERT_EQ(out.GetPixel(x + 2, y + 1), noise->GetPixel(c.x + x, c.y - 200 + y))
                    << c.w << "x" << c.h << " at " << x << "," << y;
        EXPECT_EQ(out.GetPixel(1, 0), Color(0, 0, 0, c.format == TextureFormat::RGB24 ? 1.0f : 0.0f));  // untouched
    }
}

TEST_F(RenderBackendTest, ALabelLeavesGlyphPixelsInsideItsRectangle) {
    TextSettings s;
    s.text = "你好, Chick!";
    s.fontSize = 32;
    s.color = Color::white();
    s.width = 300;
    s.height = 60;
    s.alignment = TextAnchor::MiddleCenter;
    auto img = TextRenderer::Render(s);
    ASSERT_NE(img->texture, nullptr);
    EXPECT_EQ(img->lineCount, 1);
    // The rendered image has its own size and an offset within the 300 x 60 label, so the offset
    // is added to the label's corner at (100, 500).
    backend->DrawTexture(*img->texture, {100 + img->offset.x, 500 + img->offset.y, img->size.x, img->size.y});
    int lit = 0, outside = 0;
    Texture2D shot(576, 1024);
    backend->ReadPixels({0, 0, 576, 1024}, shot, 0, 0);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 576; ++x) {
            // White text on a black screen makes the red channel enough to tell glyph from
            // background; fainter edge pixels do not count.
            bool on = shot.GetPixel(x, y).r > 0.5f;
            bool inside = x >= 100 && x < 400 && y >= 500 && y < 560;
            lit += on && inside;
            outside += on && !inside;
        }
    // A loose lower bound proves that glyphs were drawn without tying the test to the exact shapes
    // of one font.
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderBackendTest, TheUploadedCopyGoesWithItsTexture) {
    // Counts are compared with this starting value, so textures the backend already holds do not
    // matter.
    const int before = backend->stats.liveTextures;
    {
        auto t = Solid(4, 4, Color::white());
        backend->DrawTexture(*t, {0, 0, 4, 4});
        EXPECT_EQ(backend->stats.liveTextures, before + 1);
        t->Reinitialize(8, 8);  // a new size needs a new copy, not a second one
        t->Fill(Color::white());
        t->Apply();
        backend->DrawTexture(*t, {0, 0, 8, 8});
        EXPECT_EQ(backend->stats.liveTextures, before + 1);
    }
    // Leaving the block drops the last reference, and the copy must be gone at once, without
    // waiting for another frame.
    EXPECT_EQ(backend->stats.liveTextures, before);
}

// A picture nothing draws gives up its SDL copy after a while and is
// uploaded again, with its current pixels, when it is drawn; a render
// target's copy holds its only pixels and stays.
TEST_F(RenderBackendTest, IdleUploadsAreLetGoAndComeBackOnTheNextDraw) {
    backend->settings.dropIdleUploadsAfterFrames = 120;
    const int before = backend->stats.liveTextures;
    auto picture = Solid(4, 4, {1, 0, 0, 1});
    auto drawnEveryFrame = Solid(4, 4, {0, 1, 0, 1});
    RenderTexture target(8, 8);
    backend->DrawTexture(*picture, {0, 0, 4, 4});
    backend->SetTarget(&target);
    backend->Clear({0, 0, 1, 1});
    backend->SetTarget(nullptr);
    EXPECT_EQ(backend->stats.liveTextures, before + 2);
    for (int i = 0; i < 240; ++i) {
        backend->BeginFrame();
        backend->DrawTexture(*drawnEveryFrame, {10, 0, 4, 4});
    }
    EXPECT_EQ(backend->stats.liveTextures, before + 2) << "the idle picture's copy goes, the target and the busy one stay";

    picture->Fill({1, 1, 0, 1});  // changed while it had no copy
    picture->Apply();
    backend->DrawTexture(*picture, {0, 0, 4, 4});
    backend->DrawTexture(target, {20, 0, 8, 8});
    EXPECT_EQ(backend->stats.liveTextures, before + 3);
    EXPECT_COLOR_NEAR(ScreenPixel(1, 1), Color(1, 1, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(22, 2), Color(0, 0, 1));

    // Headless frames that nothing draws age them too.
    for (int i = 0; i < 240; ++i) backend->SkipFrame();
    EXPECT_EQ(backend->stats.liveTextures, before + 1) << "only the target is left";
}

TEST_F(RenderBackendTest, ScreenshotsAreWrittenAsPng) {
    backend->FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
    const TempFolder folder;
    const std::string file = (folder / "render_shot.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(file));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ImageCodec::ReadFile(file, bytes));
    Texture2D shot(1, 1);
    // Loading the file gives back bottom-up rows: the strip drawn at y 0 to 9 is red at y = 5 and
    // black at y = 15. A vertically flipped file would fail the first of these.
    ASSERT_TRUE(shot.LoadImage(bytes));
    EXPECT_EQ(shot.width(), 576);
    EXPECT_EQ(shot.height(), 1024);
    EXPECT_COLOR_NEAR(shot.GetPixel(5, 5), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(shot.GetPixel(5, 15), Color(0, 0, 0));
    std::remove(file.c_str());
}

// A window on SDL's dummy video driver (no GPU: the software fallback), closed
// with its video subsystem when the test ends.
class RenderBackendWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        RenderBackend::WindowOptions o;
        o.vsync = false;
        b = RenderBackend::CreateWindowed(o);
        ASSERT_NE(b, nullptr);
    }
    void TearDown() override {
        // The backend goes first, because shutting down SDL's video subsystem destroys windows
        // that are still open.
        RenderBackend::Shutdown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    RenderBackend* b = nullptr;
};

TEST_F(RenderBackendWindow, AWindowDrawsTheSameWayThroughItsScreenTexture) {
    EXPECT_FALSE(b->IsHeadless());
    int w = 0, h = 0;
    SDL_GetWindowSize(b->window(), &w, &h);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 800);
    auto t = Solid(20, 20, {0, 1, 0, 1});
    b->DrawTexture(*t, {10, 1000, 20, 20});
    EXPECT_COLOR_NEAR(ScreenPixel(15, 1010), Color(0, 1, 0));
    b->Present();
    EXPECT_COLOR_NEAR(ScreenPixel(15, 1010), Color(0, 1, 0));  // the picture survives presenting
    // Logical coordinates start at the bottom and screen coordinates at the top, so y = 0 becomes
    // 1024. The result is in 576 x 1024 units, not in the window's 450 x 800 pixels.
    EXPECT_EQ(RenderBackend::LogicalToScreen(10, 0), Vector2(10, 1024));
}

TEST_F(RenderBackendWindow, ASoftwareWindowDrawsIntoItsOwnScreenLikeHeadless) {
    // Without a GPU the window must take the headless drawing paths (our own
    // translucent fills) and show what was drawn after presenting, frame after frame.
    ASSERT_TRUE(b->IsSoftware());
    auto grey = Solid(40, 40, {0.5f, 0.5f, 0.5f, 1});
    for (int frame = 0; frame < 2; ++frame) {
        b->BeginFrame();
        b->Clear({0, 0, 1, 1});
        b->DrawTexture(*grey, {100, 100, 40, 40});
        // Half-transparent black over everything halves each channel: grey 0.5 becomes 0.25 and
        // blue 1 becomes 0.5. BeginFrame and Clear start each round afresh, so the second frame
        // must not come out darker.
        b->FillRect({0, 0, 576, 1024}, {0, 0, 0, 0.5f});
        b->Present();
        EXPECT_COLOR_NEAR(ScreenPixel(120, 120), Color(0.25f, 0.25f, 0.25f));
        EXPECT_COLOR_NEAR(ScreenPixel(10, 10), Color(0, 0, 0.5f));
    }
    // One fill in each of the two frames, counted without a reset between them.
    EXPECT_EQ(b->stats.ownBlendFills, 2);
}

namespace {

// Three pictures drawn shrunk, frame after frame, with a budget that fits two
// of their copies a frame.
struct SettlingPictures {
    std::vector<std::shared_ptr<Texture2D>> pictures;
    explicit SettlingPictures(RenderBackend& b) {
        b.settings.copyBudgetPixels = 2 * 190 * 190;
        for (Color c : {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)}) pictures.push_back(Solid(200, 200, c));
    }
    void Draw(RenderBackend& b) {
        for (size_t i = 0; i < pictures.size(); ++i)
            b.DrawTexture(*pictures[i], {static_cast<float>(i) * 190, 0, 190, 190});
    }
};

}  // namespace

TEST_F(RenderBackendTest, CopiesThatSettleTogetherAreBuiltAFewAFrameAndLookTheSame) {
    SettlingPictures s(*backend);
    std::vector<int> built, scaled;
    for (int frame = 0; frame < 4; ++frame) {
        backend->BeginFrame();
        backend->stats.Reset();
        s.Draw(*backend);
        built.push_back(backend->stats.resamples);
        scaled.push_back(backend->stats.scaledCopies);
    }
    // Frame 0 sees the sizes for the first time and builds nothing, frame 1 builds two copies,
    // frame 2 the third, and frame 3 has nothing left to build.
    EXPECT_EQ(built, (std::vector<int>{0, 2, 1, 0}));
    EXPECT_EQ(scaled, (std::vector<int>{3, 1, 0, 0}));  // the waiting one keeps its scaled draw
    EXPECT_COLOR_NEAR(ScreenPixel(100, 100), Color(1, 0, 0));
    EXPECT_COLOR_NEAR(ScreenPixel(470, 180), Color(0, 0, 1));
}

TEST_F(RenderBackendTest, AFrameDrawnOnDemandBuildsEveryCopyItNeeds) {
    SettlingPictures s(*backend);
    // The backend calls this when a stale screen is asked for. The reset is inside, so the
    // counters describe the latest shot alone.
    backend->SetScreenProvider([&] {
        backend->BeginFrame();
        backend->stats.Reset();
        s.Draw(*backend);
    });
    // The first shot makes the sizes known and the second builds the copies. All three are wanted
    // in that one frame although the budget fits two, since an on-demand picture may have no later
    // frame to finish in.
    for (int shot = 0; shot < 2; ++shot) {
        backend->MarkScreenStale();
        backend->EnsureScreenCurrent();
    }
    EXPECT_EQ(backend->stats.resamples, 3);
    // The callback refers to the local pictures, so it is removed before they go out of scope.
    backend->SetScreenProvider(nullptr);
}

namespace {

// A picture with every pixel different, so that a copy made from the wrong
// rows shows.
std::shared_ptr<Texture2D> Varied(int w, int h) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, Color(x / static_cast<float>(w), y / static_cast<float>(h), ((x * 7 + y * 13) % 256) / 255.0f, 1));
    t->Apply();
    return t;
}

}  // namespace

// A copy whose work is over the frame's budget (400 x 300 shrunk: 60,000
// pixels of work) is made a band of rows a frame, the draw scaled meanwhile;
// each frame keeps to its budget (a frame whose budget holds less than a row
// still makes one), and the finished copy draws the bytes of one made at once.
TEST_F(RenderBackendTest, ACopyOverTheBudgetIsMadeABandAFrameAndDrawsAsOneMadeAtOnce) {
    auto picture = Varied(400, 300);
    const Rect where{20, 30, 150, 110};
    struct Case {
        long long budget;
        int framesToBuild;  // drawn frames after the one that first sees the draw
    };
    const Case cases[] = {{0, 1}, {20000, 4}, {1, 110}};
    std::vector<uint8_t> madeAtOnce;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "budget " << c.budget);
        backend = RenderBackend::CreateHeadless();
        backend->settings.copyBudgetPixels = c.budget;
        int frames = 0;
        for (int frame = 0; frame < 200 && backend->stats.resamples == 0; ++frame) {
            backend->BeginFrame();
            backend->stats.Reset();
            backend->Clear(Color::black());
            backend->DrawTexture(*picture, where);
            if (frame > 0) ++frames;
            if (c.budget > 0) {
                EXPECT_LE(backend->stats.copyWork, std::max<long long>(c.budget, 546));
            }
        }
        EXPECT_EQ(frames, c.framesToBuild);
        backend->BeginFrame();
        backend->Clear(Color::black());
        backend->DrawTexture(*picture, where);
        EXPECT_EQ(backend->stats.scaledCopies, 0);
        auto shot = backend->Capture();
        std::vector<uint8_t> bytes(shot->bytes(), shot->bytes() + 576 * 1024 * 4);
        if (madeAtOnce.empty()) madeAtOnce = bytes;
        else EXPECT_TRUE(bytes == madeAtOnce);
    }
}

// A mesh picture made in a frame counts against the copies that frame may
// make after it: the two together used to fill a scene's second frame.
TEST_F(RenderBackendTest, AFrameThatMakesAMeshPictureLeavesLessForCopies) {
    auto picture = Varied(200, 200);
    auto texture = Solid(16, 16, {0, 1, 0, 1});
    const RenderVertex quad[4] = {{{300, 300}, Color::white(), {0, 0}},
                                  {{300, 500}, Color::white(), {0, 1}},
                                  {{500, 500}, Color::white(), {1, 1}},
                                  {{500, 300}, Color::white(), {1, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    backend->settings.copyBudgetPixels = 50000;  // the copy (20,000) fits beside nothing over 30,000
    std::vector<int> built;
    for (int frame = 0; frame < 3; ++frame) {
        backend->BeginFrame();
        backend->stats.Reset();
        backend->DrawGeometryCached(7, texture.get(), quad, 4, indices, 6);  // its 200 x 200 picture: 40,000
        backend->DrawTexture(*picture, {0, 0, 100, 100});
        built.push_back(backend->stats.resamples);
    }
    EXPECT_EQ(built, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(backend->stats.cachedMeshes, 1);
}

// A picture whose pixels went once uploaded must make them again for its
// copy's first band: when the copy does not fit the frame, that band waits a
// drawn frame, away from the frame in which the draw (and the mesh pictures
// drawn with it) settled. A picture that kept its pixels starts at once.
TEST_F(RenderBackendTest, ACopyThatMustMakeItsPicturesPixelsAgainStartsAFrameLater) {
    for (bool released : {true, false}) {
        SCOPED_TRACE(released ? "pixels released" : "pixels kept");
        backend = RenderBackend::CreateHeadless();
        backend->settings.copyBudgetPixels = 20000;
        auto picture = Varied(400, 300);
        if (released) {
            picture->remake = [] { return Varied(400, 300); };
            picture->remakeVersion = picture->version();
        }
        std::vector<bool> worked;
        for (int frame = 0; frame < 4; ++frame) {
            backend->BeginFrame();
            backend->stats.Reset();
            backend->DrawTexture(*picture, {20, 30, 150, 110});
            worked.push_back(backend->stats.copyWork > 0);
            if (frame == 0) {
                EXPECT_EQ(picture->pixelsReleased(), released);
            }
        }
        EXPECT_EQ(worked, released ? (std::vector<bool>{false, false, true, true})
                                   : (std::vector<bool>{false, true, true, true}));
    }
}
