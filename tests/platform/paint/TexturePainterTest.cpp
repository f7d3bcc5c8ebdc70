// The painting component, driven frame by frame: copies, rays, pointer,
// stroke joining, area lock, mask layer, registration.
#include <gtest/gtest.h>

#include <cmath>

#include "PaintFixture.h"
#include "platform/core/Registry.h"
#include "platform/data/JsonRecords.h"
#include "platform/paint/PaintTypes.h"

using namespace platform;
using painttest::At;
using painttest::CountChanged;
using painttest::Solid;

namespace {

const Color32 kSkin{230, 190, 160, 255};
const Color32 kRed{255, 0, 0, 255};
// The face spans -2..2 on both axes, so with 16 texels across, one texel is 0.25 world units and
// world (0, 0) is the corner between texels 7 and 8.
const Rect kFaceRect{-2, -2, 4, 4};

// Face() has to run before MoveTip or WorldAt, which work from the tip and texSize it sets. A test
// then moves the tip or the pointer, ticks the main loop with Frame() and reads drawingTexture().
// Rays are answered by the boards of the base fixture, not by mesh colliders.
class TexturePainterTest : public painttest::PaintTest {
protected:
    // A face board over kFaceRect showing a size x size skin picture, with a
    // painter using a hard red brush and a tool tip in front of it.
    TexturePainter* Face(int size = 16, int layer = 0) {
        skin = Solid(size, size, kSkin);
        face = AddBoard("Face", kFaceRect, 0, layer, true, skin);
        auto* p = face->AddComponent<TexturePainter>();
        // A full dab of this brush changes 3 x 3 = 9 texels, the count that many expectations rely
        // on.
        p->brush.width = p->brush.height = 3;
        p->brush.color = Color(1, 0, 0, 1);
        p->paintingEnabled = true;
        // Until MoveTip is called the tip stays near the texture's lower left corner, so a bare
        // Frame() already paints there: with 16 texels, over texel (0, 0).
        tip = Tip(WorldAt(0.5f, 0.5f));
        p->raySource = tip;
        p->useRaySource = true;
        texSize = size;
        return p;
    }
    // The world point over texture position (tx, ty) in texture pixels.
    Vector2 WorldAt(float tx, float ty) const {
        // Whole numbers are texel corners and halves are texel centres: with 16 texels, tx = 8.5
        // gives -2 + 8.5 / 16 * 4 = 0.125. Values outside 0..texSize are not clamped, which is how
        // tests place the tip beside the face.
        return {kFaceRect.x + tx / texSize * kFaceRect.width, kFaceRect.y + ty / texSize * kFaceRect.height};
    }
    void MoveTip(float tx, float ty) {
        Vector2 w = WorldAt(tx, ty);
        // Depth -1 is in front of the face at 0 and of the hair boards at -0.5, so a ray along +z
        // meets the hair before the face.
        tip->transform()->localPosition = {w.x, w.y, -1};
    }
    // Texture columns painted in row y.
    static std::string Row(const Texture2D& t, int y, Color32 background = kSkin) {
        std::string s;
        // The index in the string is the texel column, so ".###" means that texels 1 to 3 differ
        // from the background.
        for (int x = 0; x < t.width(); ++x) s += At(t, x, y) == background ? '.' : '#';
        return s;
    }

    // The source picture is kept so that tests can check that painting never reaches it.
    std::shared_ptr<Texture2D> skin;
    GameObject* face = nullptr;
    GameObject* tip = nullptr;
    int texSize = 16;
};

TEST_F(TexturePainterTest, PaintsAFreshCopyThatTheMaterialShowsAndLeavesTheOriginalClean) {
    auto* p = Face();
    // This is a copy of the pixels by value, so the comparisons below are against the state before
    // any painting.
    const auto original = skin->GetPixels32();
    MoveTip(8.5f, 8.5f);
    Frame();
    ASSERT_TRUE(p->drawingTexture());
    EXPECT_NE(p->drawingTexture(), skin);
    EXPECT_EQ(shown[face], p->drawingTexture());
    EXPECT_EQ(At(*p->drawingTexture(), 8, 8), kRed);
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 9);
    EXPECT_EQ(skin->GetPixels32(), original);

