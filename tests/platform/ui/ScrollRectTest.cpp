/*
 * Simulated pointer drags and wheel turns run against a ScrollRect one frame at a time, and the
 * results are read back from the content's anchoredPosition. The fixture builds a view whose
 * 1000-high content exceeds its 200-high viewport by 800, so vertical positions run from 0 at the
 * top to 800 at the bottom. Later tests start from that setup and change only what they need:
 * inertia, direction, or a LayoutGroup on the content. The grid test builds its own rectangle and
 * leaves the scroll view alone.
 */
#include <cmath>

#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

namespace {

// Passes its drags on to a scroll view, as a tool resting in a list does.
class Forwarder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    CS_COMPONENT(Forwarder)
    Ref<ScrollRect> scroll;
    // The same event object goes through untouched, so the view sees begin, drag and end in their
    // usual order. `scroll` is dereferenced unchecked and has to be set before the first drag.
    void OnBeginDrag(PointerEventData& e) override { scroll->OnBeginDrag(e); }
    void OnDrag(PointerEventData& e) override { scroll->OnDrag(e); }
    void OnEndDrag(PointerEventData& e) override { scroll->OnEndDrag(e); }
};

class ScrollRectTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first: it creates the canvas that MakeRect uses when no parent
        // is given.
        UiTest::SetUp();
        // A 200 x 200 view on a 200 x 1000 column whose top starts at the view's top.
        GameObject* view = MakeRect("ScrollView", nullptr, {0, 0}, {200, 200}, false);
        scroll = view->AddComponent<ScrollRect>();
        // The viewport keeps MakeRect's default image while the view and the content have none, so
        // it is what the pointer hits where the content is empty.
        GameObject* vp = MakeRect("Viewport", view, {}, {});
        RT(vp)->Stretch();
        GameObject* c = MakeRect("Content", vp, {}, {}, false);
        content = RT(c);
        // Anchored along the viewport's top edge with a top pivot, anchoredPosition.y is how far
        // the content's top has moved above the view's top. A sizeDelta.x of 0 keeps it as wide as
        // the viewport.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        scroll->viewport = RT(vp);
        scroll->content = content;
        scroll->horizontal = false;
        // With inertia off the content stays where a drag leaves it, so the tests can expect exact
        // positions.
        scroll->inertia = false;
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionAndContentPositionAgree) {
    struct Case {
        float normalized, contentY;
    };
    // contentY is (1 - normalized) * 800, so 0.25 gives 600. The setter does not clamp: 1.05 lands
    // 40 above the top end, at -40.
    for (Case c : {Case{1, 0}, Case{0, 800}, Case{0.25f, 600}, Case{0.5f, 400}, Case{1.05f, -40}}) {
        SCOPED_TRACE(c.normalized);
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition.y, c.contentY, 1e-2f);
        EXPECT_NEAR(scroll->normalizedPosition().y, c.normalized, 1e-4f);
    }
    // The normalized value follows the content even when it is moved directly: 1 - 200 / 800 =
    // 0.75.
    content->anchoredPosition = {0, 200};
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    // Through the interface arrow buttons use.
    ScrollPosition& sp = *scroll;
    sp.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(sp.normalizedPosition().y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndDoesNotClickWhatWasPressed) {
    int clicks = 0;
    GameObject* item = MakeRect("Item", content->gameObject(), {0, -50}, {200, 100});
    item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Press(At(0, 0));
    MoveTo(At(0, 20));   // the drag begins here
    MoveTo(At(5, 60));
    MoveTo(At(10, 120));
    // Distance counts from where the drag began, not from the press: 120 - 20 = 100. That also
    // gives the 0.875 below, as 1 - 100 / 800.
    EXPECT_NEAR(content->anchoredPosition.y, 100, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 1e-3f);  // horizontal scrolling is off
    Release(At(10, 120));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.875f, 1e-4f);
}

