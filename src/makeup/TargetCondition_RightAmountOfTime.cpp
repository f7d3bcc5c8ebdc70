/*
 * Times a single visit of the tool and judges it when the tool leaves. TargetCondition adds up the
 * time and moves tgd from UnderDone to DoneGood to OverDone, announcing each change once;
 * TargetEffects_Stop turns the last state into a done or a fail event and resets the visit.
 */
#include "makeup/TargetCondition_RightAmountOfTime.h"

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

using namespace platform;

void TargetCondition_RightAmountOfTime::Reflect(Fields& f) {
    TargetConditionBase::Reflect(f);
    f.Field("minTime", minTime);
    f.Field("maxTime", maxTime);
    f.Field("event_BecameGoodDone", event_BecameGoodDone);
    f.Field("event_BecameOverDone", event_BecameOverDone);
    f.Field("event_TargetFail", event_TargetFail);
    f.Field("timer", timer);
    f.Field("tgd", tgd);
    f.Field("goodDoneFlag", goodDoneFlag);
    f.Field("overDoneFlag", overDoneFlag);
}

void TargetCondition_RightAmountOfTime::Start() {
    timer = 0;
    tgd = ETargetDoneGood::UnderDone;
    RequireLastingTrigger();
}

void TargetCondition_RightAmountOfTime::TargetCondition() {
    timer += Time::fixedDeltaTime;
    Debug::Log("Right Amount timer: " + FloatText(timer));
    // Both limits are exclusive for a good result: with minTime 1 and maxTime 2, a timer of
    // exactly 1 is still UnderDone and exactly 2 is already OverDone.
    if (timer < maxTime) {
        if (timer > minTime && !goodDoneFlag) {
            Debug::Log("GoodDoned" + FloatText(timer));
            goodDoneFlag = true;
            tgd = ETargetDoneGood::DoneGood;
            event_BecameGoodDone.Invoke();
        }
    } else if (!overDoneFlag) {
        Debug::Log("OverDoned" + FloatText(timer));
        overDoneFlag = true;
        tgd = ETargetDoneGood::OverDone;
        event_BecameOverDone.Invoke();
    }
}

void TargetCondition_RightAmountOfTime::TargetEffects_Start() { Debug::Log("TargetEffects_Start"); }

void TargetCondition_RightAmountOfTime::TargetEffects_Stop() {
    if (tgd == ETargetDoneGood::OverDone)
        event_TargetFail.Invoke();
    else if (tgd == ETargetDoneGood::DoneGood)
        event_TargetDone.Invoke();
    // The reset follows the events because the choice above reads tgd, and listeners can still
    // read the visit's timer and state. An UnderDone visit fires nothing but is reset too.
    goodDoneFlag = false;
    overDoneFlag = false;
    timer = 0;
    tgd = ETargetDoneGood::UnderDone;
}