    // An explicit picture: a new copy, shown, the picture itself untouched.
    auto lips = Solid(16, 16, Color32{10, 20, 30, 255});
    p->SetDrawingTexture(lips);
    EXPECT_NE(p->drawingTexture(), lips);
    EXPECT_EQ(shown[face], p->drawingTexture());
    // The tip has not moved, so this frame paints the same spot again, now on the copy of the new
    // picture.
    Frame();
    EXPECT_EQ(At(*p->drawingTexture(), 8, 8), kRed);
    EXPECT_EQ(At(*p->drawingTexture(), 0, 0), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(At(*lips, 8, 8), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(skin->GetPixels32(), original);
}

// A picture whose pixels went once the renderer held its upload: the copy
// is made from the pixels made again, the same bytes, and the upload of the
// picture the copy now stands in for goes.
TEST_F(TexturePainterTest, CopiesAPictureKeptOnlyAsItsUploadAndLetsTheUploadGo) {
    struct Upload : Texture::BackendData {};
    auto* p = Face();
    p->paintingEnabled = false;  // the copy as it is made, before any stroke
    const auto original = skin->GetPixels32();
    skin->remake = [] { return Solid(16, 16, kSkin); };
    skin->remakeVersion = skin->version();
    skin->backendData = std::make_unique<Upload>();
    ASSERT_TRUE(skin->ReleasePixels());
    Frame();
    ASSERT_TRUE(p->drawingTexture());
    EXPECT_EQ(shown[face], p->drawingTexture());
    EXPECT_EQ(p->drawingTexture()->GetPixels32(), original);
    EXPECT_EQ(skin->backendData, nullptr);
    EXPECT_FALSE(skin->pixelsReleased());  // kept for rubbing back to the skin
}

TEST_F(TexturePainterTest, TakesAFreshCopyWhenTheMaterialIsGivenAnotherTexture) {
    auto* p = Face();
    // This frame lets the painter make and show its own copy, so the texture assigned below counts
    // as a change from outside.
    Frame();
    auto handedOver = Solid(16, 16, Color32{1, 2, 3, 255});  // e.g. the painted face of an earlier visit
    // The `shown` map plays the part of the renderer's material, so writing to it is the same as
    // other code swapping the main texture.
    shown[face] = handedOver;
    MoveTip(4.5f, 4.5f);
    Frame();
    EXPECT_NE(p->drawingTexture(), handedOver);
    EXPECT_EQ(shown[face], p->drawingTexture());
    EXPECT_EQ(At(*p->drawingTexture(), 4, 4), kRed);
    // The handed-over colour away from the dab proves that the new copy was taken from that
    // texture and not from the old skin.
    EXPECT_EQ(At(*p->drawingTexture(), 10, 10), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(CountChanged(*handedOver, Color32{1, 2, 3, 255}), 0);
}

TEST_F(TexturePainterTest, PaintsOnlyWhereTheRayFromTheToolTipHitsItsOwnCollider) {
    struct Case {
        const char* name;
        Vector2 tipTexel;  // texture pixels of the face; outside 0..16 is off the face
        bool blocker, tipHidden, paintingOff;
        int expected;
    };
    // In the second case tip x = -6 becomes world x = -3.5, left of the face's edge at -2, so the
    // ray meets no board.
    const Case cases[] = {
        {"on the face", {8.5f, 8.5f}, false, false, false, 9},
        {"off the face: a miss", {-6.0f, 8.5f}, false, false, false, 0},
        {"another collider in front", {8.5f, 8.5f}, true, false, false, 0},
        {"hidden tool", {8.5f, 8.5f}, false, true, false, 0},
        {"painting off", {8.5f, 8.5f}, false, false, true, 0},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, so each case has to clear the state itself. `shown` is keyed
        // by raw pointers, and a stale key could match a new object at the same address.
        World::Reset();
        boards.clear();
        shown.clear();
        auto* p = Face();
        if (c.blocker) AddBoard("Hair", {-1, -1, 2, 2}, -0.5f);
        if (c.tipHidden) tip->SetActive(false);
        p->paintingEnabled = !c.paintingOff;
        MoveTip(c.tipTexel.x, c.tipTexel.y);
        Frame();
        // A second frame on the same spot covers the same texels, so the count has to stay at 9.
        Frame();
        // The drawing copy is expected in every case, even when nothing is hit or painting is off.
        ASSERT_TRUE(p->drawingTexture()) << c.name;
        EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), c.expected) << c.name;
        EXPECT_EQ(p->strokeInProgress(), c.expected > 0) << c.name;
    }
}

TEST_F(TexturePainterTest, PaintsUnderTheHeldPointerWhenTheRaySourceIsOff) {
    auto* p = Face();
    p->useRaySource = false;
    p->connectStrokes = true;
    // The standard camera maps the screen centre to world (0, 0), the corner
    // of texel (8, 8); half a texel further is that texel's centre.
    const float pixelsPerTexel = 102.4f * kFaceRect.width / texSize;
    // Here a texel is 25.6 pixels wide, so half a texel adds 12.8 and the press lands at screen
    // (300.8, 524.8), which is world (0.125, 0.125).
    const Vector2 centre = Vector2{288, 512} + Vector2{0.5f, 0.5f} * pixelsPerTexel;
    Frame();
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 0) << "not pressed";

