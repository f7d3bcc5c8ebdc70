#pragma once
// A held arrow button that scrolls a list: while the pointer is down on the
// arrow, the view moves one whole scroll range per second, up or down. The
// value may overshoot 0 or 1 by one frame's step; an elastic view springs
// back once the arrow is let go.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class ScrollPosition;
}

class ArrowScroller : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler {
public:
    CS_COMPONENT(ArrowScroller)

    bool up = false;    // this arrow scrolls toward the top
    bool down = false;  // kept for scenes; the direction follows `up` alone
    // The scroll view it moves: the object whose component offers a ScrollPosition.
    platform::Ref<platform::GameObject> scroll;
    bool mouseDown = false;
    platform::Vector2 normPos{};

    void Reflect(platform::Fields& f) override;
    void Update() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

private:
    platform::ScrollPosition* View() const;
};
