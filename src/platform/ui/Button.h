#pragma once
// Button: runs `onClick` when the pointer goes down and up on it (or on
// anything below it that has no click handler of its own) without turning
// into a drag. Its handlers are the scene's persistent calls plus those
// added by code; RemoveAllListeners drops only the latter. A button that is
// not interactable still takes the hit but does not click.
#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    CS_COMPONENT(Button)

    SceneEvent onClick;

    void Reflect(Fields& f) override;
    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks as a tap would (when interactable).
    void Press();
};

}  // namespace platform
