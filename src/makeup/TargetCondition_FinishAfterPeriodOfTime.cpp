/*
 * Adds one fixed time step per call of TargetCondition until periodOfTime is reached, then fires
 * the done event once.
 */
#include "makeup/TargetCondition_FinishAfterPeriodOfTime.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using namespace platform;

void TargetCondition_FinishAfterPeriodOfTime::Reflect(Fields& f) {
    TargetConditionBase::Reflect(f);
    f.Field("periodOfTime", periodOfTime);
    f.Field("timer", timer);
    f.Field("targetDone", targetDone);
}

void TargetCondition_FinishAfterPeriodOfTime::Start() { RequireLastingTrigger(); }

void TargetCondition_FinishAfterPeriodOfTime::TargetCondition() {
    if (targetDone) return;
    // The timer is tested before it grows, so completion comes one call after the period is
    // reached. With a period of 0.05 and steps of 0.02 it goes 0.02, 0.04, 0.06, and the fourth
    // call completes; a period of 0 completes on the first.
    if (timer < periodOfTime) {
        timer += Time::fixedDeltaTime;
        Debug::Log("Object: " + gameObject()->name + "Timer: " + FloatText(timer));
    } else {
        // The zone's collider stays on: a done zone simply does nothing more.
        targetDone = true;
        event_TargetDone.Invoke();
    }
}

void TargetCondition_FinishAfterPeriodOfTime::TargetEffects_Start() { Debug::Log("TargetEffects_Start"); }

void TargetCondition_FinishAfterPeriodOfTime::TargetEffects_Stop() { Debug::Log("TargetEffects_Stop"); }
