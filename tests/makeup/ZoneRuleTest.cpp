/*
 * Checks when the zones of the make-up scenes count as done: fading in or out, time spent on the
 * zone, the right amount of time, and plain contact. Most tests call TargetCondition directly, one
 * call standing for one contact, while the right-amount test moves a real tool on and off the
 * zone. Counters attached to the zone's events before the action record how often each fired.
 * Settings are written before the first frame, because the zones check or adjust them when the
 * scene starts.
 */
#include <gtest/gtest.h>

#include "DragFixture.h"
#include "makeup/TargetCondition_DragToPlace.h"
#include "makeup/TargetCondition_FadeIn.h"
#include "makeup/TargetCondition_FadeOut.h"
#include "makeup/TargetCondition_FinishAfterPeriodOfTime.h"
#include "makeup/TargetCondition_RightAmountOfTime.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

class ZoneRuleTest : public testsupport::DragTest {
protected:
    // Builds a zone with its collider and image in place before the fade is added, and sets
    // fadeAmount before the first frame runs. The zone returned has therefore already started.
    template <class Fade>
    Fade* FadeZone(float startAlpha, float fadeAmount) {
        auto* go = GameObject::Create("Zone");
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<Image>()->color.a = startAlpha;
        auto* zone = go->AddComponent<Fade>();
        zone->fadeAmount = fadeAmount;
        Frames(1);
        return zone;
    }
};

// Each call here raises alpha by fadeAmount / 1000, so 250 gives 0.25, which floats hold exactly,
// and four calls reach 1.0 to the bit. Reaching the limit does not complete the zone; the next
// call, which finds it reached, does.
TEST_F(ZoneRuleTest, FadeInAt250NeedsFourRisesToExactlyOneAndAFifthUnitToComplete) {
    auto* zone = FadeZone<TargetCondition_FadeIn>(0, 250);
    auto done = Counter(zone->event_TargetDone);
    for (int i = 0; i < 4; ++i) zone->TargetCondition();
    EXPECT_EQ(zone->targetImage->color.a, 1.0f);
    EXPECT_EQ(*done, 0);
    EXPECT_TRUE(zone->GetComponent<Collider2D>()->enabled());

    zone->TargetCondition();
    EXPECT_EQ(*done, 1);
    EXPECT_TRUE(zone->targetDone);
    // The collider goes off on completion, so the finished zone can no longer be touched.
    EXPECT_FALSE(zone->GetComponent<Collider2D>()->enabled());
    EXPECT_TRUE(Debug::Contains("Aplha limit reached: 1"));

    zone->TargetCondition();  // done for good
    EXPECT_EQ(*done, 1);
}

// The rise is 0.3 whatever room is left, so 0.9 becomes 1.2 and not 1.
TEST_F(ZoneRuleTest, FadeInDoesNotClampTheLastRise) {
    auto* zone = FadeZone<TargetCondition_FadeIn>(0.9f, 300);
    zone->TargetCondition();
    EXPECT_FLOAT_EQ(zone->targetImage->color.a, 1.2f);
}

// The mirror of the fade-in: 1 falls to 0.5, then to 0, and the third call completes.
TEST_F(ZoneRuleTest, FadeOutWearsDownAndCompletesAtZero) {
    auto* zone = FadeZone<TargetCondition_FadeOut>(1, 500);
    auto done = Counter(zone->event_TargetDone);
    zone->TargetCondition();
    zone->TargetCondition();
    EXPECT_EQ(zone->targetImage->color.a, 0.0f);
    EXPECT_EQ(*done, 0);
    zone->TargetCondition();
    EXPECT_EQ(*done, 1);
    EXPECT_FALSE(zone->GetComponent<Collider2D>()->enabled());
}

TEST_F(ZoneRuleTest, FadeZoneWithoutImageFailsAtSceneStart) {
    auto* go = GameObject::Create("Zone");
    go->AddComponent<TargetCondition_FadeIn>();
    Frames(1);
    EXPECT_TRUE(Debug::Contains("Image component is missing!"));
}

TEST_F(ZoneRuleTest, TimedZonesRefuseAContactTrigger) {
    auto* a = Zone<TargetCondition_FinishAfterPeriodOfTime>("A", {});
    auto* b = Zone<TargetCondition_RightAmountOfTime>("B", {});
    a->effectTriggerEnum = EEffectTriggerEnum::OnZoneEnter;
    b->effectTriggerEnum = EEffectTriggerEnum::OnZoneEnter;
    Frames(1);
    int failures = 0;
    // The lines are counted because both zones log the same message: Debug::Contains would be
    // satisfied if only one of them had refused.
    for (const auto& line : Debug::Lines())
        if (line.find("effectTriggerEnum should be set OnZoneStay or OnRub for this effect") != std::string::npos)
            ++failures;
    EXPECT_EQ(failures, 2);
}

