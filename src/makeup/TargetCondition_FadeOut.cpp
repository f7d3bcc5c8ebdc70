/*
 * Lowers the alpha by fadeAmount / 1000 per call; from alpha 1 with fadeAmount 500, the third call
 * completes.
 */
#include "makeup/TargetCondition_FadeOut.h"

void TargetCondition_FadeOut::TargetCondition() {
    if (targetDone) return;
    if (Alpha() > 0)
        SetAlpha(Alpha() - fadeAmount / 1000);
    else
        Complete();
}