    Input::PointerDown(centre);
    Frame();
    EXPECT_EQ(At(*p->drawingTexture(), 8, 8), kRed);
    Input::PointerUp(centre);
    Frame();
    const int afterFirst = CountChanged(*p->drawingTexture(), kSkin);
    EXPECT_EQ(afterFirst, 9);

    // Six texels to the left is texel 2. The pointer is up, so moving it must leave no paint.
    Input::PointerMove(centre + Vector2{-6 * pixelsPerTexel, 0});
    Frame();
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), afterFirst) << "released: nothing";

    // A new press does not join the previous stroke.
    Input::PointerDown(centre + Vector2{-6 * pixelsPerTexel, 0});
    Frame();
    // The dabs cover texels 1 to 3 and 7 to 9. Texels 4 to 6 would be filled if the release had
    // not ended the first stroke, because connectStrokes is on.
    EXPECT_EQ(Row(*p->drawingTexture(), 8), ".###...###......");
}

TEST_F(TexturePainterTest, ConnectStrokesJoinsAFastStrokeWithoutGaps) {
    for (bool connect : {false, true}) {
        World::Reset();
        boards.clear();
        shown.clear();
        auto* p = Face(256);
        p->connectStrokes = connect;
        MoveTip(20.5f, 100.5f);
        Frame();
        MoveTip(230.5f, 100.5f);  // 210 texture pixels in one frame
        Frame();
        const Texture2D& t = *p->drawingTexture();
        int painted = 0;
        for (int x = 0; x < 256; ++x) painted += At(t, x, 100) == kRed;
        // The dabs sit on texels 20 and 230 and the brush adds one texel at each end, so a joined
        // stroke covers 19 to 231, which is 213 texels. Unjoined, two dabs of 3 give 6.
        if (connect) {
            for (int x = 19; x <= 231; ++x) EXPECT_EQ(At(t, x, 100), kRed) << "gap at " << x;
            EXPECT_EQ(painted, 213);
        } else {
            EXPECT_EQ(painted, 6) << "two dabs";
        }
    }
}

