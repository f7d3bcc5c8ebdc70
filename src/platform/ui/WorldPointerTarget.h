#pragma once
// An object the pointer can press through its shape rather than a picture
// (a 2D collider): when no UI graphic is under the pointer, EventSystem asks
// every enabled one whether it contains the pressed world point and sends
// OnMouseDown (and the pointer handler calls) to the object of the nearest. Header only, so that any engine
// library (2D colliders, mesh colliders) can implement it without linking
// the UI library.
#include "platform/core/Math.h"

namespace platform {

class WorldPointerTarget {
public:
    virtual ~WorldPointerTarget() = default;
    // `worldPoint` lies on the camera's view plane; z is not compared.
    virtual bool ContainsWorldPoint(Vector2 worldPoint) const = 0;
    // The world point the automation driver presses for this object.
    virtual Vector2 WorldCenter() const = 0;
};

}  // namespace platform
