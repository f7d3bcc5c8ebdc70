#pragma once
// A zone that wants just enough work: taking the tool off after more than
// minTime and less than maxTime seconds completes it, staying too long fails
// the attempt, and every visit starts from zero.
#include "makeup/TargetConditionBase.h"

class TargetCondition_RightAmountOfTime : public TargetConditionBase {
public:
    CS_COMPONENT(TargetCondition_RightAmountOfTime)

    float minTime = 0;
    float maxTime = 0;
    platform::SceneEvent event_BecameGoodDone;
    platform::SceneEvent event_BecameOverDone;
    platform::SceneEvent event_TargetFail;
    float timer = 0;
    ETargetDoneGood tgd = ETargetDoneGood::UnderDone;
    bool goodDoneFlag = false;
    bool overDoneFlag = false;

    void Reflect(platform::Fields& f) override;
    void Start() override;
    void TargetCondition() override;
    void TargetEffects_Start() override;
    void TargetEffects_Stop() override;
};
