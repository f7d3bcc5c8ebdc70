// The salon's undo history on its own: strokes between presses, undone one
// by one back to every byte; the bound that drops the oldest strokes; strokes
// that changed nothing of the look kept as nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "makeup/MakeUpHistory.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

using namespace platform;

namespace {

class MakeUpHistoryTest : public ::testing::Test {
public:  // the table of gestures below reaches in
    MakeUpHistoryTest() {
        face = Picture(96, 80);  // partial tiles at the right and top
        brows = Picture(40, 40);
        lashes = std::make_shared<Material>(Picture(4, 4));
        for (int i = 0; i < 3; ++i) lashSets.push_back(Picture(4, 4));
    }

    std::shared_ptr<Texture2D> Picture(int w, int h) {
        auto t = std::make_shared<Texture2D>(w, h);
        for (size_t i = 0; i < t->byteSize(); ++i) t->bytes()[i] = static_cast<uint8_t>(rng());
        t->Apply();
        return t;
    }

    MakeUpHistory::PressClock Clock() {
        return [this] { return presses; };
    }

    // What a painter does: tells the history, then writes (noise) into `area`.
    void Paint(MakeUpHistory& h, const std::shared_ptr<Texture2D>& t, RectInt area) {
        h.BeforePaint(t, area);
        const RectInt in = area.Intersect({0, 0, t->width(), t->height()});
        for (int y = in.y; y < in.yMax(); ++y)
            for (int x = in.x; x < in.xMax(); ++x)
                for (int c = 0; c < 4; ++c) t->bytes()[(static_cast<size_t>(y) * t->width() + x) * 4 + c] = rng();
        t->Apply();
    }
    void Wear(MakeUpHistory& h, const std::shared_ptr<Texture>& tex) {
        h.BeforeSwap(lashes);
        lashes->SetMainTexture(tex);
    }

    // Stroke k of a varied visit: the face, the brows, both, or the lashes.
    void Stroke(MakeUpHistory& h, int k) {
        ++presses;
        const int x = (k * 23) % 80, y = (k * 17) % 64;
        switch (k % 4) {
            case 0: Paint(h, face, {x, y, 12, 9}); break;
            case 1: Paint(h, brows, {x % 30, y % 30, 20, 6}); break;
            case 2:
                Paint(h, face, {x, y, 40, 3});
                Paint(h, face, {x + 5, y, 40, 3});  // the same tiles again
                Paint(h, brows, {0, 0, 40, 40});
                break;
            case 3: Wear(h, lashSets[static_cast<size_t>(k) % lashSets.size()]); break;
        }
    }

    struct Look {
        std::vector<uint8_t> face, brows;
        std::shared_ptr<Texture> lashes;
        bool operator==(const Look&) const = default;
    };
    Look Now() const {
        return {{face->bytes(), face->bytes() + face->byteSize()},
                {brows->bytes(), brows->bytes() + brows->byteSize()},
                lashes->mainTexture()};
    }

