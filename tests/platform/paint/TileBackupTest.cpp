// Keeping texels before a change and putting them back: byte for byte,
// only the tiles reached, the first state of a tile kept, unchanged tiles
// dropped; and the painter telling its journal where it is about to write.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "PaintFixture.h"
#include "platform/paint/BrushPainter.h"
#include "platform/paint/TileBackup.h"
#include "platform/core/World.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// The literal coordinates and counts below fit a tile side of 32: a 70 x 45 picture is then three
// tiles by two, and column 33 belongs to the second tile.
constexpr int kT = TileBackup::kTile;

// A picture of noise (every byte differs from its neighbours), 70 x 45: its
// last column and row of tiles are partial.
std::shared_ptr<Texture2D> Noise(int w = 70, int h = 45, unsigned seed = 1) {
    auto t = std::make_shared<Texture2D>(w, h);
    // A fixed seed makes two calls with the same arguments give the same bytes, so a test can call
    // Noise() again to get the untouched picture back.
    std::mt19937 rng(seed);
    for (size_t i = 0; i < t->byteSize(); ++i) t->bytes()[i] = static_cast<uint8_t>(rng());
    t->Apply();
    return t;
}

// Returns a copy, so the snapshot stays as it was while the texture is painted.
std::vector<uint8_t> Bytes(const Texture2D& t) { return {t.bytes(), t.bytes() + t.byteSize()}; }

void Scribble(Texture2D& t, const RectInt& r, uint8_t value) {
    // Clipping keeps memset inside the pixel buffer: {-20, -20, 25, 25} becomes the five by five
    // texels at the origin instead of starting before the first byte.
    const RectInt in = r.Intersect({0, 0, t.width(), t.height()});
    for (int y = in.y; y < in.yMax(); ++y)
        std::memset(t.bytes() + (static_cast<size_t>(y) * t.width() + in.x) * 4, value, static_cast<size_t>(in.width) * 4);
    t.Apply();
}

struct AreaCase {
    const char* what;
    RectInt area;
    // Tiles expected after a single Save of the area. The area {60, 40, 10, 5} covers columns 60
    // to 69, which lie in tile columns 1 and 2, and rows 40 to 44, all in tile row 1: two tiles.
    size_t tiles;
};

TEST(TileBackupTest, KeepsOnlyTheTilesAnAreaReachesAndPutsThemBackByteForByte) {
    const AreaCase cases[] = {
        {"inside one tile", {3, 4, 10, 10}, 1},
        {"across four tiles", {kT - 2, kT - 2, 4, 4}, 4},
        {"the partial corner tiles", {60, 40, 10, 5}, 2},
        {"partly outside the picture", {-20, -20, 25, 25}, 1},
        {"wholly outside", {100, 100, 5, 5}, 0},
        {"the whole picture", {0, 0, 70, 45}, 6},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = Noise();
        const auto before = Bytes(*t);
        TileBackup backup(t);
        // Save has to come before the write, because it keeps the texels as they are at that
        // moment.
        backup.Save(c.area);
        EXPECT_EQ(backup.tileCount(), c.tiles);
        Scribble(*t, c.area, 0x5A);
        // Restore reports success even for the area wholly outside, where no tile was kept.
        ASSERT_TRUE(backup.Restore());
        EXPECT_EQ(Bytes(*t), before);
    }
}

TEST(TileBackupTest, ATileKeepsItsStateFromBeforeTheFirstSave) {
    auto t = Noise();
    const auto before = Bytes(*t);
    TileBackup backup(t);
    backup.Save({5, 5, 8, 8});
    // Each scribble uses its own value. Had the second Save replaced the kept tile, Restore would
    // bring back these ones instead of the noise.
    Scribble(*t, {5, 5, 8, 8}, 1);
    backup.Save({0, 0, 20, 20});  // the same tile again, changed by now: nothing new kept
    Scribble(*t, {0, 0, 20, 20}, 2);
    backup.Save({40, 5, 4, 4});   // a new tile
    Scribble(*t, {40, 5, 4, 4}, 3);
    EXPECT_EQ(backup.tileCount(), 2u);
    // Both tiles are full ones, at four bytes a texel.
    EXPECT_EQ(backup.bytes(), 2u * kT * kT * 4);
    backup.Restore();
    EXPECT_EQ(Bytes(*t), before);
}

