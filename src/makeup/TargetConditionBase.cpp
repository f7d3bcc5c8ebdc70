/*
 * Gives the zone rules their common scene fields, number formatting for logs and a start-up check
 * of the trigger.
 */
#include "makeup/TargetConditionBase.h"

#include <sstream>

#include "platform/core/SceneError.h"

void TargetConditionBase::Reflect(platform::Fields& f) {
    f.Field("countTarget", countTarget);
    f.Field("effectTriggerEnum", effectTriggerEnum);
    f.Field("event_TargetDone", event_TargetDone);
}

std::string TargetConditionBase::FloatText(float value) {
    // Default stream formatting keeps six significant digits and drops trailing zeros, so 1.0f
    // gives "1".
    std::ostringstream out;
    out << value;
    return out.str();
}

void TargetConditionBase::RequireLastingTrigger() const {
    if (effectTriggerEnum == EEffectTriggerEnum::OnZoneEnter)
        throw platform::SceneError("effectTriggerEnum should be set OnZoneStay or OnRub for this effect");
}
