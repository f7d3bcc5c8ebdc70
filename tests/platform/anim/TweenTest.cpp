/*
 * Checks tweens and sequences by stepping the main loop in fixed small frames and comparing values
 * at known times. A test starts a tween on a transform, a group or a graphic, calls Run, and reads
 * the property back; callbacks write to locals of the test to show when and how often they fired.
 * The set of live tweens is static and shared by all tests, so the fixture clears it on both sides
 * of each one.
 */
#include <string>
#include <vector>

#include "platform/anim/Sequence.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class TweenTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Tween::KillAll();
    }
    void TearDown() override {
        // The callbacks hold references to locals of the test body, which are gone by now, so no
        // leftover tween may be ticked from here on. The kill therefore comes before the base
        // tear-down.
        Tween::KillAll();
        WorldTest::TearDown();
    }
    // Exactly `s` seconds in frames of 1/100 s (the tweens see each frame's delta).
    static void Run(float s) {
        // Adding 0.5 rounds to the nearest frame; without it a product just under a whole number
        // would be cut down and lose a frame. For 0.05 s: 5 + 0.5 is cut to 5 frames.
        int n = static_cast<int>(s * 100 + 0.5f);
        for (int i = 0; i < n; ++i) MainLoop::Tick(0.01f);
    }
};

TEST_F(TweenTest, ScaleAtHalfTimeFollowsOutQuadAndCallsBackOnceAtTheEnd) {
    auto* go = GameObject::Create("Body");
    go->transform()->localScale = {0, 0, 1};
    int done = 0;
    Tween::Scale(go->transform(), 1.0f, 1.0f).OnComplete([&] { ++done; });  // default ease: OutQuad
    Run(0.5f);
    EXPECT_NEAR(go->transform()->localScale.x, 0.75f, 1e-4);  // 1 - (1 - 0.5)^2
    EXPECT_NEAR(go->transform()->localScale.y, 0.75f, 1e-4);
    EXPECT_FLOAT_EQ(go->transform()->localScale.z, 1.0f);
    EXPECT_EQ(done, 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 1.0f);
    EXPECT_EQ(done, 1);
    // Runs on past the end to show that completion is not reported a second time.
    Run(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, EasesAtAQuarter) {
    // Values at t = 0.25: InQuad is 0.25^2 = 0.0625, OutQuad is 1 - 0.75^2 = 0.4375, InOutQuad is
    // 2 * 0.25^2 = 0.125 and InOutSine is (1 - cos 45°) / 2 = 0.1464.
    struct Case {
        Ease ease;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f},   {Ease::InQuad, 0.0625f},   {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f}, {Ease::InOutSine, 0.146447f}, {Ease::OutBack, 0.8174f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.expected, 1e-3) << static_cast<int>(c.ease);
    // OutBack overshoots before it settles.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, 1.0f), 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadLate) {
    auto* go = GameObject::Create("Mask");
    auto* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0.2f;
    Tween::Fade(group, 1.0f, 0.4f).SetEase(Ease::Linear).SetDelay(0.3f);
    Run(0.2f);
    group->alpha = 0.0f;  // changed during the delay: the tween starts from here
    // Ends the 0.3 s delay exactly, so the fade has not moved the alpha yet.
    Run(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Run(0.2f);
    // Halfway through 0.4 s from 0 to 1. Had the start been read when the tween was made, it would
    // be 0.2 + 0.8 * 0.5 = 0.6.
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
}

TEST_F(TweenTest, FadeOfAnObjectUsesItsGroupElseItsGraphicColour) {
    // The calendar's mask: transparent black, faded to half in 0.2 s, hidden when it closes.
    auto* mask = GameObject::Create("MaskBg");
    auto* image = mask->AddComponent<Text>();  // any graphic: its colour's alpha
    image->color = {0, 0, 0, 0};
    bool hidden = false;
    Tween::Fade(mask, 0.5f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { hidden = true; });
    Run(0.1f);
    EXPECT_NEAR(image->color.a, 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(image->color.r, 0.0f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_TRUE(hidden);
    // From now on the same Fade call finds a group and drives that instead; the graphic's colour
    // keeps the 0.5 it ended with.
    auto* group = mask->AddComponent<CanvasGroup>();
    Tween::Fade(mask, 0.0f, 0.1f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

TEST_F(TweenTest, SequencePlaysItsItemsInOrder) {
    // The sign-in panel's zoom: 0 -> 1.1 (0.2 s) -> 0.95 (0.1 s) -> 1.0 (0.05 s).
    auto* go = GameObject::Create("Panel");
    auto* t = go->transform();
    t->localScale = {0, 0, 1};
    std::vector<std::string> order;
    // Timeline in seconds: "up" ends at 0.2; the joined tween starts together with "down" and ends
    // at 0.22, "down" at 0.3, followed at once by the callback; the last scale ends at 0.35 and
    // the interval at 0.45, when "done" fires. Each Scale must read its start value when its turn
    // comes, not when it is created.
    Sequence::Create()
        .Append(Tween::Scale(t, 1.1f, 0.2f).OnComplete([&] { order.push_back("up"); }))
        .Append(Tween::Scale(t, 0.95f, 0.1f).OnComplete([&] { order.push_back("down"); }))
        .Join(Tween::To(nullptr, [] { return 0.0f; }, [](float) {}, 1, 0.02f).OnComplete([&] { order.push_back("joined"); }))
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(Tween::Scale(t, 1.0f, 0.05f))
        .AppendInterval(0.1f)
        .OnComplete([&] { order.push_back("done"); });
    Run(0.2f);
    EXPECT_NEAR(t->localScale.x, 1.1f, 1e-4);
    EXPECT_EQ(order, (std::vector<std::string>{"up"}));
    Run(0.05f);
    EXPECT_LT(t->localScale.x, 1.1f);  // on its way down from 1.1, not from 0
    EXPECT_GT(t->localScale.x, 0.95f);
    Run(0.05f);
    EXPECT_NEAR(t->localScale.x, 0.95f, 1e-4);
    EXPECT_EQ(order, (std::vector<std::string>{"up", "joined", "down", "callback"}));
    Run(0.05f);
    EXPECT_NEAR(t->localScale.x, 1.0f, 1e-4);
    EXPECT_EQ(order.size(), 4u);  // the interval still runs
    Run(0.1f);
    EXPECT_EQ(order.back(), "done");
}

TEST_F(TweenTest, TweenDiesWithItsTarget) {
    auto* go = GameObject::Create("Body");
    bool called = false;
    Tween tween = Tween::Scale(go->transform(), 2.0f, 0.5f).OnComplete([&] { called = true; });
    Run(0.1f);
    // Destroyed 0.1 s into a 0.5 s tween. The run that follows goes past the planned end, so a
    // tween that outlived its target would show up through its callback.
    Object::DestroyImmediate(go);
    Run(0.5f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    auto* go = GameObject::Create("Body");
    int called = 0;
    Tween::Scale(go->transform(), 2.0f, 0.5f).OnComplete([&] { ++called; });
    Run(0.1f);
    // The true asks for completion: the value jumps to its end and OnComplete fires. The result is
    // the number of tweens killed.
    EXPECT_EQ(Tween::KillTweensOf(go, true), 1);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 2.0f);
    EXPECT_EQ(called, 1);
    Tween plain = Tween::Scale(go->transform(), 3.0f, 0.5f);
    // Killed without completing and before any frame ran, so the scale stays at the 2 left by the
    // first tween.
    plain.Kill();
    Run(0.5f);
    EXPECT_FLOAT_EQ(go->transform()->localScale.x, 2.0f);
}

}  // namespace
