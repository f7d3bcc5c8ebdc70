/*
 * Holds the event lookup behind a trigger whose overrides in the header invoke one scene event per
 * pointer event kind.
 */
#include "platform/ui/EventTrigger.h"

namespace platform {

void EventTrigger::Reflect(Fields& f) {
    f.Field("onPointerDown", onPointerDown);
    f.Field("onPointerUp", onPointerUp);
    f.Field("onPointerClick", onPointerClick);
    f.Field("onBeginDrag", onBeginDrag);
    f.Field("onDrag", onDrag);
    f.Field("onEndDrag", onEndDrag);
    f.Field("onScroll", onScroll);
}

const SceneEvent& EventTrigger::EventFor(PointerEventKind kind) const {
    switch (kind) {
        case PointerEventKind::Down: return onPointerDown;
        case PointerEventKind::Up: return onPointerUp;
        case PointerEventKind::Click: return onPointerClick;
        case PointerEventKind::BeginDrag: return onBeginDrag;
        case PointerEventKind::Drag: return onDrag;
        case PointerEventKind::EndDrag: return onEndDrag;
        case PointerEventKind::Scroll: return onScroll;
    }
    // Reached only by a value outside the enumeration, since the switch covers all seven kinds.
    return onPointerClick;
}

bool EventTrigger::Handles(PointerEventKind kind) const {
    const SceneEvent& e = EventFor(kind);
    // One persistent event or one listener is enough; a kind with neither counts as unhandled.
    return e.GetPersistentEventCount() > 0 || e.GetListenerCount() > 0;
}

}  // namespace platform
