#include "makeup/TargetCondition_FadeIn.h"

void TargetCondition_FadeIn::TargetCondition() {
    if (targetDone) return;
    // No clamping: the last step may carry the alpha past 1.
    if (Alpha() < 1)
        SetAlpha(Alpha() + fadeAmount / 1000);
    else
        Complete();
}
