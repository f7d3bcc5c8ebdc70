#pragma once
// A face zone a make-up tool reacts to: it decides, one unit of work at a
// time, when the zone is done. The tool (ItemDrag) drives it once on contact,
// on every physics step while touching, or on every step the pointer rubs.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"

enum class EEffectTriggerEnum { OnZoneEnter = 0, OnZoneStay = 1, OnRub = 2 };
enum class ETargetDoneGood { UnderDone = 0, DoneGood = 1, OverDone = 2 };

template <>
struct platform::EnumNames<EEffectTriggerEnum> {
    static constexpr std::string_view names[] = {"OnZoneEnter", "OnZoneStay", "OnRub"};
};
template <>
struct platform::EnumNames<ETargetDoneGood> {
    static constexpr std::string_view names[] = {"UnderDone", "DoneGood", "OverDone"};
};

class TargetConditionBase : public platform::Component {
public:
    TargetConditionBase() { wantsUpdate = false; }

    bool countTarget = true;
    EEffectTriggerEnum effectTriggerEnum = EEffectTriggerEnum::OnZoneEnter;
    platform::SceneEvent event_TargetDone;

    void Reflect(platform::Fields& f) override;

    // One unit of work on the zone; decides completion.
    virtual void TargetCondition() = 0;
    virtual void TargetEffects_Start() = 0;
    // The tool left the zone.
    virtual void TargetEffects_Stop() = 0;

protected:
    // Floats in log lines read as the game has always written them ("0.02", "1.5", "1").
    static std::string FloatText(float value);
    // Fails the scene start of rules that need a lasting contact.
    void RequireLastingTrigger() const;
};
