#pragma once
// A zone that is done after the tool has worked on it for periodOfTime
// seconds in all (visits add up: leaving does not reset the timer).
#include "makeup/TargetConditionBase.h"

class TargetCondition_FinishAfterPeriodOfTime : public TargetConditionBase {
public:
    CS_COMPONENT(TargetCondition_FinishAfterPeriodOfTime)

    float periodOfTime = 0;
    float timer = 0;
    bool targetDone = false;

    void Reflect(platform::Fields& f) override;
    void Start() override;
    void TargetCondition() override;
    void TargetEffects_Start() override;
    void TargetEffects_Stop() override;
};
