// A held arrow moves its scroll view one whole range per second and may pass
// an end by one frame's step, then holds that value.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ScrollPosition.h"
#include "platform/ui/PointerEventData.h"
#include "shell/behaviours/ArrowScroller.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// A scroll view that remembers every position it was given.
class RecordingScroll : public Component, public ScrollPosition {
public:
    CS_COMPONENT(RecordingScroll)
    Vector2 position{};
    std::vector<float> setY;
    Vector2 normalizedPosition() const override { return position; }
    void SetNormalizedPosition(Vector2 p) override {
        position = p;
        setY.push_back(p.y);
    }
};

class ArrowScrollerTest : public testsupport::WorldTest {
protected:
    ArrowScroller* MakeArrow(bool up, Vector2 start) {
        view = GameObject::Create("Scroll")->AddComponent<RecordingScroll>();
        view->position = start;
        auto* arrow = GameObject::Create("Arrow")->AddComponent<ArrowScroller>();
        arrow->up = up;
        arrow->scroll = Ref<GameObject>(view->gameObject());
        MainLoop::Tick(0.1f);  // started
        view->setY.clear();
        return arrow;
    }
    PointerEventData press;
    RecordingScroll* view = nullptr;
};

TEST_F(ArrowScrollerTest, HoldingUpAtPointNinetyFivePassesTheTopOnceThenHolds) {
    ArrowScroller* arrow = MakeArrow(true, {0.3f, 0.95f});
    arrow->OnPointerDown(press);
    MainLoop::Tick(0.1f);
    ASSERT_EQ(view->setY.size(), 1u);
    EXPECT_NEAR(view->setY[0], 1.05f, 1e-5f);
    MainLoop::Tick(0.1f);
    MainLoop::Tick(0.1f);
    EXPECT_NEAR(view->position.y, 1.05f, 1e-5f);
    EXPECT_FLOAT_EQ(view->position.x, 0.3f);  // the horizontal part is left alone
}

TEST_F(ArrowScrollerTest, TheDirectionFollowsUpAloneAndReleaseStops) {
    ArrowScroller* arrow = MakeArrow(false, {0, 0.5f});
    arrow->down = false;  // not consulted
    arrow->OnPointerDown(press);
    for (int i = 0; i < 3; ++i) MainLoop::Tick(0.1f);
    EXPECT_NEAR(view->position.y, 0.2f, 1e-5f);
    arrow->OnPointerUp(press);
    MainLoop::Tick(0.1f);
    EXPECT_EQ(view->setY.size(), 3u);
    EXPECT_NEAR(view->position.y, 0.2f, 1e-5f);
}

TEST_F(ArrowScrollerTest, APressStartsFromWhereTheViewIsNow) {
    ArrowScroller* arrow = MakeArrow(false, {0, 0.5f});
    arrow->OnPointerDown(press);
    MainLoop::Tick(0.1f);
    arrow->OnPointerUp(press);
    view->position.y = 0.05f;  // dragged by hand in between
    arrow->OnPointerDown(press);
    MainLoop::Tick(0.1f);
    EXPECT_NEAR(view->position.y, -0.05f, 1e-5f);
    MainLoop::Tick(0.1f);
    EXPECT_NEAR(view->position.y, -0.05f, 1e-5f);
}

}  // namespace