TEST_F(TexturePainterTest, ConnectedStrokeIsNotBridgedAcrossATextureSeam) {
    // The right half of the face is mapped mirrored: world x = 0 meets u = 0.5
    // on the left and u = 1 on the right.
    auto* p = Face(256);
    p->connectStrokes = true;
    // This replaces the fixture's board raycast for the rest of the test; TearDown puts the
    // defaults back. The distance is -o.z because the face lies at z = 0.
    PaintScene::SetRaycast([this](Vector3 o, int) -> std::optional<PaintRayHit> {
        if (!kFaceRect.Contains({o.x, o.y})) return std::nullopt;
        float u = o.x < 0 ? (o.x + 2) / 4 : 1 - o.x / 4;
        return PaintRayHit{face, {u, (o.y + 2) / 4}, -o.z};
    });
    tip->transform()->localPosition = {-1.5f, 0.02f, -1};  // u = 0.125
    Frame();
    tip->transform()->localPosition = {1.5f, 0.02f, -1};   // u = 0.625
    Frame();
    const Texture2D& t = *p->drawingTexture();
    // The height 0.02 gives v = 2.02 / 4 = 0.505, and 0.505 * 256 = 129.28 falls in row 129.
    const int row = 129;
    // The dabs are at texels 32 and 160. Followed across the face, the path rises from 32 to 128,
    // jumps at world x = 0 to the right edge of the texture and comes back down to 160. Texels 131
    // to 157 are therefore never under the tool, though a straight line on the texture would cross
    // them.
    for (int x : {40, 80, 120, 127}) EXPECT_EQ(At(t, x, row), kRed) << "left half of the path, " << x;
    for (int x : {162, 200, 250}) EXPECT_EQ(At(t, x, row), kRed) << "right half of the path, " << x;
    for (int x = 131; x <= 157; ++x) EXPECT_EQ(At(t, x, row), kSkin) << "bridged the seam at " << x;
}

TEST_F(TexturePainterTest, PaintAtJoinsStrokesOnTheTextureAndHonoursPaintingEnabled) {
    auto* p = Face();
    // This frame also dabs at the tip's starting place, but only in rows 0 and 1, clear of rows 4
    // and 12 checked below.
    Frame();
    p->connectStrokes = true;
    // PaintAt takes a position in 0..1 over the texture instead of casting a ray. Dabs at texels 1
    // and 14, joined and one texel wider at each end, fill columns 0 to 15.
    EXPECT_TRUE(p->PaintAt({1.5f / 16, 4.5f / 16}));
    EXPECT_TRUE(p->PaintAt({14.5f / 16, 4.5f / 16}));
    EXPECT_EQ(Row(*p->drawingTexture(), 4), "################");
    p->EndStroke();
    p->paintingEnabled = false;
    EXPECT_FALSE(p->PaintAt({8.5f / 16, 12.5f / 16}));
    EXPECT_EQ(Row(*p->drawingTexture(), 12), "................");
}

TEST_F(TexturePainterTest, AppliesOnlyTheTouchedRectangle) {
    auto* p = Face();
    Frame();
    // Taking the pending upload area empties it, so the area read below belongs to the next
    // frame's dab alone.
    p->drawingTexture()->TakeUploadArea();
    MoveTip(8.5f, 5.5f);
    Frame();
    // A brush of 3 centred on texel (8, 5) covers columns 7 to 9 and rows 4 to 6.
    EXPECT_EQ(p->lastPaintedArea(), (RectInt{7, 4, 3, 3}));
    EXPECT_EQ(p->drawingTexture()->uploadArea(), (RectInt{7, 4, 3, 3}));
}

TEST_F(TexturePainterTest, ConfinedBrushPaintsOnlyTheMaskRegion) {
    auto* p = Face();
    auto mask = Solid(16, 16, Color32{0, 0, 0, 255});
    // Opaque mask texels are closed to the brush and fully transparent ones are open; the colour
    // is black in both, so alpha makes the difference.
    for (int x = 0; x < 16; ++x) mask->SetPixel(x, 8, Color(0, 0, 0, 0));  // one row
    p->SetDrawingMask(mask);
    p->brush.width = p->brush.height = 9;
    p->brush.confinedToMask = true;
    MoveTip(8.5f, 8.5f);
    Frame();
    const Texture2D& t = *p->drawingTexture();
    // A brush of 9 around texel 8 covers columns 4 to 12. The mask cuts its 81 texels down to the
    // 9 in row 8.
    EXPECT_EQ(Row(t, 8), "....#########...");
    EXPECT_EQ(CountChanged(t, kSkin), 9);
}

