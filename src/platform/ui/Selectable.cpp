/*
 * Tracks whether a control is pressed and shows it by colour or scale. Pointer events and
 * disabling all pass through SetPressed, which changes the scale directly; the colour is instead
 * pulled by the target graphic, which holds this object as its tintSource and gets it from
 * CurrentTint.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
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
    AttachTargetGraphic();
}

void Selectable::AttachTargetGraphic() {
    if (Graphic* g = targetGraphic.get()) g->tintSource = this;
}

void Selectable::OnDisable() { SetPressed(false); }

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    return CanvasGroup::EffectOn(gameObject()).interactable;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(PointerEventData&) { SetPressed(false); }

// scaled_ guards the saved scale: a second press without a release must not save the shrunken
// scale as the normal one, which would give 0.8464 instead of 0.92. Release checks scaled_ alone,
// so the scale comes back even if the transition was changed meanwhile.
void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed;
    Transform* t = transform();
    if (!t) return;
    if (pressed && transition == SelectableTransition::Scale && !scaled_) {
        unpressedScale_ = t->localScale;
        t->localScale = unpressedScale_ * pressedScale;
        scaled_ = true;
    } else if (!pressed && scaled_) {
        t->localScale = unpressedScale_;
        scaled_ = false;
    }
}

Color Selectable::CurrentTint() const {
    if (transition != SelectableTransition::ColorTint) return Color::white();
    // Once per frame and drawing: a screen with many buttons asks every draw.
    if (groupsFrame_ != Time::frameCount || groupsDraw_ != RenderSystem::framesDrawn()) {
        groupsFrame_ = Time::frameCount;
        groupsDraw_ = RenderSystem::framesDrawn();
        groupsAllow_ = CanvasGroup::EffectOn(gameObject()).interactable;
    }
    // Only the groups' answer is cached; the object's own flags are read fresh and take effect at
    // once.
    if (!interactable || !isActiveAndEnabled() || !groupsAllow_) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

}  // namespace platform
