/*
 * Plays pointer gestures against small scenes of overlapping rectangles, buttons and world
 * objects, and checks which object receives each event. A press is routed from the topmost hit up
 * through its parents to the nearest object that handles the event; a release then ends in a
 * click, or in the end of a drag if the pointer moved far enough. Small recording components log
 * the events they get, so a test can compare both the receiver and the exact order. Positions are
 * pixel offsets from the centre of the screen, with y pointing up.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/WorldPointerTarget.h"

using namespace platform;

namespace {

// Records every pointer event it gets, with the objects the event names.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    CS_COMPONENT(Recorder)
    std::vector<std::string> events;
    // Names copied when the drag begins: the object under the pointer at that moment, as opposed
    // to the pressed object and the press raycast's hit below. Copies stay readable after the
    // objects are gone.
    std::string underPointerAtBegin;
    std::string pressed, pressHitAtBegin;
    Vector2 lastPosition{}, lastDelta{}, pressPosition{};
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData& e) override {
        events.push_back("begin");
        // Nothing under the pointer is recorded as an empty name instead of being dereferenced.
        underPointerAtBegin = e.pointerCurrentRaycast.gameObject ? e.pointerCurrentRaycast.gameObject->name : "";
        pressed = e.rawPointerPress ? e.rawPointerPress->name : "";
        pressHitAtBegin = e.pointerPressRaycast.gameObject ? e.pointerPressRaycast.gameObject->name : "";
        pressPosition = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        events.push_back("drag");
        lastPosition = e.position;
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData& e) override {
        events.push_back("end");
        lastPosition = e.position;
    }
};

// Only clicks (a game component beside a Button, or on a parent).
class ClickCounter : public Component, public IPointerClickHandler {
public:
    CS_COMPONENT(ClickCounter)
    int clicks = 0;
    // Called by name through a button's persistent call; it shares the counter with real pointer
    // clicks, so a test must make sure which of the two can reach the object.
    void Hit() { ++clicks; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// A world object with a round pressable area.
class RoundTarget : public Component, public WorldPointerTarget {
public:
    CS_COMPONENT(RoundTarget)
    float radius = 0.5f;
    int mouseDowns = 0;
    // Compares squared lengths, which needs no square root, and counts the rim as inside. Depth is
    // ignored. With the default radius of 0.5 and 102.4 px per world unit, the area reaches 51.2
    // px from its centre.
    bool ContainsWorldPoint(Vector2 p) const override {
        Vector2 c = transform()->position().xy();
        return (p - c).SqrMagnitude() <= radius * radius;
    }
    Vector2 WorldCenter() const override { return transform()->position().xy(); }
    void OnMouseDown() override { ++mouseDowns; }
};

class PointerRoutingTest : public uitest::UiTest {
protected:
    // The listener keeps the raw pointer to the caller's counter, so that counter must outlive the
    // last click on the button.
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, int* clicks) {
        GameObject* go = MakeRect(name, parent, pos, size);
        auto* b = go->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(PointerRoutingTest, TapClicksTheButtonUnderThePointer) {
    int clicks = 0;
    MakeButton("Button", nullptr, {0, 0}, {100, 60}, &clicks);
    Press(At(10, 10));
    EXPECT_EQ(clicks, 0);  // a click needs the release
    Release(At(10, 10));
    EXPECT_EQ(clicks, 1);
    Tap(At(200, 0));  // beside it
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ACoveredButtonIsNotHit) {
    int clicks = 0;
    Button* b = MakeButton("Button", nullptr, {0, 0}, {100, 60}, &clicks);
    // The button spans x from -50 to 50 and the cover from -20 to 80, which hides the button's
    // centre but leaves the strip from -50 to -20 free for the tap at -45.
    GameObject* cover = MakeRect("Cover", nullptr, {30, 0}, {100, 100});  // a later sibling: on top
    EXPECT_FALSE(EventSystem::IsHitAtCenter(b->gameObject()));
    EXPECT_EQ(EventSystem::RaycastTop(At(0, 0)), cover);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    // The uncovered part still clicks.
    Tap(At(-45, 0));
    EXPECT_EQ(clicks, 1);
    // A cover that takes no raycasts lets the tap through.
    cover->GetComponent<Graphic>()->raycastTarget = false;
    EXPECT_TRUE(EventSystem::IsHitAtCenter(b->gameObject()));
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRoutingTest, AClickOnAChildImageReachesTheButtonAbove) {
    int clicks = 0;
    Button* b = MakeButton("Button", nullptr, {0, 0}, {120, 120}, &clicks);
    GameObject* icon = MakeRect("Icon", b->gameObject(), {0, 0}, {60, 60});
    MakeRect("Mark", icon, {10, 10}, {20, 20});
    EXPECT_TRUE(EventSystem::IsHitAtCenter(b->gameObject()));  // the hit is a descendant
    Tap(At(10, 10));  // on "Mark", two levels below the button
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsHitAtCenter(icon));
}

// The search for a click handler stops at the first object that has one, but every handler on that
// object runs. The counter on the canvas, an ancestor, therefore stays at zero.
TEST_F(PointerRoutingTest, ClickHandlersOnTheSameObjectAllRun) {
    int clicks = 0;
    Button* b = MakeButton("Choice", nullptr, {0, 0}, {100, 100}, &clicks);
    auto* counter = b->gameObject()->AddComponent<ClickCounter>();
    auto* above = canvasObject->AddComponent<ClickCounter>();
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(above->clicks, 0);  // only the nearest handler's object
}

TEST_F(PointerRoutingTest, ADragBelowTheThresholdStaysAClick) {
    int clicks = 0;
    GameObject* list = MakeRect("List", nullptr, {0, 0}, {300, 300});
    auto* rec = list->AddComponent<Recorder>();
    rec->events.clear();
    MakeButton("Item", list, {0, 0}, {100, 100}, &clicks);
    Press(At(0, 0));
    // The square root of 36 + 25 is about 7.8, still short of the drag threshold, so the release
    // counts as a click although the list could take a drag.
    MoveTo(At(6, 5));  // about 7.8 px
    Release(At(6, 5));
    EXPECT_EQ(clicks, 1);
    // The list's down/up/click are not the button's: the button is nearer.
    for (const auto& e : rec->events) EXPECT_TRUE(e != "begin" && e != "drag" && e != "end") << e;
}

TEST_F(PointerRoutingTest, ADragBeyondTheThresholdGoesToThePressedObjectsDragHandler) {
    int clicks = 0;
    GameObject* holder = MakeRect("Holder", nullptr, {0, 0}, {300, 100});
    auto* rec = holder->AddComponent<Recorder>();
    MakeButton("Handle", holder, {-20, 0}, {40, 40}, &clicks);
    // The handle covers x from -40 to 0 and the neighbour from 0 to 40, so a move to 12 has left
    // the pressed object before the drag begins.
    MakeRect("Neighbour", holder, {20, 0}, {40, 40});
    Press(At(-20, 0));
    MoveTo(At(-15, 0));  // 5 px: not yet
    EXPECT_TRUE(rec->events.empty());
    MoveTo(At(12, 0));   // 32 px from the press, over the neighbour
    MoveTo(At(30, 4));
    Release(At(40, 4));
    // The move to 12 gives both "begin" and the first "drag", the move to 30 the second, and the
    // release the third, because it lands 10 px further on. The holder sees no "down" or "up": the
    // button is nearer and takes them.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
    EXPECT_EQ(rec->underPointerAtBegin, "Neighbour");
    EXPECT_EQ(rec->pressed, "Handle");
    EXPECT_EQ(rec->pressHitAtBegin, "Handle");
    // The press position stays where the pointer went down, not where the threshold was crossed.
    EXPECT_EQ(rec->pressPosition, At(-20, 0));
    EXPECT_EQ(rec->lastPosition, At(40, 4));
    EXPECT_EQ(clicks, 0);  // a drag is not a click
}

// A quick drag: one move far past the threshold and off the small handle,
// then the release. The handler still learns what was grabbed.
TEST_F(PointerRoutingTest, AQuickDragTellsWhatWasPressed) {
    GameObject* holder = MakeRect("Holder", nullptr, {0, 0}, {300, 100});
    auto* rec = holder->AddComponent<Recorder>();
    MakeRect("Handle", holder, {-20, 0}, {24, 24});
    Press(At(-20, 0));
    MoveTo(At(90, 30));
    Release(At(90, 30));
    // The handle has no handlers of its own, so the press climbs to the holder. The release
    // happens where the move ended and adds no further "drag"; "up" comes before "end".
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    EXPECT_EQ(rec->underPointerAtBegin, "Holder");
    EXPECT_EQ(rec->pressHitAtBegin, "Handle");
    EXPECT_EQ(rec->lastPosition, At(90, 30));
}

TEST_F(PointerRoutingTest, DragEventsArriveInFrameOrderWithDeltas) {
    GameObject* pad = MakeRect("Pad", nullptr, {0, 0}, {400, 400});
    auto* rec = pad->AddComponent<Recorder>();
    Press(At(0, 0));
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down"}));
    MoveTo(At(0, 20));
    EXPECT_EQ(rec->lastDelta, (Vector2{0, 20}));
    MoveTo(At(0, 25));
    // A delta is the step since the last position, 25 - 20 = 5, not the 25 px since the press.
    EXPECT_EQ(rec->lastDelta, (Vector2{0, 5}));
    Release(At(0, 25));
    // Its own press, drag and release: pointer up stays with the release.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(PointerRoutingTest, HiddenObjectsGetNothing) {
    int clicks = 0;
    Button* b = MakeButton("Button", nullptr, {0, 0}, {100, 100}, &clicks);
    GameObject* overlay = MakeRect("Overlay", nullptr, {0, 0}, {576, 1024});
    overlay->SetActive(false);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);  // a hidden overlay does not cover
    b->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::RaycastTop(At(0, 0)), nullptr);
    EXPECT_FALSE(EventSystem::IsHitAtCenter(b->gameObject()));
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    // A hidden parent hides its children.
    b->gameObject()->SetActive(true);
    GameObject* panel = MakeRect("Panel", nullptr, {0, 0}, {200, 200}, false);
    // Passing false keeps the local position, so the button stays under the tap. Its own active
    // flag is on again, which leaves the hidden parent as the reason for the missing click.
    b->transform()->SetParent(panel->transform(), false);
    panel->SetActive(false);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ANonInteractableCanvasGroupBlocksItsChildren) {
    int behindClicks = 0, clicks = 0;
    MakeButton("Behind", nullptr, {0, 0}, {200, 200}, &behindClicks);
    GameObject* popup = MakeRect("PopUp", nullptr, {0, 0}, {300, 300});
    auto* group = popup->AddComponent<CanvasGroup>();
    auto* rec = popup->AddComponent<Recorder>();
    Button* inner = MakeButton("Inner", popup, {0, 0}, {100, 100}, &clicks);
    // The group switches off the button inside it and also the recorder on the popup itself, yet
    // the popup still stops the pointer from reaching the button behind.
    group->interactable = false;
    EXPECT_FALSE(inner->IsInteractable());
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 0);  // swallowed, not passed through
    EXPECT_TRUE(rec->events.empty());
    // Not blocking raycasts: the pointer passes through to what lies beneath.
    group->interactable = true;
    group->blocksRaycasts = false;
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 1);
    // Nested groups combine unless a group ignores its parents.
    group->blocksRaycasts = true;
    group->interactable = false;
    auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
    // The parent group is still not interactable here; the button clicks because its own group
    // cuts it off from that setting.
    own->ignoreParentGroups = true;
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ADisabledButtonTakesTheHitButDoesNotClick) {
    int clicks = 0, behind = 0;
    GameObject* parent = MakeRect("Row", nullptr, {0, 0}, {300, 300});
    auto* above = parent->AddComponent<ClickCounter>();
    // Created after the row, this button would lie on top of it; moving it to the first place puts
    // it beneath.
    MakeButton("Behind", nullptr, {0, 0}, {50, 50}, &behind)->transform()->SetAsFirstSibling();
    Button* b = MakeButton("Button", parent, {0, 0}, {100, 100}, &clicks);
    // The disabled button absorbs the click: it neither climbs to the counter on the row nor falls
    // through to the button behind.
    b->interactable = false;
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(above->clicks, 0);
    EXPECT_EQ(behind, 0);
    EXPECT_TRUE(EventSystem::IsHitAtCenter(b->gameObject()));
}

TEST_F(PointerRoutingTest, ReleasingAwayFromTheButtonIsNoClick) {
    int clicks = 0;
    auto* b = MakeButton("Button", nullptr, {0, 0}, {100, 100}, &clicks);
    auto* rec = b->gameObject()->AddComponent<Recorder>();
    Press(At(0, 0));
    EXPECT_TRUE(b->isPressed());
    // The release itself carries the pointer 300 px away, so this one call yields "begin" and
    // "drag" before "up" and "end".
    Release(At(0, 300));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->isPressed());
    // It got its pointer up all the same (held buttons rely on it); having a
    // drag handler, it also had the drag.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST_F(PointerRoutingTest, ButtonListenerRemovalKeepsTheScenesCalls) {
    Registry::RegisterComponent<ClickCounter>("ClickCounter");
    // The persistent call below names its method by a string, and this registration ties that name
    // to the member function.
    Registry::RegisterMethod<ClickCounter>("ClickCounter", "Hit", &ClickCounter::Hit);
    // The target is not under the button or its parents, so its counter can rise only through the
    // persistent call.
    GameObject* target = GameObject::Create("Target");
    auto* counter = target->AddComponent<ClickCounter>();
    int added = 0;
    auto* b = MakeButton("Yes", nullptr, {0, 0}, {100, 100}, &added);
    b->onClick.persistent.push_back(PersistentCall{RefBase(counter), "Hit", {}});
    Tap(At(0, 0));
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(added, 1);
    // Drops the listeners added from code, which is why "added" stays at 1, while the persistent
    // call goes on to count a second click.
    b->onClick.RemoveAllListeners();
    int second = 0;
    b->onClick.AddListener([&] { ++second; });
    Tap(At(0, 0));
    EXPECT_EQ(counter->clicks, 2);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PointerRoutingTest, AnEventTriggerTakesOnlyTheEventsItHasHandlersFor) {
    GameObject* list = MakeRect("List", nullptr, {0, 0}, {300, 300});
    auto* rec = list->AddComponent<Recorder>();
    GameObject* arrow = MakeRect("Arrow", list, {0, 0}, {80, 80});
    auto* trigger = arrow->AddComponent<EventTrigger>();
    int downs = 0, ups = 0;
    trigger->onPointerDown.AddListener([&] { ++downs; });
    trigger->onPointerUp.AddListener([&] { ++ups; });
    Press(At(0, 0));
    MoveTo(At(0, 40));
    Release(At(0, 40));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // The drag still reaches the list above.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(PointerRoutingTest, WorldObjectsGetMouseDownWhenNoUiIsHit) {
    GameObject* chick = GameObject::Create("Chick");
    chick->transform()->localPosition = {1, 1, 0};  // 102.4 px right and up of the centre
    auto* target = chick->AddComponent<RoundTarget>();
    auto* rec = chick->AddComponent<Recorder>();
    Tap(At(102.4f, 102.4f));
    EXPECT_EQ(target->mouseDowns, 1);
    // The same press reaches both OnMouseDown and the pointer handlers on the object.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(EventSystem::IsHitAtCenter(chick));
    // UI in front takes the press.
    MakeRect("Panel", nullptr, {102.4f, 102.4f}, {100, 100});
    // The panel has no handler for the press, but being hit is enough to keep it from the world
    // object.
    Tap(At(102.4f, 102.4f));
    EXPECT_EQ(target->mouseDowns, 1);
    EXPECT_FALSE(EventSystem::IsHitAtCenter(chick));
}

TEST_F(PointerRoutingTest, WorldPickersTakePartNearestFirst) {
    GameObject* far = GameObject::Create("Far");
    far->transform()->localPosition = {0, 0, 5};
    GameObject* near = GameObject::Create("Near");
    near->transform()->localPosition = {0, 0, 1};
    // Both pickers return their object for any point, so depth alone decides: z = 1 beats z = 5,
    // even though the far one was added first.
    EventSystem::AddWorldPicker("far", [far](Vector2) { return far; });
    EventSystem::AddWorldPicker("near", [near](Vector2) { return near; });
    EXPECT_EQ(EventSystem::RaycastWorld(At(0, 0)), near);
    EventSystem::RemoveWorldPicker("near");
    EXPECT_EQ(EventSystem::RaycastWorld(At(0, 0)), far);
    EventSystem::RemoveWorldPicker("far");
    EXPECT_EQ(EventSystem::RaycastWorld(At(0, 0)), nullptr);
}

TEST_F(PointerRoutingTest, AHandlerThatDestroysItsObjectEndsThePressCleanly) {
    int clicks = 0;
    Button* b = MakeButton("Close", nullptr, {0, 0}, {100, 100}, &clicks);
    GameObject* go = b->gameObject();
    // The object vanishes inside its own click callback, while the release is still being handled.
    // Neither b nor go may be used after the first tap; the second tap finds no button and the
    // count stays at 1.
    b->onClick.AddListener([go] { Object::DestroyImmediate(go); });
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
