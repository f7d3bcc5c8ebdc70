#pragma once
// A zone that is done as soon as the tool touches it, every time it does.
#include "makeup/TargetConditionBase.h"

class TargetCondition_DragToPlace : public TargetConditionBase {
public:
    CS_COMPONENT(TargetCondition_DragToPlace)

    void Start() override;
    void TargetCondition() override;
    void TargetEffects_Start() override;
    void TargetEffects_Stop() override;
};