TEST_F(TexturePainterTest, RemoverPatternRestoresSkinOverDarkMakeUp) {
    // Black make-up painted with "may not draw on black" can still be
    // rubbed away: black is judged on the original picture, not the paint.
    auto* p = Face();
    p->brush.color = Color(0, 0, 0, 1);
    MoveTip(8.5f, 8.5f);
    Frame();
    // Without proof that black paint landed, the final count of 0 would also pass if nothing had
    // ever been painted.
    ASSERT_EQ(At(*p->drawingTexture(), 8, 8), (Color32{0, 0, 0, 255}));
    PaintBrush remover;
    remover.width = remover.height = 5;
    // The pattern supplies the colour in place of a fixed one. The skin is a single colour, so a
    // rubbed texel equals kSkin again.
    remover.pattern = skin;
    p->SetBrush(remover);
    Frame();
    EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), 0);
}

TEST_F(TexturePainterTest, LockAreaKeepsAStrokeInTheRegionItStartedIn) {
    // Mask islands x 0..5 and 10..15, divided by a closed band.
    for (bool locked : {true, false}) {
        World::Reset();
        boards.clear();
        shown.clear();
        auto* p = Face();
        auto mask = Solid(16, 16, Color32{0, 0, 0, 255});
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (x < 6 || x > 9) mask->SetPixel(x, y, Color(0, 0, 0, 0));
        p->SetDrawingMask(mask);
        p->brush.confinedToMask = true;
        p->connectStrokes = true;
        // The lock mask is created in both runs, so that the lock switch is the one thing that
        // differs between them.
        p->CreateAreaLockMask(16, 16);
        if (locked) p->EnableLockArea();
        // The tip moves one texel per frame from column 2 to 13, crossing the closed columns 6 to
        // 9. The steps are exact in float, so 13.5 is reached.
        for (float x = 2.5f; x <= 13.5f; x += 1.0f) {
            MoveTip(x, 8.5f);
            Frame();
        }
        // The brush reaches columns 1 to 14. Unlocked, the mask removes 6 to 9 and both islands
        // are painted; locked, the stroke keeps to the left island where it began.
        EXPECT_EQ(Row(*p->drawingTexture(), 8), locked ? ".#####.........." : ".#####....#####.");

        // Lifting the tool off the face ends the stroke; the next one locks anew.
        MoveTip(-8, 8.5f);
        Frame();
        MoveTip(12.5f, 3.5f);
        Frame();
        // The new stroke starts on the right island. Had the lock from the first stroke survived,
        // this row would stay empty.
        EXPECT_EQ(Row(*p->drawingTexture(), 3), "...........###..");
    }
}

TEST_F(TexturePainterTest, MaskLayerOnlyLetsRaysPassOtherLayers) {
    struct Case {
        const char* name;
        bool restrict;
        int maskLayer;
        int expected;
    };
    // The face is on layer 8 and the hair on layer 2 covers all of it. A maskLayer of -1 stands
    // for the painter's own layer; with 3 the ray may meet neither board and misses.
    const Case cases[] = {{"blocked by the hair in front", false, -1, 0},
                          {"restricted to its own layer", true, -1, 9},
                          {"restricted to layer 8 explicitly", true, 8, 9},
                          {"its object is not on the mask layer", true, 3, 0}};
    for (const Case& c : cases) {
        World::Reset();
        boards.clear();
        shown.clear();
        auto* p = Face(16, 8);
        AddBoard("Hair", kFaceRect, -0.5f, 2);
        p->maskLayer = c.maskLayer;
        if (c.restrict) p->RestrictToMaskLayer();
        MoveTip(8.5f, 8.5f);
        Frame();
        EXPECT_EQ(CountChanged(*p->drawingTexture(), kSkin), c.expected) << c.name;
    }
}