TEST_F(ScrollRectTest, ForwardedDragsScrollTheView) {
    GameObject* entry = MakeRect("Entry", content->gameObject(), {0, -50}, {100, 100});
    GameObject* tool = MakeRect("Tool", entry, {0, 0}, {60, 60});
    tool->AddComponent<Forwarder>()->scroll = scroll;
    scroll->SetVerticalNormalizedPosition(0.5f);
    content->anchoredPosition = {0, 0};
    Press(At(0, 50));
    MoveTo(At(0, 80));
    MoveTo(At(0, 130));
    Release(At(0, 130));
    // The drag begins at 80, so the move to 130 scrolls by 50 and not by the full 80 since the
    // press.
    EXPECT_NEAR(content->anchoredPosition.y, 50, 1e-3f);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, PullingPastTheEndStretchesAndSpringsBack) {
    Press(At(0, 0));
    MoveTo(At(0, -20));
    MoveTo(At(0, -120));  // 100 below the top end
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, -10);
    EXPECT_GT(pulled, -100);  // the rubber band gives less than the finger moved
    Release(At(0, -120));
    // Inertia is off, so the return to the top comes from the spring alone.
    Seconds(1);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentAfterAFling) {
    scroll->inertia = true;
    // Starting in the middle, at 400, leaves the fling room before the bottom end at 800.
    scroll->SetVerticalNormalizedPosition(0.5f);
    Press(At(0, -60));
    // One move of 20 per frame gives the view a steady speed to carry on with. The release is at
    // the last point, so it adds no movement of its own.
    for (int y = -40; y <= 60; y += 20) MoveTo(At(0, static_cast<float>(y)));
    float atRelease = content->anchoredPosition.y;
    Release(At(0, 60));
    Frames(10);
    EXPECT_GT(content->anchoredPosition.y, atRelease + 5);
    Seconds(5);
    EXPECT_NEAR(scroll->velocity().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, TheWheelOverTheViewScrollsItANotchAtATimeWithinItsEnds) {
    struct Case {
        const char* what;
        Vector2 at, notches;
        float contentY;  // 0 shows the top, 800 the bottom
    };
    // The cases run in order and each starts where the last one ended. A notch is 60 units: two
    // notches back from 800 give 680, and one sideways notch then gives 740. Twenty notches down
    // from 60 would reach 1260 and stop at 800.
    const Case cases[] = {
        {"towards the player: further down", At(0, 0), {0, -1}, 60},
        {"never past the bottom", At(0, 50), {0, -20}, 800},
        {"away from the player: back up", At(0, -50), {0, 2}, 680},
        {"outside the view: nothing", At(0, 300), {0, -1}, 680},
        {"a sideways turn: right is further too", At(0, 0), {1, 0}, 740},
        {"never past the top", At(0, 0), {0, 30}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wheel(c.at, c.notches);
        EXPECT_NEAR(content->anchoredPosition.y, c.contentY, 1e-3f);
    }
    // A picture over the view (a pop-up) takes the wheel.
    MakeRect("Cover", nullptr, {0, 0}, {300, 300});
    // The content is at the top, where an uncovered view would move to 60, so staying at 0 shows
    // the wheel never reached it.
    Wheel(At(0, 0), {0, -1});
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ASidewaysViewTakesTheWheelAsSideways) {
    scroll->horizontal = true;
    scroll->vertical = false;
    // Anchor and pivot move to the left edge, so x is 0 at the left end and falls to -800 as the
    // view scrolls right.
    content->anchorMin = content->anchorMax = {0, 0.5f};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {1000, 200};
    content->anchoredPosition = {0, 0};
    Wheel(At(0, 0), {0, -1});  // towards the player: what is to the right
    EXPECT_NEAR(content->anchoredPosition.x, -60, 1e-3f);
    Wheel(At(0, 0), {1, 0});
    EXPECT_NEAR(content->anchoredPosition.x, -120, 1e-3f);
    // Three notches would move x by 180 from -120, so the left end stops it at 0.
    Wheel(At(0, 0), {0, 3});
    EXPECT_NEAR(content->anchoredPosition.x, 0, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ClonedRowsAreLaidOutBeforeTheViewScrollsToThem) {
    auto* layout = content->gameObject()->AddComponent<LayoutGroup>();
    layout->kind = LayoutKind::Vertical;
    layout->spacing = {0, 10};
    layout->paddingTop = 5;
    layout->fitContent = true;
    GameObject* row = MakeRect("Row", content->gameObject(), {0, 0}, {180, 50});
    for (int i = 0; i < 9; ++i) Instantiate(row, content->transform(), false);
    // Ten rows: 5 + 10 * 50 + 9 * 10 = 595 high, without a frame in between.
    scroll->SetVerticalNormalizedPosition(0);
    // The scroll call has to bring the layout up to date before it works out the end: 595 - 200 =
    // 395. With the old height of 1000 it would have gone to 800.
    EXPECT_NEAR(content->rect().height, 595, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition.y, 395, 1e-3f);
    // Row k's top is 5 + 60 k below the content's top.
    Rect first = RT(content->GetChild(0)->gameObject())->ScreenRect();
    Rect fourth = RT(content->GetChild(3)->gameObject())->ScreenRect();
    EXPECT_NEAR(first.yMax() - fourth.yMax(), 180, 1e-3f);
    EXPECT_NEAR(first.width, 180, 1e-3f);
    // A hidden row leaves no gap.
    content->GetChild(1)->gameObject()->SetActive(false);
    // Applied by hand because no frame runs before the height is read. Nine rows remain: 5 + 9 *
    // 50 + 8 * 10 = 535.
    layout->Apply();
    EXPECT_NEAR(content->rect().height, 535, 1e-3f);
}

TEST_F(ScrollRectTest, AGridFillsRowsOfCells) {
    // Three columns take 3 * 100 + 2 * 10 = 320 of the 330 width; a fourth would need 430. The
    // height of 100 is only a start, since fitContent replaces it.
    auto* c = RT(MakeRect("Grid", nullptr, {0, 0}, {330, 100}, false));
    c->pivot = {0.5f, 1};
    auto* grid = c->gameObject()->AddComponent<LayoutGroup>();
    grid->kind = LayoutKind::Grid;
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->fitContent = true;
    // The cells start at 5 x 5, so the width of 100 checked at the end can only come from the
    // grid.
    for (int i = 0; i < 7; ++i) MakeRect("Cell", c->gameObject(), {0, 0}, {5, 5});
    grid->Apply();
    // Three columns fit in 330; seven cells make three rows.
    EXPECT_NEAR(c->rect().height, 3 * 80 + 2 * 20, 1e-3f);
    Rect cell4 = RT(c->GetChild(4)->gameObject())->ScreenRect();  // row 1, column 1
    Rect top = c->ScreenRect();
    // Offsets are one cell plus one gap: 100 + 10 across and 80 + 20 down. The 10 units left over
    // in the width are not shared out, so columns start at the left edge.
    EXPECT_NEAR(cell4.xMin() - top.xMin(), 110, 1e-3f);
    EXPECT_NEAR(top.yMax() - cell4.yMax(), 100, 1e-3f);
    EXPECT_NEAR(cell4.width, 100, 1e-3f);
}

}  // namespace
