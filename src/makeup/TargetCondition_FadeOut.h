#pragma once
// A zone whose picture wears away as the tool works on it: done once gone.
#include "makeup/TargetCondition_Fade.h"

class TargetCondition_FadeOut : public TargetCondition_Fade {
public:
    CS_COMPONENT(TargetCondition_FadeOut)
    void TargetCondition() override;
};
