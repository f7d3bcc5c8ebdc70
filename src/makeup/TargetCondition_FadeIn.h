#pragma once
// A zone whose picture appears as the tool works on it: done once fully shown.
#include "makeup/TargetCondition_Fade.h"

class TargetCondition_FadeIn : public TargetCondition_Fade {
public:
    CS_COMPONENT(TargetCondition_FadeIn)
    void TargetCondition() override;
};
