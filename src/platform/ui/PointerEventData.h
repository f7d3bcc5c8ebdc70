#pragma once
// What the pointer routing tells a handler: where the pointer is, how far it
// moved since the last event, where it went down, which objects took the
// press and the drag, and which object is under the pointer now (at drag
// begin: the object under the pointer when the drag began).
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

// One hit of a pointer raycast: the topmost UI target (or world collider
// object when no UI is hit) and the screen point asked about.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{};
    bool isValid() const { return gameObject.get() != nullptr; }
};

struct PointerEventData {
    Vector2 position{};       // logical screen pixels, origin bottom left
    Vector2 delta{};          // movement since the previous pointer event
    Vector2 pressPosition{};  // where the pointer went down
    Vector2 scrollDelta{};    // the wheel's turn (OnScroll): y > 0 up, x > 0 right, in notches
    int button = 0;           // 0: the primary button / the touch
    int clickCount = 0;

    Ref<GameObject> pointerPress;     // the object that took the pointer down
    Ref<GameObject> rawPointerPress;  // the raycast hit at press time
    Ref<GameObject> pointerClick;     // the click handler chosen at press time
    Ref<GameObject> pointerDrag;      // the drag handler chosen at press time
    // The hit where the pointer went down: what a drag grabbed.
    RaycastResult pointerPressRaycast;
    // Updated with every event; during OnBeginDrag it is the object under the
    // pointer when the drag began (past the threshold, not where it was pressed).
    RaycastResult pointerCurrentRaycast;

    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace platform
