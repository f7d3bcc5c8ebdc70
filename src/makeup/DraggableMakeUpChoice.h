#pragma once
// Sits on a make-up choice: a click on the choice runs its button's
// handlers, and the choice's tool binds its drag end and eye-opening here.
// The choice's button itself is left non-interactable in the templates, so
// that a tap runs the handlers once, through this component.
#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

class DraggableMakeUpChoice : public platform::Component, public platform::IPointerClickHandler {
public:
    CS_COMPONENT(DraggableMakeUpChoice)
    DraggableMakeUpChoice() { wantsUpdate = false; }

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnClick();
    // Hides the tutorial hints; the action-completed sound.
    void EndDrag();
    void OpenEyes();
};