    std::mt19937 rng{7};
    uint64_t presses = 0;
    std::shared_ptr<Texture2D> face, brows;
    std::shared_ptr<Material> lashes;
    std::vector<std::shared_ptr<Texture>> lashSets;
};

TEST_F(MakeUpHistoryTest, EachUndoTakesBackOneStrokeToEveryByte) {
    MakeUpHistory history(Clock());
    EXPECT_FALSE(history.CanUndo());
    std::vector<Look> before;
    constexpr int kStrokes = 24;
    for (int k = 0; k < kStrokes; ++k) {
        before.push_back(Now());
        Stroke(history, k);
        // The tool on its way back after the release paints into the same stroke.
        if (k % 4 == 0) Paint(history, face, {0, 0, 3, 3});
        EXPECT_TRUE(history.CanUndo());
    }
    EXPECT_EQ(history.Steps(), static_cast<size_t>(kStrokes));
    for (int k = kStrokes - 1; k >= 0; --k) {
        ++presses;  // the press on the undo button
        ASSERT_TRUE(history.Undo());
        EXPECT_TRUE(Now() == before[static_cast<size_t>(k)]) << "after undoing stroke " << k;
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(history.bytes(), 0u);
}

TEST_F(MakeUpHistoryTest, PastTheBoundTheOldestStrokesGo) {
    MakeUpHistory::Limits limits;
    ASSERT_GE(limits.strokes, 20u);
    MakeUpHistory history(Clock());
    std::vector<Look> before;
    const int strokes = static_cast<int>(limits.strokes) + 8;
    for (int k = 0; k < strokes; ++k) {
        before.push_back(Now());
        Stroke(history, k);
    }
    EXPECT_EQ(history.Steps(), limits.strokes);
    for (size_t n = 0; n < limits.strokes; ++n) ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(Now() == before[8]);  // as it was before the oldest stroke kept
    EXPECT_FALSE(history.Undo());
}

TEST_F(MakeUpHistoryTest, TheByteBoundKeepsTheNewestStrokeWhateverItsSize) {
    constexpr size_t kTileBytes = 32 * 32 * 4;
    MakeUpHistory history(Clock(), {32, 5 * kTileBytes});
    for (int k = 0; k < 4; ++k) {
        ++presses;
        Paint(history, face, {k * 32, 0, 64, 10});  // two tiles (the last one: the partial third column)
    }
    ++presses;
    Paint(history, face, {0, 0, 96, 80});  // every one of the face's nine tiles
    ++presses;
    history.Undo();
    EXPECT_EQ(history.strokeCount(), 0u);
    EXPECT_FALSE(history.Undo());
    // Strokes of two tiles each: two of them fit in five tiles, a third does not.
    std::vector<Look> before;
    for (int k = 0; k < 3; ++k) {
        before.push_back(Now());
        ++presses;
        Paint(history, face, {0, 40, 64, 10});
    }
    ++presses;
    ASSERT_TRUE(history.Undo());
    EXPECT_LE(history.bytes(), 5 * kTileBytes);
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(Now() == before[1]);
    EXPECT_FALSE(history.Undo());
}

TEST_F(MakeUpHistoryTest, AStrokeThatLeavesTheLookAsItWasRecordsNothing) {
    struct Case {
        const char* what;
        std::function<void(MakeUpHistoryTest&, MakeUpHistory&)> gesture;
    };
    const Case cases[] = {
        {"a press that paints nothing", [](MakeUpHistoryTest&, MakeUpHistory&) {}},
        {"a brush over texels that already look so",
         [](MakeUpHistoryTest& t, MakeUpHistory& h) { h.BeforePaint(t.face, {10, 10, 20, 20}); }},
        {"painted and rubbed clean again",
         [](MakeUpHistoryTest& t, MakeUpHistory& h) {
             const std::vector<uint8_t> was(t.face->bytes(), t.face->bytes() + t.face->byteSize());
             t.Paint(h, t.face, {10, 10, 50, 50});
             std::memcpy(t.face->bytes(), was.data(), was.size());
         }},
        {"the lashes worn already", [](MakeUpHistoryTest& t, MakeUpHistory& h) { t.Wear(h, t.lashes->mainTexture()); }},
        {"other lashes and back",
         [](MakeUpHistoryTest& t, MakeUpHistory& h) {
             auto worn = t.lashes->mainTexture();
             t.Wear(h, t.lashSets[0]);
             t.Wear(h, worn);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeUpHistory history(Clock());
        ++presses;
        c.gesture(*this, history);
        EXPECT_FALSE(history.CanUndo());
        ++presses;
        Paint(history, brows, {0, 0, 5, 5});
        const Look afterFirst = Now();
        ++presses;
        c.gesture(*this, history);
        ++presses;
        EXPECT_EQ(history.Steps(), 1u);
        ASSERT_TRUE(history.Undo());
        EXPECT_FALSE(Now() == afterFirst);  // the brows went back: the empty gesture took no undo
        EXPECT_FALSE(history.Undo());
    }
}

}  // namespace
