#pragma once
// The pointer handler interfaces a component implements to take part in the
// pointer routing (see EventSystem). A component derives from Component and
// from the interfaces it needs:
//
//   class Sticker : public Component, public IBeginDragHandler, public IDragHandler,
//                   public IEndDragHandler, public IPointerClickHandler { ... };
//
// They are interfaces only and kept together: each is one pure virtual call.
#include "platform/ui/PointerEventData.h"

namespace platform {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The mouse wheel turned over the object (eventData.scrollDelta, in notches).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace platform
