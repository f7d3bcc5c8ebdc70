/*
 * Both a routed click and a direct call reach the listeners through the same interactable check.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f.Field("onClick", onClick);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace platform
