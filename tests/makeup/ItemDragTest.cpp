/*
 * Drives ItemDrag through a whole gesture and checks when the choice list keeps a drag, when the
 * tool is pulled out, and what ends the hold. Pointer events are handed straight to the tool in
 * begin, drag, end order, while zone contacts come from placing the tool on a zone and running
 * physics steps. The two paths meet in the tool's public fields, which the tests both set up and
 * read back. One tick must run after the objects are built and before the first gesture or
 * contact.
 */
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "makeup/TargetCondition_DragToPlace.h"
#include "makeup/TargetCondition_FadeIn.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

class ItemDragTest : public testsupport::DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        auto* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->localPosition = {0, 0, -10};
        cam->AddComponent<Camera>();
    }
    // Pull-out distances are judged against the screen width, so gestures are written as fractions
    // of it.
    float Width() const { return Canvas::ScreenSize().x; }
};

// The one test that leaves out TopLimit(); the others create it before the tool's first tick.
TEST_F(ItemDragTest, SceneWithoutTopLimitFailsAtStart) {
    Tool();
    Frames(1);
    EXPECT_TRUE(Debug::Contains("There is no 'TopLimit' game object on the scene!"));
}

TEST_F(ItemDragTest, PullOutIsMeasuredFromTheLastRubSampleNotFromThePress) {
    TopLimit();
    ItemDrag* tool = Tool();
    Frames(1);
    auto grabbed = Counter(tool->onBeginDrag);

    // Before any rub sample the reference x is 0: a drag from 0.3 of the
    // width is pulled out at its first move, whichever way it goes.
    auto e = At(0.3f * Width(), 100);
    tool->OnBeginDrag(e);
    e.position.x -= 20;
    tool->OnDrag(e);
    EXPECT_TRUE(tool->startedDraging);
    EXPECT_EQ(*grabbed, 1);
    // Ending the drag clears the grab, so the next gesture starts from the list again.
    tool->OnEndDrag(e);

    // From 0.1 of the width the list keeps the drag until x passes 0.225.
    e = At(0.1f * Width(), 100);
    tool->OnBeginDrag(e);
    e.position.x = 0.22f * Width();
    tool->OnDrag(e);
    EXPECT_FALSE(tool->startedDraging);
    EXPECT_TRUE(tool->begidDragScrollInvoked);
    e.position.x = 0.23f * Width();
    tool->OnDrag(e);
    EXPECT_TRUE(tool->startedDraging);
    tool->OnEndDrag(e);
    EXPECT_FALSE(tool->begidDragScrollInvoked);

    // After a rub sample at 0.5 of the width, that is the reference.
    tool->currentPointerPos = {0.5f * Width(), 100, 0};
    e = At(0.3f * Width(), 100);
    tool->OnBeginDrag(e);
    // The distance to the reference counts, not the distance travelled: here it shrinks to 0.2 of
    // the width less 5 pixels, under the 0.225 needed. At 0.27 less one pixel it is just over
    // 0.23, and the tool comes out to the left.
    e.position.x = 0.3f * Width() + 5;
    tool->OnDrag(e);
    EXPECT_FALSE(tool->startedDraging);
    e.position.x = 0.27f * Width() - 1;
    tool->OnDrag(e);
    EXPECT_TRUE(tool->startedDraging);
}

TEST_F(ItemDragTest, ADragThatSetsOffSidewaysScrollsTheListAndNeverGrabs) {
    TopLimit();
    ItemDrag* tool = Tool();
    Frames(1);
    auto grabbed = Counter(tool->onBeginDrag);
    const float x = 0.3f * Width();
    struct Case {
        const char* what;
        Vector2 begin;  // where the drag began, pressed at (x, 100)
        bool grabs;
    };
    // The offset from press to begin decides. "Right" is 12 across and 3 up, so it scrolls; "up, a
    // little right" is 6 across and 12 up, so it may grab.
    for (Case c : {Case{"right", {x + 12, 103}, false}, Case{"left", {x - 12, 96}, false},
                   Case{"up, a little right", {x + 6, 112}, true}, Case{"down", {x, 88}, true}}) {
        SCOPED_TRACE(c.what);
        *grabbed = 0;
        PointerEventData e = At(c.begin.x, c.begin.y);
        e.pressPosition = {x, 100};
        tool->OnBeginDrag(e);
        tool->OnDrag(e);
        // Far past the pull-out distance, and up over the face.
        e.position = {0.9f * Width(), 400};
        tool->OnDrag(e);
        // A sideways start is final for the gesture: even the later move far across and up does
        // not turn it into a grab.
        EXPECT_EQ(tool->startedDraging, c.grabs);
        EXPECT_EQ(*grabbed, c.grabs ? 1 : 0);
        EXPECT_TRUE(tool->begidDragScrollInvoked || tool->startedDraging);
        tool->OnEndDrag(e);
        EXPECT_FALSE(tool->startedDraging);
    }
}