TEST_F(TexturePainterTest, FaceSetUpThroughTheOperationList) {
    // The turntable's face painting: surface, size, soft blue vector brush,
    // drawing on; then mask, a 256 x 256 lock mask, lock area, mask layer.
    auto* p = Face(64);
    p->paintingEnabled = false;
    auto surface = Solid(64, 64, Color32{255, 255, 255, 255});
    p->SetDrawingTexture(surface);
    p->SetBrushSize(40);
    // This call also sets the brush size, so its 32 x 32 replaces the 40 set just before.
    p->SetVectorBrush(BrushShape::Circle, 32, 32, Color(0, 0, 1, 1), nullptr, false, false, true, true);
    p->EnableDrawing();
    auto mask = Solid(64, 64, Color32{0, 0, 0, 0});
    p->SetDrawingMask(mask);
    // The lock mask need not have the texture's size: here it is 256 texels wide over a texture of
    // 64.
    p->CreateAreaLockMask(256, 256);
    p->EnableLockArea();
    p->RestrictToMaskLayer();
    EXPECT_EQ(p->brush.width, 32);
    EXPECT_TRUE(p->brush.confinedToMask && p->brush.useBrushAlpha && !p->brush.canDrawOnBlack);
    MoveTip(32, 32);
    Frame();
    const Texture2D& t = *p->drawingTexture();
    EXPECT_EQ(At(t, 31, 31), (Color32{0, 0, 255, 255})) << "full blue inside half the radius";
    // Texel (45, 31) has its centre about 13.5 texels from the dab's centre at (32, 32), within
    // the radius of 16. Blue over white lowers red from 255, so a value strictly between shows
    // partial cover.
    Color32 rim = At(t, 32 + 13, 31);  // 0.84 of the radius: about a third covered
    EXPECT_GT(rim.r, 0);
    EXPECT_LT(rim.r, 255);
    EXPECT_EQ(At(t, 32 + 17, 31), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(*surface, 31, 31), (Color32{255, 255, 255, 255}));
}

TEST_F(TexturePainterTest, RegistersWithItsSceneFieldsAndMethods) {
    RegisterPaintTypes();
    // The types must be registered before one can be created by name. The unique_ptr owns the
    // component and p merely borrows it.
    std::unique_ptr<Component> c = Registry::Create("TexturePainter");
    auto* p = dynamic_cast<TexturePainter*>(c.get());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(JsonRecords::FromJsonText(
        R"({"paintingEnabled": true, "connectStrokes": true, "useRaySource": true, "useLockArea": true,
            "areaLockWidth": 128, "areaLockHeight": 64, "useMaskLayerOnly": true, "maskLayer": 8,
            "blackThreshold": 12,
            "brush": {"shape": "Circle", "width": 20, "height": 12, "color": {"r": 0, "g": 0, "b": 1, "a": 0.5},
                      "additiveColors": true, "canDrawOnBlack": true, "confinedToMask": true, "useBrushAlpha": true}})",
        *p));
    EXPECT_TRUE(p->paintingEnabled && p->connectStrokes && p->useRaySource && p->useLockArea && p->useMaskLayerOnly);
    // The lock mask's size is read back from the mask itself, so the loaded width and height must
    // have reached it.
    EXPECT_EQ(p->areaLock().width(), 128);
    EXPECT_EQ(p->areaLock().height(), 64);
    EXPECT_EQ(p->maskLayer, 8);
    EXPECT_EQ(p->blackThreshold, 12);
    EXPECT_EQ(p->brush.width, 20);
    EXPECT_EQ(p->brush.height, 12);
    EXPECT_EQ(p->brush.color, Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(p->brush.additiveColors && p->brush.canDrawOnBlack && p->brush.confinedToMask && p->brush.useBrushAlpha);

    EXPECT_TRUE(Registry::Call(p, "DisableDrawing", {}));
    EXPECT_FALSE(p->paintingEnabled);
    // One number sets both sides of the brush, replacing the loaded 20 x 12.
    EXPECT_TRUE(Registry::Call(p, "SetBrushSize", MethodArgument{40}));
    EXPECT_EQ(p->brush.width, 40);
    EXPECT_EQ(p->brush.height, 40);
}

}  // namespace
