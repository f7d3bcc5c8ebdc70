/*
 * Passes each contact straight on as a done event and keeps no progress of its own.
 */
#include "makeup/TargetCondition_DragToPlace.h"

#include "platform/core/Debug.h"

using platform::Debug;

// Overwrites a trigger set in the scene, so this rule cannot be switched to OnZoneStay or OnRub
// there.
void TargetCondition_DragToPlace::Start() { effectTriggerEnum = EEffectTriggerEnum::OnZoneEnter; }

// No done flag: every contact completes the zone again.
void TargetCondition_DragToPlace::TargetCondition() { event_TargetDone.Invoke(); }

void TargetCondition_DragToPlace::TargetEffects_Start() { Debug::Log("TargetEffects_Start"); }

void TargetCondition_DragToPlace::TargetEffects_Stop() { Debug::Log("TargetEffects_Stop"); }
