#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Selectable::Reflect(Fields& f) {
    f.Field("interactable", interactable);
    f.Field("transition", transition);
    f.Field("targetGraphic", targetGraphic);
    f.Field("normalColor", normalColor);
    f.Field("pressedColor", pressedColor);
    f.Field("disabledColor", disabledColor);
    f.Field("pressedScale", pressedScale);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() { pressed_ = false; }

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    return CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

Color Selectable::CurrentTint() const {
    if (transition != SelectableTransition::ColorTint) return Color::white();
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

float Selectable::CurrentScale() const {
    return transition == SelectableTransition::Scale && pressed_ && IsInteractable() ? pressedScale : 1.0f;
}

}  // namespace platform
