/*
 * Checks how anchors, pivot, position and size become a rectangle on a 576 by 1024 pixel screen,
 * with the origin at the bottom left and y pointing up. The tests set layout values on fresh
 * rectangles and compare the computed screen rectangle with numbers worked out by hand. Later ones
 * change the parent, the canvas scale or the world position and check that the different views of
 * one place still agree.
 */
#include <cmath>

#include "UiFixture.h"

using namespace platform;

namespace {

// One layout and the screen rectangle it must give; "what" names the case in a failure message.
struct RectCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screen;
};

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

class RectTransformTest : public uitest::UiTest {};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    // In the centred case the pivot is at (288, 512), and half of 100 by 50 taken off gives (238,
    // 487). Between stretched anchors sizeDelta is added to the anchored span: 576 - 40 = 536 wide
    // and 1024 - 60 = 964 high. The centre moves by -10 to (278, 502), so the corner is at (10,
    // 20).
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {238, 487, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
        {"top-right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {521, 969, 50, 50}},
        {"centred, pivot bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 40}, {288, 512, 40, 40}},
        {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {10, 20, 536, 964}},
        {"horizontal stretch, pivot bottom", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 100}, {-20, 60}, {10, 612, 556, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* rt = RT(MakeRect("R", nullptr, {}, {}, false));
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->ScreenRect(), c.screen);
    }
}

TEST_F(RectTransformTest, OffsetsAreAnotherViewOfPositionAndSize) {
    auto* rt = RT(MakeRect("R", nullptr, {}, {}, false));
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // Each offset is measured from its own anchor corner: the minimum from the bottom left, the
    // maximum from the top right. Insets are therefore positive in the first and negative in the
    // second.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(rt->ScreenRect(), {10, 20, 576 - 40, 1024 - 60});
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
    rt->Stretch();
    ExpectRect(rt->ScreenRect(), {0, 0, 576, 1024});
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
    auto* parent = MakeRect("Parent", nullptr, {0, 0}, {200, 200}, false);
    auto* child = MakeRect("Child", parent, {0, 0}, {20, 20}, false);
    RT(child)->anchorMin = RT(child)->anchorMax = {1, 0};  // the parent's bottom-right corner
    // The parent spans 188 to 388 across and 412 to 612 up, so its bottom-right corner is (388,
    // 412), and the child is centred on it.
    ExpectRect(RT(child)->ScreenRect(), {378, 402, 20, 20});
    // Growing the parent carries the anchored child with it.
    RT(parent)->sizeDelta = {300, 200};
    ExpectRect(RT(child)->ScreenRect(), {428, 402, 20, 20});
    // Scale and rotation of the parent apply to the child's corners.
    RT(parent)->localScale = {2, 2, 1};
    // Scaling by 2 about the parent's centre turns the corner's offset (150, -100) into (300,
    // -200) and the child's 20 pixels into 40.
    ExpectRect(RT(child)->ScreenRect(), {288 + 300 - 20, 512 - 200 - 20, 40, 40});
    // The scale goes back to 1 first, so that the next check sees the rotation alone.
    RT(parent)->localScale = {1, 1, 1};
    RT(parent)->SetLocalEulerAngles({0, 0, 90});
    // (150, -100) from the parent's centre turns to (100, 150).
    ExpectRect(RT(child)->ScreenRect(), {288 + 100 - 10, 512 + 150 - 10, 20, 20});
}

TEST_F(RectTransformTest, ScaleFactorMapsCanvasUnitsToMorePixels) {
    canvas->SetScaleFactor(2);
    auto* rt = RT(MakeRect("R", nullptr, {10, 10}, {50, 50}, false));
    // With two pixels to a unit the canvas centre is (144, 256) units. Moved by 10 it is (154,
    // 266), or (308, 532) pixels, and half of the 100 pixel size taken off gives (258, 482).
    ExpectRect(rt->ScreenRect(), {258, 482, 100, 100});
    EXPECT_EQ(canvas->size(), (Vector2{288, 512}));
    auto* full = RT(MakeRect("Full", nullptr, {}, {}, false));
    full->Stretch();
    ExpectRect(full->ScreenRect(), {0, 0, 576, 1024});
}

TEST_F(RectTransformTest, WorldPositionsAndAnchoredPositionsAgree) {
    auto* rt = RT(MakeRect("R", nullptr, {0, 0}, {50, 50}, false));
    // The canvas sits in front of the standard camera: the screen centre is
    // the world origin and a world unit is 102.4 pixels.
    Vector3 p = rt->position();
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_NEAR(p.y, 0, 1e-5f);
    EXPECT_NEAR(p.z, 90, 1e-4f);
    rt->SetPosition({1, -0.5f, 90});
    EXPECT_NEAR(rt->anchoredPosition.x, 102.4f, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition.y, -51.2f, 1e-3f);
    EXPECT_NEAR(rt->ScreenCenter().x, 288 + 102.4f, 1e-3f);
    // A value written straight into localPosition is taken over.
    rt->localPosition = {20, 30, 0};
    // The new x of 20 replaces the 102.4 set through the world position and is not added to it:
    // 288 + 20 = 308.
    EXPECT_NEAR(rt->ScreenCenter().x, 308, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition.y, 30, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPlaceWhenAsked) {
    auto* a = MakeRect("A", nullptr, {-100, 0}, {100, 100}, false);
    auto* b = MakeRect("B", nullptr, {100, 200}, {100, 100}, false);
    // Half scale makes the kept place a real conversion: the item is 190 pixels left of and below
    // the centre of B, which is 380 of B's units each way.
    RT(b)->localScale = {0.5f, 0.5f, 1};
    auto* item = MakeRect("Item", a, {10, 10}, {20, 20}, false);
    Vector2 before = RT(item)->ScreenCenter();
    item->transform()->SetParent(b->transform(), true);
    Vector2 after = RT(item)->ScreenCenter();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    // Without keeping the world place the anchored position stays.
    item->transform()->SetParent(a->transform(), false);
    auto* other = MakeRect("Other", b, {0, 0}, {20, 20}, false);
    item->transform()->SetParent(other->transform(), false);
    // Other inherits the half scale of B, so each unit of the item's anchored position moves it
    // half a pixel.
    EXPECT_NEAR(RT(item)->ScreenCenter().x, RT(other)->ScreenCenter().x + RT(item)->anchoredPosition.x * 0.5f, 1e-3f);
}

TEST_F(RectTransformTest, InstantiatedCopiesKeepTheirLayout) {
    auto* parent = MakeRect("List", nullptr, {0, 0}, {300, 300}, false);
    auto* original = MakeRect("Entry", parent, {30, -40}, {60, 60}, false);
    GameObject* copy = Instantiate(original, parent->transform(), false);
    ExpectRect(RT(copy)->ScreenRect(), RT(original)->ScreenRect());
    // The list is centred on the canvas at scale 1, so the entry's offset of (30, -40) is the same
    // under either parent.
    GameObject* kept = Instantiate(original, canvasObject->transform(), true);
    ExpectRect(RT(kept)->ScreenRect(), RT(original)->ScreenRect());
}

}  // namespace