TEST_F(ZoneRuleTest, PeriodAddsUpOverVisitsAndKeepsItsCollider) {
    auto* zone = Zone<TargetCondition_FinishAfterPeriodOfTime>("Zone", {});
    zone->effectTriggerEnum = EEffectTriggerEnum::OnZoneStay;
    zone->periodOfTime = 0.05f;
    auto done = Counter(zone->event_TargetDone);
    Frames(1);
    zone->TargetCondition();
    // If stopping cleared the time, the call that completes below would be only the third one
    // counted, and three calls are not enough.
    zone->TargetEffects_Stop();  // leaving keeps the time
    zone->TargetCondition();
    zone->TargetCondition();
    EXPECT_EQ(*done, 0);
    zone->TargetCondition();
    EXPECT_EQ(*done, 1);
    // Unlike the fades, this zone stays touchable after it is done.
    EXPECT_TRUE(zone->GetComponent<Collider2D>()->enabled());
}

TEST_F(ZoneRuleTest, DragToPlaceCompletesOnEveryContact) {
    auto* zone = Zone<TargetCondition_DragToPlace>("Zone", {});
    zone->effectTriggerEnum = EEffectTriggerEnum::OnRub;
    Frames(1);
    // The zone replaces the OnRub set above with OnZoneEnter when it starts.
    EXPECT_EQ(zone->effectTriggerEnum, EEffectTriggerEnum::OnZoneEnter);
    auto done = Counter(zone->event_TargetDone);
    zone->TargetCondition();
    zone->TargetCondition();
    // Nothing latches here: two contacts give two events, where a fade zone fires once.
    EXPECT_EQ(*done, 2);
}

// Staying on a right-amount zone (minTime 1, maxTime 2) for a while, then leaving.
struct StayCase {
    float seconds;
    // How many times each of the zone's four events must have fired once the tool has left.
    int goodDone, overDone, targetDone, fail;
};

class RightAmountStayTest : public ZoneRuleTest, public ::testing::WithParamInterface<StayCase> {};

TEST_P(RightAmountStayTest, LeavingDecidesTheOutcomeAndResets) {
    const StayCase c = GetParam();
    TopLimit();
    auto* zone = Zone<TargetCondition_RightAmountOfTime>("Zone", {});
    zone->effectTriggerEnum = EEffectTriggerEnum::OnZoneStay;
    zone->minTime = 1;
    zone->maxTime = 2;
    ItemDrag* tool = Tool();
    Target(tool, zone);
    auto good = Counter(zone->event_BecameGoodDone);
    auto over = Counter(zone->event_BecameOverDone);
    auto done = Counter(zone->event_TargetDone);
    auto fail = Counter(zone->event_TargetFail);
    // One step lets the zone and the tool start before the tool arrives.
    Steps(1);

    MoveTo(tool, {0, 0, 0});
    // Seconds become steps of 0.02 s: 0.5 s is 25 steps and 1.5 s is 75. Adding 0.5 rounds to the
    // nearest step, since the cast alone would cut 24.99 down to 24.
    Steps(static_cast<int>(c.seconds / 0.02f + 0.5f));
    // Only the final verdicts are checked here; the good and over events are left out of this sum.
    EXPECT_EQ(*done + *fail, 0) << "nothing is decided while the tool stays";
    MoveTo(tool, {100, 0, 0});
    Steps(1);

    EXPECT_EQ(*good, c.goodDone);
    EXPECT_EQ(*over, c.overDone);
    EXPECT_EQ(*done, c.targetDone);
    EXPECT_EQ(*fail, c.fail);
    // Leaving returns the zone to its starting state, so another visit counts from zero.
    EXPECT_EQ(zone->timer, 0.0f);
    EXPECT_EQ(zone->tgd, ETargetDoneGood::UnderDone);
    EXPECT_FALSE(zone->goodDoneFlag || zone->overDoneFlag);
    EXPECT_FALSE(tool->currentTarget);
}

// The stays lie half a second from the limits 1 and 2, so one step more or less cannot change an
// outcome. Too short fires nothing, 1.5 s is good and done, and 2.5 s passes through good into
// over and fails.
INSTANTIATE_TEST_SUITE_P(Outcomes, RightAmountStayTest,
                         ::testing::Values(StayCase{0.5f, 0, 0, 0, 0}, StayCase{1.5f, 1, 0, 1, 0},
                                           StayCase{2.5f, 1, 1, 0, 1}));

}  // namespace
