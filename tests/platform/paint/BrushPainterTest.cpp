// The pixel work of one painting step, on tiny textures with exact bytes.
#include <gtest/gtest.h>

#include <string>

#include "PaintFixture.h"
#include "platform/paint/AreaLock.h"
#include "platform/paint/BrushPainter.h"

using namespace platform;
using painttest::At;
using painttest::CountChanged;
using painttest::Picture;
using painttest::Solid;

namespace {

// The usual background and the default brush colour, as bytes; tests compare against them to tell
// untouched texels from painted ones.
const Color32 kWhite{255, 255, 255, 255};
const Color32 kRed{255, 0, 0, 255};

// Makes a brush that ignores black outlines, so a test needs no baseline picture unless it turns
// canDrawOnBlack off. The default colour is opaque red, which lands as kRed.
PaintBrush Hard(int w, int h, Color c = Color(1, 0, 0, 1)) {
    PaintBrush b;
    b.width = w, b.height = h, b.color = c;
    b.canDrawOnBlack = true;
    return b;
}

// A sweep whose two ends coincide, so it stamps the brush once. The result is the rectangle of
// written texels, empty if nothing was painted.
RectInt Dab(Texture2D& t, const PaintBrush& b, Vector2 at, const PaintContext& ctx = {}) {
    return BrushPainter::Sweep(t, b, at, at, ctx);
}

// A brush size and position with the expected result drawn as text: '#' for a changed texel, '.'
// for an untouched one. Texture rows count from the bottom, so the last line of the picture is y =
// 0.
struct FootprintCase {
    const char* name;
    int w, h;
    Vector2 at;
    const char* picture;  // top row first
};

class FootprintTest : public ::testing::TestWithParam<FootprintCase> {};

// A texel is painted when (dx / (w/2))² + (dy / (h/2))² is at most 1, measured to its centre. For
// 5 x 3 the texel at (1, 1) gives 0.16 + 0.44 = 0.60 and is in, while (2, 1) gives 0.64 + 0.44 =
// 1.08 and is out. Position 3.5 is the centre of texel 3, whereas 3.0 is the corner between texels
// 2 and 3.
TEST_P(FootprintTest, HardBrushCoversTheTexelsWhoseCentresLieInTheEllipse) {
    const FootprintCase& c = GetParam();
    auto t = Solid(7, 7, kWhite);
    Dab(*t, Hard(c.w, c.h), c.at);
    EXPECT_EQ(Picture(*t, kWhite), c.picture) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Brushes, FootprintTest,
    ::testing::Values(
        FootprintCase{"one texel", 1, 1, {3.5f, 3.5f},
                      ".......\n.......\n.......\n...#...\n.......\n.......\n.......\n"},
        FootprintCase{"3 x 3 is a full block", 3, 3, {3.5f, 3.5f},
                      ".......\n.......\n..###..\n..###..\n..###..\n.......\n.......\n"},
        FootprintCase{"5 x 3 ellipse", 5, 3, {3.5f, 3.5f},
                      ".......\n.......\n..###..\n.#####.\n..###..\n.......\n.......\n"},
        FootprintCase{"4 x 4 on a texel corner loses its corners", 4, 4, {3.0f, 3.0f},
                      ".......\n.......\n..##...\n.####..\n.####..\n..##...\n.......\n"},
        FootprintCase{"clipped at the texture's corner", 5, 5, {0.5f, 0.5f},
                      ".......\n.......\n.......\n.......\n##.....\n###....\n###....\n"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "5 x 3 ellipse" becomes
        // "5_x_3_ellipse". The cast matters because isalnum is undefined for negative char values.
        std::string n = info.param.name;
        for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

// The rectangle is x, y, width, height. A 3 x 3 brush in texel (5, 9) writes columns 4..6 and rows
// 8..10. The 5 x 5 brush in texel (0, 0) would reach from -2 to 2 but is cut to 0..2, and one
// wholly outside gives an empty rectangle.
TEST(BrushPainter, ReturnsExactlyTheWrittenRectangle) {
    auto t = Solid(16, 16, kWhite);
    EXPECT_EQ(Dab(*t, Hard(3, 3), {5.5f, 9.5f}), (RectInt{4, 8, 3, 3}));
    EXPECT_EQ(Dab(*t, Hard(5, 5), {0.5f, 0.5f}), (RectInt{0, 0, 3, 3}));
    EXPECT_TRUE(Dab(*t, Hard(3, 3), {-10.0f, -10.0f}).empty());
}

// Soft brush, alpha 0.2 (51), red 200 over red 100 on a 5 x 5 brush centred on
// texel (3, 3): coverage = 0.2 x edge, edge full to half the radius, then linear.
TEST(BrushPainter, SoftBrushBlendsByEdgeAndAlphaToExactBytes) {
    // Offsets are in texels from the brush centre. The cases include mixed signs, so a falloff
    // that differed between sides would show.
    struct Case {
        int dx, dy;
        uint8_t red;
    };
    // edge(0.4) = 1 -> 120; edge(0.8) = 0.4 -> 108; edge(0.566) = 0.869 -> 117;
    // edge(0.894) = 0.211 -> 104; (2, 2) lies outside the ellipse.
    const Case cases[] = {{0, 0, 120}, {1, 0, 120}, {0, -1, 120}, {2, 0, 108}, {0, 2, 108},
                          {1, 1, 117}, {-1, 1, 117}, {2, 1, 104}, {-1, -2, 104}, {2, 2, 100}};
    // Green and blue are 100 in both texture and brush, so blending cannot move them, and red
    // alone shows the coverage.
    auto t = Solid(7, 7, Color32{100, 100, 100, 255});
    PaintBrush b = Hard(5, 5, Color32{200, 100, 100, 51}.ToColor());
    b.useBrushAlpha = true;
    Dab(*t, b, {3.5f, 3.5f});
    for (const Case& c : cases) {
        Color32 p = At(*t, 3 + c.dx, 3 + c.dy);
        EXPECT_EQ(p.r, c.red) << c.dx << "," << c.dy;
        EXPECT_EQ(p.g, 100);
        EXPECT_EQ(p.a, 255);
    }
}

// Colour and alpha follow different rules. At coverage 0.2 red moves from 0 towards 250 and
// reaches 50, while alpha gains a fifth of what it lacks to 255. A 1 x 1 brush centred on its
// texel has full edge, so the coverage is the brush alpha alone.
TEST(BrushPainter, SoftBrushRaisesAlphaAsOver) {
    auto t = Solid(3, 3, Color32{0, 0, 0, 55});
    PaintBrush b = Hard(1, 1, Color32{250, 0, 0, 51}.ToColor());
    b.useBrushAlpha = true;
    Dab(*t, b, {1.5f, 1.5f});
    EXPECT_EQ(At(*t, 1, 1), (Color32{50, 0, 0, 95}));  // 55 + 200 x 0.2
}

TEST(BrushPainter, AdditiveColoursAddAndClamp) {
    struct Case {
        const char* name;
        bool soft;
        Color32 brush;
        Color32 expected;
    };
    // Hard: 100 + 51 = 151, 200 + 102 = 302 clamps to 255, 30 + 153 = 183. Soft adds a fifth of
    // each: 10.2, 20.4 and 30.6, which round to 110, 220 and 61. Alpha is already full and stays
    // there.
    const Case cases[] = {
        {"hard adds the full colour", false, {51, 102, 153, 255}, {151, 255, 183, 255}},
        {"soft adds colour x alpha", true, {51, 102, 153, 51}, {110, 220, 61, 255}},
    };
    for (const Case& c : cases) {
        auto t = Solid(3, 3, Color32{100, 200, 30, 255});
        PaintBrush b = Hard(1, 1, c.brush.ToColor());
        b.additiveColors = true;
        b.useBrushAlpha = c.soft;
        Dab(*t, b, {1.5f, 1.5f});
        EXPECT_EQ(At(*t, 1, 1), c.expected) << c.name;
        EXPECT_EQ(At(*t, 0, 1), (Color32{100, 200, 30, 255})) << c.name;
    }
}

TEST(BrushPainter, ConfinedBrushWritesOnlyTheMasksTransparentTexels) {
    auto t = Solid(6, 6, kWhite);
    // Region: the left half and one texel on the right (alpha exactly 0);
    // alpha 1 of 255 is not part of it.
    auto mask = Solid(6, 6, Color32{0, 0, 0, 255});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 3; ++x) mask->SetPixel(x, y, Color(1, 1, 1, 0));
    mask->SetPixel(5, 5, Color(0, 0, 0, 0));
    mask->SetPixel(4, 4, Color32{0, 0, 0, 1}.ToColor());
    TexelView view;
    // The view is synced after the mask's last edit, so it shows the finished region.
    view.Sync(mask);
    PaintContext ctx;
    ctx.mask = &view;
    // Radius 10 from the middle covers the whole 6 x 6 texture, so the mask alone decides what is
    // painted.
    PaintBrush b = Hard(20, 20);
    b.confinedToMask = true;
    Dab(*t, b, {3, 3}, ctx);
    // The lone '#' at the top right is texel (5, 5). Texel (4, 4), with alpha 1, stays white: only
    // alpha 0 opens a texel.
    EXPECT_EQ(Picture(*t, kWhite), "###..#\n###...\n###...\n###...\n###...\n###...\n");

    auto unconfined = Solid(6, 6, kWhite);
    // The context still carries the mask, but an unconfined brush ignores it and paints 6 x 6 = 36
    // texels.
    b.confinedToMask = false;
    Dab(*unconfined, b, {3, 3}, ctx);
    EXPECT_EQ(CountChanged(*unconfined, kWhite), 36);

    auto noMask = Solid(6, 6, kWhite);
    b.confinedToMask = true;
    EXPECT_TRUE(Dab(*noMask, b, {3, 3}).empty()) << "confined without a mask has no region";
}

TEST(BrushPainter, PatternBrushCopiesThePatternTexelAtTheSameCoordinate) {
    auto pattern = std::make_shared<Texture2D>(8, 8);
    // The colours encode the coordinates, so a texel copied from the wrong place shows at once.
    // The largest value, 7 x 30 = 210, still fits a byte, and with blue at 7 no pattern texel can
    // be mistaken for the white background.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pattern->SetPixel(x, y, Color32{uint8_t(x * 30), uint8_t(y * 30), 7, 200}.ToColor());
    TexelView view;
    view.Sync(pattern);
    PaintContext ctx;
    ctx.pattern = &view;
    // The green brush colour must not appear: with a pattern, the pattern's texel replaces it,
    // alpha 200 included.
    PaintBrush b = Hard(5, 5, Color(0, 1, 0, 1));
    b.pattern = pattern;

    auto t = Solid(8, 8, kWhite);
    Dab(*t, b, {4.5f, 3.5f}, ctx);
    int painted = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            if (At(*t, x, y) == kWhite) continue;
            ++painted;
            EXPECT_EQ(At(*t, x, y), At(*pattern, x, y)) << x << "," << y;
        }
    // The 5 x 5 block less its four corners: (2, 2) gives 0.64 + 0.64 = 1.28 and falls outside.
    EXPECT_EQ(painted, 21);

    // A pattern of another size is read at the same texture coordinate.
    auto half = std::make_shared<Texture2D>(4, 4);
    half->Fill(Color(0, 0, 1, 1));
    half->SetPixel(2, 1, Color(1, 1, 0, 1));  // covers texels (4..5, 2..3) of the 8 x 8 picture
    // The context points at the view, so syncing it to the new texture is enough there; the
    // brush's own pattern is changed along with it to keep the two in step.
    view.Sync(half);
    b.pattern = half;
    auto t2 = Solid(8, 8, kWhite);
    Dab(*t2, b, {4.5f, 3.5f}, ctx);
    // Texel (5, 2) has its centre at 5.5 / 8 and 2.5 / 8 of the picture, which in a 4 x 4 pattern
    // is 2.75 and 1.25, so texel (2, 1), the yellow one. Texel (3, 3) maps to (1, 1), which is
    // blue.
    EXPECT_EQ(At(*t2, 5, 2), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(At(*t2, 3, 3), (Color32{0, 0, 255, 255}));
}

TEST(BrushPainter, BlackOfTheOriginalPictureIsKeptUnlessTheBrushMayDrawOnBlack) {
    // The original has a black outline in column 3; the painted copy has
    // since got a black dab at (1, 1) (dark make-up), which stays paintable.
    auto original = Solid(7, 3, kWhite);
    for (int y = 0; y < 3; ++y) original->SetPixel(3, y, Color(0, 0, 0, 1));
    auto copy = std::make_shared<Texture2D>(*original);
    copy->SetPixel(1, 1, Color(0, 0, 0, 1));
    // Black is looked up in this view of the untouched original, never in the texture being
    // painted. Reading the target instead would make dark paint impossible to cover.
    TexelView baseline;
    baseline.Sync(original);
    PaintContext ctx;
    ctx.baseline = &baseline;

    PaintBrush b = Hard(1, 1);
    b.canDrawOnBlack = false;
    // Runs along row 1 from the first texel centre to the last, so it crosses both the painted
    // black dab and the outline.
    auto sweep = [&](Texture2D& t) { BrushPainter::Sweep(t, b, {0.5f, 1.5f}, {6.5f, 1.5f}, ctx); };
    sweep(*copy);
    for (int x = 0; x < 7; ++x) EXPECT_EQ(At(*copy, x, 1), x == 3 ? (Color32{0, 0, 0, 255}) : kRed) << x;

    b.canDrawOnBlack = true;
    sweep(*copy);
    EXPECT_EQ(At(*copy, 3, 1), kRed);

    // A threshold widens "black" to dark greys.
    auto grey = Solid(3, 3, Color32{20, 20, 20, 255});
    baseline.Sync(grey);
    auto target = Solid(3, 3, Color32{20, 20, 20, 255});
    b.canDrawOnBlack = false;
    ctx.blackThreshold = 19;
    Dab(*target, b, {1.5f, 1.5f}, ctx);
    EXPECT_EQ(At(*target, 1, 1), kRed);
    // The limit is inclusive: grey 20 is paintable at threshold 19 but counts as black at 20, so
    // nothing is written and the rectangle is empty.
    ctx.blackThreshold = 20;
    auto target2 = Solid(3, 3, Color32{20, 20, 20, 255});
    EXPECT_TRUE(Dab(*target2, b, {1.5f, 1.5f}, ctx).empty());
}

// The sweep paints what a dense row of dabs along the segment paints: no gaps.
TEST(BrushPainter, SweepCoversEveryDabAlongTheSegment) {
    struct Case {
        int w, h;
        Vector2 from, to;
    };
    const Case cases[] = {{3, 3, {2.2f, 3.1f}, {60.7f, 41.3f}},
                          {10, 4, {50.0f, 5.0f}, {8.0f, 58.0f}},
                          {1, 1, {0.5f, 30.5f}, {63.5f, 30.5f}},
                          {6, 6, {20.0f, 60.0f}, {20.3f, 2.0f}}};
    for (const Case& c : cases) {
        auto swept = Solid(64, 64, kWhite);
        auto dabs = Solid(64, 64, kWhite);
        PaintBrush b = Hard(c.w, c.h);
        BrushPainter::Sweep(*swept, b, c.from, c.to, {});
        // The longest of these segments is about 70 texels, so 4000 steps put the dabs less than
        // 0.02 texel apart, dense enough to stand for a continuous stroke.
        for (int i = 0; i <= 4000; ++i) {
            Vector2 p = Vector2::Lerp(c.from, c.to, i / 4000.0f);
            Dab(*dabs, b, p);
        }
        int extra = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // The two differences are judged unequally. A texel only the dabs reached is a gap
                // and fails at once; one only the sweep reached may be a centre on the very edge
                // that falls between two dabs, so up to two are accepted.
                bool s = At(*swept, x, y) == kRed, d = At(*dabs, x, y) == kRed;
                EXPECT_FALSE(d && !s) << "gap at " << x << "," << y;
                extra += s && !d;
            }
        EXPECT_LE(extra, 2) << "the sweep reaches only the brush's own width beyond the dabs";
        // Guards against an empty pass: two blank textures would also agree.
        EXPECT_GT(CountChanged(*dabs, kWhite), 50);
    }
}

TEST(BrushPainter, SoftSweepGivesEachTexelItsBestCoverageOnce) {
    // A slow row of overlapping soft dabs would darken where they overlap;
    // one sweep writes each texel once.
    auto t = Solid(40, 9, Color32{0, 0, 0, 255});
    PaintBrush b = Hard(5, 5, Color32{255, 255, 255, 51}.ToColor());
    b.useBrushAlpha = true;
    // Adding makes a repeated write visible: white at alpha 51 puts 51 on black once, but a texel
    // written twice would read 102.
    b.additiveColors = true;
    BrushPainter::Sweep(*t, b, {5.5f, 4.5f}, {34.5f, 4.5f}, {});
    // Row 4 has its centres on the stroke's axis, and columns 5..34 lie between its two ends, so
    // the edge factor is full at these texels.
    for (int x = 5; x <= 34; ++x) EXPECT_EQ(At(*t, x, 4).r, 51) << x;
}

TEST(AreaLock, LocksToTheConnectedRegionOfTheStart) {
    // Two open islands (x 0..3 and 8..11) divided by a closed band 4 texels wide.
    auto mask = Solid(12, 4, Color32{0, 0, 0, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x)
            if (x < 4 || x > 7) mask->SetPixel(x, y, Color(0, 0, 0, 0));
    TexelView view;
    view.Sync(mask);
    PaintContext ctx;
    ctx.mask = &view;
    PaintBrush b = Hard(3, 3);
    // The lock takes its open cells from the brush and its mask; confining the brush makes the
    // closed band count.
    b.confinedToMask = true;

    AreaLock lock;
    // A new size needs a new BuildOpenCells before the next LockAt, and the tests keep that order
    // for the three grids.
    lock.SetSize(6, 2);  // cells of 2 x 2 texels
    lock.BuildOpenCells(b, ctx, 12, 4);
    ASSERT_TRUE(lock.LockAt(1, 1, 12, 4));
    // Columns 0..3 make two cells across and the height makes two, so the region has 4. Texel (3,
    // 3) falls in cell (1, 1), inside it; texel (8, 1) falls in cell (4, 0), beyond the closed
    // cells 2 and 3.
    EXPECT_EQ(lock.regionCellCount(), 4);
    EXPECT_TRUE(lock.Allows(3, 3, 12, 4));
    EXPECT_FALSE(lock.Allows(8, 1, 12, 4));

    // Cells of 3 texels straddle the band's edges (texels 3 and 8 are open):
    // a coarse grid lets the islands touch.
    lock.SetSize(4, 2);
    // The columns are now 0..2, 3..5, 6..8 and 9..11. The two middle cells each hold one open
    // column, 3 and 8, which is enough to open them and join the islands.
    lock.BuildOpenCells(b, ctx, 12, 4);
    ASSERT_TRUE(lock.LockAt(1, 1, 12, 4));
    EXPECT_TRUE(lock.Allows(8, 1, 12, 4));

    // At the texture's own size the lock is exact.
    lock.SetSize(12, 4);
    lock.BuildOpenCells(b, ctx, 12, 4);
    ASSERT_TRUE(lock.LockAt(9, 0, 12, 4));
    // With one cell per texel the right island is 4 x 4 = 16 cells.
    EXPECT_EQ(lock.regionCellCount(), 16);
    // Texel (5, 2) lies in the band. The failed attempt also drops the lock held from the previous
    // call, so the result must be checked before the lock is relied on.
    EXPECT_FALSE(lock.LockAt(5, 2, 12, 4)) << "a closed start locks nothing";
    EXPECT_FALSE(lock.locked());
}

}  // namespace
