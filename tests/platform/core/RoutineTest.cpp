/*
 * Checks coroutines run by a component: when each kind of wait resumes within a frame, and what
 * ends a routine early. Runner logs its frame callbacks and its routines' steps into the shared
 * g_log, so the order of entries shows the phase in which a routine woke up. Time is virtual and
 * moves through Frames and Seconds at 1/60 s a frame, so waits follow frame counts rather than the
 * wall clock.
 */
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneError.h"
#include "platform/core/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
std::vector<std::string> g_log;

class Runner : public Component {
public:
    CS_COMPONENT(Runner)
    void FixedUpdate() override { g_log.push_back("fixed"); }
    void Update() override { g_log.push_back("update"); }
    void LateUpdate() override { g_log.push_back("late"); }

    // The tag is taken by value because the coroutine keeps its parameters across the wait; a
    // reference to the caller's temporary would dangle by then.
    Routine SecondsC(float s, std::string tag) {
        g_log.push_back(tag + ":begin");
        co_await WaitForSeconds{s};
        g_log.push_back(tag + ":end@" + std::to_string(Time::frameCount));
    }
    Routine FrameC() {
        co_await NextFrame{};
        g_log.push_back("next-frame");
    }
    Routine EndOfFrameC() {
        co_await WaitForEndOfFrame{};
        g_log.push_back("end-of-frame");
    }
    Routine FixedC() {
        co_await WaitForFixedUpdate{};
        g_log.push_back("after-fixed");
    }
    Routine OuterC() {
        co_await InnerC();
        g_log.push_back("outer-after-inner");
    }
    Routine InnerC() {
        co_await WaitForSeconds{0.05f};
        g_log.push_back("inner");
    }
    Routine ThrowsC() {
        co_await NextFrame{};
        throw SceneError("There is no 'TopLimit' game object on the scene!");
    }
};

class RoutineTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_log.clear();
        go = GameObject::Create("Runner");
        runner = go->AddComponent<Runner>();
    }
    bool Has(const std::string& s) const { return std::find(g_log.begin(), g_log.end(), s) != g_log.end(); }
    GameObject* go = nullptr;
    Runner* runner = nullptr;
};
}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceAndSecondsWaitInVirtualTime) {
    runner->StartCoroutine(runner->SecondsC(0.5f, "a"));
    EXPECT_EQ(g_log, std::vector<std::string>{"a:begin"});
    Frames(29);
    EXPECT_EQ(g_log.back(), "late");
    Frames(1);
    EXPECT_TRUE(Has("a:end@30"));  // 30 frames of 1/60 s
}

TEST_F(RoutineTest, EachWaitKindResumesInItsPhase) {
    // Frame 1 reaches 0.0167 s, short of a 0.02 s fixed step, so the first step falls in the
    // measured frame.
    Frames(1);
    g_log.clear();
    runner->StartCoroutine(runner->FrameC());
    runner->StartCoroutine(runner->EndOfFrameC());
    runner->StartCoroutine(runner->FixedC());
    Frames(1);
    // A 1/60 s frame holds no full 0.02 s fixed step yet on frame 2 (0.0333 s total: one step).
    std::vector<std::string> expect{"fixed", "after-fixed", "update", "next-frame", "late", "end-of-frame"};
    EXPECT_EQ(g_log, expect);
}

TEST_F(RoutineTest, ANestedRoutineIsAwaited) {
    runner->StartCoroutine(runner->OuterC());
    Seconds(0.1f);
    auto inner = std::find(g_log.begin(), g_log.end(), "inner");
    auto outer = std::find(g_log.begin(), g_log.end(), "outer-after-inner");
    ASSERT_NE(inner, g_log.end());
    ASSERT_NE(outer, g_log.end());
    EXPECT_LT(inner, outer);
}

TEST_F(RoutineTest, OwnerDestroyedOrDeactivatedMidWaitNeverResumes) {
    runner->StartCoroutine(runner->SecondsC(1.0f, "destroyed"));
    Seconds(0.5f);
    Object::Destroy(go);
    Seconds(1.0f);
    // The wait would have ended near frame 60, one second in; by now 1.5 s have run.
    EXPECT_FALSE(Has("destroyed:end@60") || Has("destroyed:end@61"));

    auto* other = GameObject::Create("Other")->AddComponent<Runner>();
    Coroutine c = other->StartCoroutine(other->SecondsC(0.2f, "hidden"));
    other->gameObject()->SetActive(false);
    // Deactivating ends the routine at once rather than pausing it, so reactivating below and
    // running 0.5 s, past the 0.2 s wait, must not bring it back.
    EXPECT_FALSE(c.IsRunning());
    other->gameObject()->SetActive(true);
    Seconds(0.5f);
    for (auto& s : g_log) EXPECT_EQ(s.find("hidden:end"), std::string::npos);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
    Coroutine a = runner->StartCoroutine(runner->SecondsC(0.1f, "a"));
    runner->StartCoroutine(runner->SecondsC(0.1f, "b"));
    runner->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    // b was started without keeping its handle, so stopping all is what ends it; 0.3 s then
    // outlasts both 0.1 s waits.
    runner->StopAllCoroutines();
    Seconds(0.3f);
    for (auto& s : g_log) EXPECT_EQ(s.find(":end"), std::string::npos);
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndIsLogged) {
    Coroutine c = runner->StartCoroutine(runner->ThrowsC());
    // The exception must stop at the routine: if it left the frame loop, the test itself would
    // fail.
    Frames(2);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(Debug::Contains("There is no 'TopLimit' game object on the scene!"));
}

TEST_F(RoutineTest, NoRoutineStartsOnAnInactiveObject) {
    go->SetActive(false);
    Coroutine c = runner->StartCoroutine(runner->SecondsC(0.1f, "x"));
    EXPECT_FALSE(c.IsRunning());
    // SecondsC logs its begin entry on its first step, so an empty log proves the body was never
    // entered.
    EXPECT_TRUE(g_log.empty());
}
