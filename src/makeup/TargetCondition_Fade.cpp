/*
 * Holds the alpha access and the completion step that the fade rules build on: their
 * TargetCondition moves the alpha call by call and ends with Complete, which sets targetDone so
 * that later calls return early.
 */
#include "makeup/TargetCondition_Fade.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneError.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/ui/Image.h"

using namespace platform;

void TargetCondition_Fade::Reflect(Fields& f) {
    TargetConditionBase::Reflect(f);
    f.Field("fadeAmount", fadeAmount);
    f.Field("targetImage", targetImage);
    f.Field("targetDone", targetDone);
}

void TargetCondition_Fade::Start() {
    targetImage = GetComponent<Image>();
    if (!targetImage) throw SceneError("Image component is missing!");
}

void TargetCondition_Fade::TargetEffects_Start() { Debug::Log("TargetEffects_Start"); }

void TargetCondition_Fade::TargetEffects_Stop() { Debug::Log("TargetEffects_Stop"); }

// Without an image the alpha reads 0 and SetAlpha does nothing, so a fade-in would never advance
// and a fade-out would complete on its first call.
float TargetCondition_Fade::Alpha() const { return targetImage ? targetImage->color.a : 0.0f; }

void TargetCondition_Fade::SetAlpha(float alpha) {
    if (targetImage) targetImage->color.a = alpha;
}

void TargetCondition_Fade::Complete() {
    Debug::Log("Aplha limit reached: " + FloatText(Alpha()));
    // Set before the event, so a listener that calls TargetCondition again cannot complete the
    // zone twice.
    targetDone = true;
    // The physics step ends the contact later, so the tool is still attached
    // when the done event reaches it.
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
    event_TargetDone.Invoke();
}