TEST_F(ItemDragTest, AGrabbedToolFollowsThePointerButNotAboveTheTopLimit) {
    GameObject* canvas = TopLimit(1.0f);
    ItemDrag* tool = Tool();
    Frames(1);
    auto e = At(0.5f * Width(), 200);
    tool->OnBeginDrag(e);
    tool->OnDrag(e);  // pulled out (reference 0)
    ASSERT_TRUE(tool->startedDraging);
    // While held, the tool hangs under the canvas instead of its own parent.
    EXPECT_EQ(tool->transform()->parent(), canvas->transform());

    // With this camera 102.4 pixels make one world unit, so x lands at 1. The pointer's height
    // would carry the tool past the limit at y 1, so y stops there.
    e.position = {0.5f * Width() + 102.4f, 1000};
    tool->OnDrag(e);
    Vector3 p = tool->transform()->position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 90.0f);

    // Clearing isDraggable freezes a tool already in hand: 100 more pixels would have moved it
    // almost one unit.
    tool->isDraggable = false;
    e.position.x += 100;
    tool->OnDrag(e);
    EXPECT_NEAR(tool->transform()->position().x, 1.0f, 1e-4f);
}

TEST_F(ItemDragTest, PausingMidDragReleasesLikeAPointerRelease) {
    TopLimit();
    auto* list = GameObject::Create("Choice");
    ItemDrag* tool = Tool();
    // A parent other than the scene root, so that the return to the list after the release can be
    // checked.
    tool->transform()->SetParent(list->transform(), true);
    Frames(1);
    auto released = Counter(tool->onEndDrag);
    auto e = At(0.5f * Width(), 200);
    tool->OnBeginDrag(e);
    tool->OnDrag(e);
    ASSERT_TRUE(tool->startedDraging);
    tool->OnApplicationPause(false);
    EXPECT_TRUE(tool->startedDraging) << "resuming releases nothing";
    tool->OnApplicationPause(true);
    EXPECT_EQ(*released, 1);
    EXPECT_FALSE(tool->startedDraging || tool->beginDragInvoked || tool->begidDragScrollInvoked);
    EXPECT_EQ(tool->transform()->parent(), list->transform());
}

