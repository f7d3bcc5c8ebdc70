#pragma once
// EventTrigger: binds pointer events of its object to scene calls (a held
// scroll button's pointer down and up, for example). It takes part in the
// routing only for the events that have handlers, so an empty drag entry
// does not steal drags from a scroll view above.
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll };

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    CS_COMPONENT(EventTrigger)
    EventTrigger() { wantsUpdate = false; }

    SceneEvent onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag, onScroll;

    void Reflect(Fields& f) override;
    bool Handles(PointerEventKind kind) const;

    void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
    void OnBeginDrag(PointerEventData&) override { onBeginDrag.Invoke(); }
    void OnDrag(PointerEventData&) override { onDrag.Invoke(); }
    void OnEndDrag(PointerEventData&) override { onEndDrag.Invoke(); }
    void OnScroll(PointerEventData&) override { onScroll.Invoke(); }

private:
    const SceneEvent& EventFor(PointerEventKind kind) const;
};

}  // namespace platform
