/*
 * Controllers are parsed from JSON text, set on an Animator over a small tree of objects, and
 * stepped with fixed ticks so that the state, the curve values and the calls made by clip events
 * can be compared with numbers worked out by hand. Parameters set on the animator take effect when
 * the next tick checks the transitions. Event calls end up in one global list, which the fixture
 * empties before each test. The last two tests need no objects: one feeds broken JSON to the
 * parser, the other loads the controllers that the game ships.
 */
#include <string>
#include <vector>

#include "platform/anim/AnimTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Registry.h"
#include "platform/data/AssetLoaders.h"
#include "platform/ui/CanvasGroup.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Filled by IconSwitch in the order in which the clip events fire, so it shows both how often and
// in what order they came.
std::vector<std::string> g_calls;

// Receives the clip events; it sits on the same object as the animator.
class IconSwitch : public Component {
public:
    CS_COMPONENT(IconSwitch)
    void Selfie() { g_calls.push_back("Selfie"); }
    // Takes the event's "argument", so the recorded text proves that the value came through from
    // the JSON.
    void Named(std::string s) { g_calls.push_back("Named:" + s); }
};

// A door: "Closed" by default, "Open" while IsOpen, "Knock" on a trigger
// from anywhere, back to "Closed" one clip-length after the knock.
const char* kDoor = R"({
  "parameters": [{"name": "IsOpen", "type": "bool"}, {"name": "knock", "type": "trigger"}],
  "defaultState": "Closed",
  "states": [
    {"name": "Closed", "clip": "close"},
    {"name": "Open", "clip": "open"},
    {"name": "Knock", "clip": "knock"}
  ],
  "transitions": [
    {"from": "Closed", "to": "Open", "conditions": [{"bool": "IsOpen", "is": true}]},
    {"from": "Open", "to": "Closed", "conditions": [{"bool": "IsOpen", "is": false}]},
    {"from": "Any", "to": "Knock", "conditions": [{"trigger": "knock"}]},
    {"from": "Knock", "to": "Closed", "exitTime": 1}
  ],
  "clips": {
    "close": {"curves": [{"path": "Panel", "property": "scale", "keys": [[0, 1], [0.2, 0.6]]}]},
    "open": {
      "curves": [
        {"path": "Panel", "property": "scale", "keys": [[0, 0.6], [0.4, 1.0]]},
        {"path": "Panel", "property": "position.y", "interpolation": "smooth", "keys": [[0, -100], [0.4, 0]]},
        {"property": "alpha", "keys": [[0, 0, "OutQuad"], [0.4, 1]]},
        {"path": "Panel/Badge", "property": "active", "keys": [[0, false], [0.3, true]]}
      ],
      "events": [{"time": 0.25, "function": "Selfie"}, {"time": 0.1, "function": "Named", "argument": "hi"}]
    },
    "knock": {"length": 0.5, "curves": [{"path": "Panel", "property": "rotation.z", "keys": [[0, 0], [0.25, 10], [0.5, 0]]}]}
  }
})";

class AnimatorTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_calls.clear();
        // Clip events name their functions as text, so both methods are registered under the names
        // that the JSON uses.
        Registry::RegisterComponent<IconSwitch>("IconSwitch");
        Registry::RegisterMethod("IconSwitch", "Selfie", &IconSwitch::Selfie);
        Registry::RegisterMethod("IconSwitch", "Named", &IconSwitch::Named);
        std::string error;
        // A failed parse gives a null controller and puts the reason into error, which the
        // assertion prints.
        door = AnimatorController::Parse(kDoor, "door.json", &error);
        ASSERT_TRUE(door) << error;

        root = GameObject::Create("Door");
        group = root->AddComponent<CanvasGroup>();
        // The names must match the paths in the clips, "Panel" and "Panel/Badge", which start from
        // the animator's object; a curve without a path acts on that object itself.
        panel = GameObject::Create("Panel");
        panel->transform()->SetParent(root->transform(), false);
        badge = GameObject::Create("Badge");
        badge->transform()->SetParent(panel->transform(), false);
        // Hidden at the start, so that the step of the "active" curve to true can be seen.
        badge->SetActive(false);
        root->AddComponent<IconSwitch>();
        animator = root->AddComponent<Animator>();
        animator->SetController(door);
    }
    // Frames of exactly 0.05 s.
    static void Run(float s) {
        // The 0.5 rounds to the nearest count, as a division such as 0.3 / 0.05 may come out just
        // under 6 and would otherwise lose a tick.
        int n = static_cast<int>(s / 0.05f + 0.5f);
        for (int i = 0; i < n; ++i) MainLoop::Tick(0.05f);
    }

    std::shared_ptr<AnimatorController> door;
    GameObject *root = nullptr, *panel = nullptr, *badge = nullptr;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolDrivesOpenAndCloseAndTheClipHasItsValueAtAGivenTime) {
    Run(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Closed");
    animator->SetBool("IsOpen", true);
    EXPECT_TRUE(animator->GetBool("IsOpen"));
    Run(0.2f);  // 0.2 s into "open"
    EXPECT_EQ(animator->currentStateName(), "Open");
    // Half of the 0.4 s has passed: 0.6 + 0.4 x 0.5 = 0.8.
    EXPECT_NEAR(panel->transform()->localScale.x, 0.8f, 1e-4);          // linear 0.6 -> 1.0
    EXPECT_NEAR(panel->transform()->localPosition.y, -50.0f, 1e-3);     // smooth: halfway is half
    // The ease gives 1 - (1 - 0.5)^2 = 0.75, where a linear curve would give 0.5.
    EXPECT_NEAR(group->alpha, 0.75f, 1e-4);                            // OutQuad at 0.5
    // An on-off curve does not blend: at 0.2 s it still holds the value of its first key, until
    // the key at 0.3 s is reached.
    EXPECT_FALSE(badge->activeSelf());
    Run(0.1f);
    EXPECT_TRUE(badge->activeSelf());  // stepped on at 0.3 s
    Run(1.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale.x, 1.0f);  // held at the end
    animator->SetBool("IsOpen", false);
    Run(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Closed");
    // Halfway through the 0.2 s closing clip, from 1 down to 0.6. The value is the clip's own,
    // with no blend from the open state.
    EXPECT_NEAR(panel->transform()->localScale.x, 0.8f, 1e-4);
}

TEST_F(AnimatorTest, TriggerFiresOnceFromAnyStateAndExitTimeReturns) {
    animator->SetTrigger("knock");
    // The trigger waits until a tick takes a transition with it, and that same transition clears
    // it.
    EXPECT_TRUE(animator->IsTriggerSet("knock"));
    Run(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Knock");
    EXPECT_FALSE(animator->IsTriggerSet("knock"));  // consumed
    // The middle key, 10 degrees at 0.25 s, is hit exactly, so the tick that enters the state
    // already counts towards its time.
    EXPECT_NEAR(panel->transform()->localEulerAngles().z, 10.0f, 1e-2);
    // The knock has then run for 0.55 s of its 0.5; an exitTime of 1 stands for one whole clip
    // length.
    Run(0.3f);  // past the clip's end: the exit-time transition
    EXPECT_EQ(animator->currentStateName(), "Closed");
    // A trigger that re-enters the state it is in restarts it.
    animator->SetTrigger("knock");
    Run(0.05f);
    animator->SetTrigger("knock");
    Run(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Knock");
    // Had the second trigger been ignored, the time would be 0.1; 0.05 shows that the state began
    // anew.
    EXPECT_NEAR(animator->stateTime(), 0.05f, 1e-4);
    animator->SetTrigger("knock");
    animator->ResetTrigger("knock");
    Run(0.05f);
    // The trigger was taken back before a tick could see it, so the state simply runs on from 0.05
    // to 0.1.
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-4);
}

TEST_F(AnimatorTest, AnimationEventsFireOnceInTimeOrder) {
    animator->SetBool("IsOpen", true);
    Run(0.2f);
    // The JSON lists the event at 0.25 s before the one at 0.1 s, yet only the earlier one in time
    // has fired after 0.2 s.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Named:hi"}));
    // Far past the end of a clip that does not loop: the state is held there and no event comes
    // again.
    Run(2.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Named:hi", "Selfie"}));
}

TEST_F(AnimatorTest, LoopingClipCallsItsEventOncePerPass) {
    std::string error;
    // No default state is named here, and the only state is the one that runs.
    auto spinner = AnimatorController::Parse(R"({
      "states": [{"name": "Spin", "clip": "spin"}],
      "clips": {"spin": {"length": 0.5, "loop": true,
                         "curves": [{"path": "Panel", "property": "rotation.z", "keys": [[0, 0], [0.5, 90]]}],
                         "events": [{"time": 0.1, "function": "Selfie"}]}}
    })", "spinner.json", &error);
    ASSERT_TRUE(spinner) << error;
    animator->SetController(spinner);
    Run(1.2f);  // passes 0.1, 0.6 and 1.1
    EXPECT_EQ(g_calls.size(), 3u);
    // 1.2 - 2 x 0.5 = 0.2 s into the pass, so 90 x 0.2 / 0.5 = 36 degrees.
    EXPECT_NEAR(panel->transform()->localEulerAngles().z, 36.0f, 0.05f);  // 0.2 s into the third pass
    // Going from 1.2 s to 2.2 s in one step crosses the event at 1.6 and 2.1, which makes 3 + 2 =
    // 5 calls.
    animator->Advance(1.0f);  // one long frame still calls once per pass
    EXPECT_EQ(g_calls.size(), 5u);
}

TEST_F(AnimatorTest, PlayJumpsAndRebindRestoresTheObjects) {
    // Set before the knock first turns the panel; this is the angle that Rebind has to bring back.
    panel->transform()->SetLocalEulerAngles({0, 0, 30});
    animator->Play("Knock");
    Run(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Knock");
    // On the way to the 10 degrees at 0.25 s: 10 x 0.1 / 0.25 = 4.
    EXPECT_NEAR(panel->transform()->localEulerAngles().z, 4.0f, 1e-2);
    animator->Play("Knock");  // already there: goes on
    Run(0.1f);
    EXPECT_NEAR(animator->stateTime(), 0.2f, 1e-4);
    // A start time given outright restarts the state even when it is the current one, and without
    // waiting for a tick.
    animator->Play("Knock", 0);  // explicit start
    EXPECT_NEAR(animator->stateTime(), 0.0f, 1e-4);
    animator->SetBool("IsOpen", true);
    // Puts back the objects' own values, the default state and the parameters together; IsOpen is
    // set just before to show the last of these.
    animator->Rebind();
    EXPECT_EQ(animator->currentStateName(), "Closed");
    EXPECT_NEAR(panel->transform()->localEulerAngles().z, 30.0f, 1e-2);
    EXPECT_FALSE(animator->GetBool("IsOpen"));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndShowingAgainStartsOver) {
    animator->SetBool("IsOpen", true);
    Run(0.1f);
    animator->SetEnabled(false);
    Run(0.5f);
    // The value after 0.1 s, 0.6 + 0.4 x 0.25 = 0.7, has stayed through the half second during
    // which the animator was off.
    EXPECT_NEAR(panel->transform()->localScale.x, 0.7f, 1e-4);
    animator->SetEnabled(true);
    // Switching it on again resets the state and the parameters at once, so a caller has to set
    // its bools after enabling, not before.
    EXPECT_EQ(animator->currentStateName(), "Closed");
    EXPECT_FALSE(animator->GetBool("IsOpen"));
    // Hiding and showing the whole object must leave the animator working: the next tick takes the
    // transition to "Open".
    root->SetActive(false);
    root->SetActive(true);
    animator->SetBool("IsOpen", true);
    Run(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Open");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedNotFatal) {
    animator->SetBool("Nope", true);
    animator->SetTrigger("nope");
    animator->Play("Nowhere");
    EXPECT_TRUE(Debug::Contains("no bool 'Nope'"));
    EXPECT_TRUE(Debug::Contains("no state 'Nowhere'"));
    EXPECT_EQ(animator->currentStateName(), "Closed");
}

// Each case breaks a single rule, and the message has to contain the reason, so a refusal on other
// grounds would also fail.
TEST(AnimatorControllerData, BrokenControllersAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"states": []})", "needs states"},
        {R"({"states": [{"name": "A", "clip": "missing"}]})", "no clip named 'missing'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})", "no state 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"bool": "x"}]}]})",
         "no parameter 'x'"},
        {R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"curves": [{"property": "wobble", "keys": [[0, 1]]}]}}})",
         "unknown property 'wobble'"},
        {R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"curves": [{"property": "scale", "keys": [[0.5, 1], [0.2, 2]]}]}}})",
         "key times must increase"},
        {R"({"states": [{"name": "A"}], "colour": 1})", "unknown key 'colour'"},
        {"{not json", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so that no reason is left over from the one before.
        std::string error;
        EXPECT_EQ(AnimatorController::Parse(c.json, "bad.json", &error), nullptr) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Every controller the game ships loads, and the states the screens play exist.
TEST(AnimatorControllerData, ShippedControllersLoadWithTheirStates) {
    // No fixture runs here, so the test registers the animation types itself before it loads
    // anything.
    RegisterAnimTypes();
    struct Case {
        const char* path;
        std::vector<std::string> states;
    } cases[] = {
        {"animations/popup.json", {"Closed", "Open"}},
        {"animations/menu.json", {"Closed", "Open"}},
        {"animations/transition.json", {"Transition", "TransitionReverse"}},
        {"animations/loading.json", {"Arriving"}},
        {"animations/scroll_holder.json", {"Show"}},
        {"animations/dress_particle.json", {"Particle"}},
        {"animations/photo_selection.json", {"ShowPicturesSelection"}},
        {"animations/picture_frame_1.json", {"PictureChoose1", "PictureFlyAway1"}},
        {"animations/picture_frame_2.json", {"PictureChoose2", "PictureFlyAway2"}},
        {"animations/picture_frame_3.json", {"PictureChoose3", "PictureFlyAway3"}},
        {"animations/picture_frame_4.json", {"PictureChoose4", "PictureFlyAway4"}},
        {"animations/chick_shooting.json", {"ShootingStart"}},
        {"animations/chick_camera.json", {"Rear", "Selfie"}},
        {"animations/contest.json", {"Pic1Upscale", "Pic2Upscale", "Pic3Upscale"}},
    };
    for (const Case& c : cases) {
        // Check returns nothing for a sound controller, and a failure here does not stop the loop,
        // so the remaining paths are still tried.
        EXPECT_EQ(AnimatorController::Check(c.path), std::nullopt) << c.path;
        auto controller = AssetLoaders::Load<AnimatorController>(c.path);
        ASSERT_TRUE(controller) << c.path;
        // FindState gives an index, so 0 is a valid answer. The lists name states that must be
        // there; a controller may have others.
        for (const auto& s : c.states) EXPECT_GE(controller->FindState(s), 0) << c.path << " " << s;
    }
}

}  // namespace