TEST_F(ItemDragTest, TwoCountedZonesMakeTheToolDoneAndItemDoneFollowsASecondLater) {
    TopLimit();
    auto* a = Zone<TargetCondition_DragToPlace>("A", {0, 0, 0});
    auto* b = Zone<TargetCondition_DragToPlace>("B", {10, 0, 0});
    ItemDrag* tool = Tool();
    Target(tool, a);
    Target(tool, b);
    tool->targetsToBeDone = 2;
    auto itemDone = Counter(tool->itemDone);
    Steps(1);

    // The zones lie 10 units apart and are 1 wide, so the tool, 0.5 wide, touches one at a time.
    MoveTo(tool, {0, 0, 0});
    Steps(1);
    EXPECT_EQ(tool->targetsDone, 1);
    EXPECT_TRUE(tool->isDraggable);
    MoveTo(tool, {10, 0, 0});
    Steps(1);
    EXPECT_EQ(tool->targetsDone, 2);
    EXPECT_EQ(tool->GetCurrentTargetIndex(), 1);
    EXPECT_FALSE(tool->isDraggable);
    // A finished tool is taken out of physics, so it can complete no further zones during the
    // wait.
    EXPECT_FALSE(tool->GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(tool->GetComponent<Rigidbody2D>()->simulated);
    // 49 steps of 0.02 s are 0.98 s, just short of the second; two more reach 1.02 s.
    Steps(49);
    EXPECT_EQ(*itemDone, 0);
    Steps(2);
    EXPECT_EQ(*itemDone, 1);
}

TEST_F(ItemDragTest, DoneNeedsEqualityNotAtLeast) {
    TopLimit();
    auto* a = Zone<TargetCondition_DragToPlace>("A", {0, 0, 0});
    ItemDrag* tool = Tool();
    Target(tool, a);
    tool->targetsToBeDone = 0;
    Steps(1);
    // Leaving the zone between visits makes each return a new contact, and the same zone counts
    // again each time.
    for (int visit = 0; visit < 3; ++visit) {
        MoveTo(tool, {0, 0, 0});
        Steps(1);
        MoveTo(tool, {100, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(tool->targetsDone, 3);
    EXPECT_TRUE(tool->isDraggable) << "3 completions never equal 0 to be done";

    tool->targetsToBeDone = 5;
    // Lowering the need repeats the equality check: with 3 done, 5 to 4 does not match, 4 to 3
    // does.
    tool->DecreseTargetsToBeDone();
    EXPECT_TRUE(tool->isDraggable);
    tool->DecreseTargetsToBeDone();
    EXPECT_FALSE(tool->isDraggable) << "one less than needed, then lowered: done at once";
}

TEST_F(ItemDragTest, UncountedZonesDoNotAddUp) {
    TopLimit();
    auto* a = Zone<TargetCondition_DragToPlace>("A", {0, 0, 0});
    // The contact still happens, but it adds nothing to targetsDone, so a tool needing one zone
    // stays unfinished.
    a->countTarget = false;
    ItemDrag* tool = Tool();
    Target(tool, a);
    tool->targetsToBeDone = 1;
    Steps(1);
    MoveTo(tool, {0, 0, 0});
    Steps(1);
    EXPECT_EQ(tool->targetsDone, 0);
    EXPECT_TRUE(tool->isDraggable);
}

TEST_F(ItemDragTest, RubbingWorksOnlyWhileThePointerMoves) {
    TopLimit();
    auto* go = GameObject::Create("Zone");
    go->AddComponent<BoxCollider2D>();
    go->AddComponent<Image>()->color.a = 0;
    auto* zone = go->AddComponent<TargetCondition_FadeIn>();
    zone->fadeAmount = 100;
    zone->effectTriggerEnum = EEffectTriggerEnum::OnRub;
    ItemDrag* tool = Tool();
    Target(tool, zone);
    Input::PointerMove({50, 50});
    // Matches the pointer's position, so the first step sees no movement.
    tool->lastFramePointerPos = {50, 50, 0};
    Steps(1);

    MoveTo(tool, {0, 0, 0});
    Steps(5);
    EXPECT_EQ(zone->targetImage->color.a, 0.0f) << "a resting pointer does no work";
    Input::PointerMove({50.5f, 50.5f});  // 0.5 squared pixels: not enough
    Steps(1);
    EXPECT_EQ(zone->targetImage->color.a, 0.0f);
    // Each pass moves the pointer one full pixel, enough to count as rubbing, and adds 0.1 to the
    // alpha.
    for (int i = 1; i <= 3; ++i) {
        Input::PointerMove({50.5f + i, 50.5f});
        Steps(1);
    }
    EXPECT_NEAR(zone->targetImage->color.a, 0.3f, 1e-6f);
    // The last rub sample is kept here; pull-out is later measured from its x.
    EXPECT_FLOAT_EQ(tool->currentPointerPos.x, 53.5f);
}

TEST_F(ItemDragTest, ATargetWithoutRuleFailsTheContact) {
    TopLimit();
    auto* zone = GameObject::Create("Bare");
    auto* box = zone->AddComponent<BoxCollider2D>();
    ItemDrag* tool = Tool();
    // Added directly because Target() accepts only a zone that has a rule.
    tool->targets.push_back(box);
    Steps(1);
    MoveTo(tool, {0, 0, 0});
    Steps(1);
    EXPECT_TRUE(Debug::Contains("You are missing a TargetCondition component"));
}

TEST_F(ItemDragTest, BackToStartGlidesHomeAfterThePhysicsSteps) {
    TopLimit();
    ItemDrag* tool = Tool();
    tool->backToStartPosition = true;
    tool->scaleWhenGrabbed = true;
    tool->scaleVector = {2, 2, 2};
    Frames(1);
    auto e = At(0.5f * Width(), 200);
    tool->OnBeginDrag(e);
    tool->OnDrag(e);
    EXPECT_EQ(tool->transform()->localScale.x, 2.0f);
    // Takes the tool away from its start, so the glide has a distance to cover.
    e.position = {10, 10};
    tool->OnDrag(e);
    tool->OnEndDrag(e);
    // The scale is back at once on release, before any step; only the position needs time, and 30
    // steps (0.6 s) are enough for it.
    EXPECT_EQ(tool->transform()->localScale.x, 1.0f);
    Steps(30);
    Vector3 p = tool->transform()->localPosition;
    EXPECT_FLOAT_EQ(p.x, 100.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
}

}  // namespace