TEST(TileBackupTest, SealingDropsTheTilesLeftAsTheyWere) {
    auto t = Noise();
    TileBackup backup(t);
    backup.Save({0, 0, 70, 45});
    // Saving alone is not a change: the kept tiles still equal the picture.
    EXPECT_FALSE(backup.Changed());
    Scribble(*t, {33, 1, 2, 2}, 9);  // tile (1, 0) only
    EXPECT_TRUE(backup.Changed());
    const auto painted = Bytes(*t);
    ASSERT_TRUE(backup.Seal());
    EXPECT_EQ(backup.tileCount(), 1u);
    backup.Save({0, 0, 70, 45});  // sealed: keeps nothing more
    EXPECT_EQ(backup.tileCount(), 1u);
    // Sealing stops further saving but not restoring; the one tile left is enough to undo the
    // scribble.
    backup.Restore();
    EXPECT_EQ(Bytes(*t), Bytes(*Noise()));
    EXPECT_NE(Bytes(*t), painted);

    // Painted and painted back: nothing to keep.
    auto u = Noise();
    const auto original = Bytes(*u);
    TileBackup undone(u);
    undone.Save({0, 0, 10, 10});
    Scribble(*u, {0, 0, 10, 10}, 7);
    // The original bytes go back after the scribble was applied, so Changed must go by the
    // content, not by whether anything was written since the Save.
    std::memcpy(u->bytes(), original.data(), original.size());
    EXPECT_FALSE(undone.Changed());
    EXPECT_FALSE(undone.Seal());
    EXPECT_EQ(undone.bytes(), 0u);
}

TEST(TileBackupTest, APictureThatChangedSizeIsLeftAlone) {
    auto t = Noise();
    TileBackup backup(t);
    backup.Save({0, 0, 8, 8});
    // The kept tile came from a 70 x 45 picture. Restore must refuse, and must not bring the old
    // size back.
    t->Reinitialize(16, 16);
    EXPECT_FALSE(backup.Restore());
    EXPECT_EQ(t->width(), 16);
}

// Every texel a sweep writes lies inside the rectangle the painter gives
// its journal first, whatever the brush and however long the segment.
class Recorder : public PaintJournal {
public:
    // Keeps every rectangle in call order but only the texture of the latest call.
    void BeforePaint(const std::shared_ptr<Texture2D>& texture, const RectInt& area) override {
        calls.push_back(area);
        this->texture = texture;
    }
    std::vector<RectInt> calls;
    std::shared_ptr<Texture2D> texture;
};

// The soft flag goes to the brush's useBrushAlpha and connect to the painter's connectStrokes.
// Points may lie outside 0 to 1, as the stroke ending at 1.2 does.
struct BrushCase {
    const char* what;
    int size;
    bool soft, connect;
    Vector2 from, to;  // texture coordinates
};

class PainterJournalTest : public testsupport::WorldTest {};

TEST_F(PainterJournalTest, ThePainterTellsItsJournalAnAreaHoldingEveryTexelItWrites) {
    const BrushCase cases[] = {
        {"a hard dab", 10, false, false, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"a soft dab between texels", 7, true, false, {0.3037f, 0.6012f}, {0.3037f, 0.6012f}},
        {"a joined diagonal stroke", 10, false, true, {0.1f, 0.1f}, {0.9f, 0.85f}},
        {"a soft stroke over the edge", 20, true, true, {0.97f, 0.5f}, {1.2f, 0.1f}},
        {"an odd brush at the corner", 3, false, false, {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const BrushCase& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        auto* go = GameObject::Create("Face");
        auto* painter = go->AddComponent<TexturePainter>();
        painter->SetDrawingTexture(painttest::Solid(128, 128, {200, 180, 150, 255}));
        painter->brush.width = painter->brush.height = c.size;
        painter->brush.color = Color(0.9f, 0.1f, 0.2f, 0.6f);
        painter->brush.useBrushAlpha = c.soft;
        painter->connectStrokes = c.connect;
        painter->paintingEnabled = true;
        auto recorder = std::make_shared<Recorder>();
        // Attached before the first PaintAt, so no write can go unreported.
        painter->journal = recorder;
        const auto before = Bytes(*painter->drawingTexture());
        // A dab has the same point twice; a stroke gets its start here and its end from the next
        // call.
        painter->PaintAt(c.from);
        painter->PaintAt(c.to);
        ASSERT_FALSE(recorder->calls.empty());
        EXPECT_EQ(recorder->texture, painter->drawingTexture());
        const Texture2D& now = *painter->drawingTexture();
        int changed = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x) {
                const size_t i = (static_cast<size_t>(y) * now.width() + x) * 4;
                // Only texels whose value changed are checked; one overwritten with its old colour
                // goes unnoticed.
                if (std::memcmp(now.bytes() + i, before.data() + i, 4) == 0) continue;
                ++changed;
                bool inside = false;
                // A texel may lie in any of the reported rectangles, whose right and far edges are
                // exclusive.
                for (const RectInt& r : recorder->calls)
                    inside = inside || (x >= r.x && x < r.xMax() && y >= r.y && y < r.yMax());
                EXPECT_TRUE(inside) << "texel " << x << "," << y;
            }
        // Without this, a brush that painted nothing would pass, as no texel would be found
        // outside.
        EXPECT_GT(changed, 0);
    }
}

}  // namespace
