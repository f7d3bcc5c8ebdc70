#pragma once
// EventSystem: pointer routing and text entry for the UI and for pressable
// world objects. It runs in the frame's Input phase and reads the pointer
// edges of platform::Input (fed by the app or the automation driver).
//
// Routing (one pointer):
// - A press raycasts the canvases: the topmost raycast target under the
//   pointer (later siblings and later canvases on top) is the hit. Hidden
//   objects, disabled graphics and subtrees under a CanvasGroup that does
//   not block raycasts are not targets. Without a UI hit, pressable world
//   objects (WorldPointerTarget components, world pickers) are asked; such a
//   hit gets OnMouseDown on its components as well.
// - Each event goes to the nearest object at or above the hit that has an
//   enabled handler for it: pointer down and up to the nearest down/up
//   handler, the click to the nearest click handler (a click on a child
//   image reaches the Button on its parent), drags to the nearest drag
//   handler. A hit under a non-interactable CanvasGroup is swallowed.
// - The click runs on release if the release lands on the same click
//   handler and no drag began. Moving `dragThreshold` pixels from the press
//   point begins a drag: the pressed object (if it is not the drag handler)
//   gets its pointer up at once, and the drag handler gets OnBeginDrag with
//   pointerCurrentRaycast set to the object under the pointer then, OnDrag
//   on every move, OnEndDrag on release. What the drag grabbed is the press
//   hit (pointerPressRaycast, rawPointerPress): a quick drag crosses the
//   threshold far from it, so the object under the pointer at begin may be
//   anything.
// - The mouse wheel goes to the nearest scroll handler (IScrollHandler) at or
//   above the topmost UI target under the pointer, whether pressed or not.
// - A scene may hold an EventSystem object to set the threshold; routing
//   works without one.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class InputField;

class EventSystem : public Component {
public:
    CS_COMPONENT(EventSystem)
    EventSystem() { wantsUpdate = false; }

    int pixelDragThreshold = 10;
    void Reflect(Fields& f) override;
    void OnEnable() override;

    // Adds the Input-phase hook (idempotent); RegisterUiTypes calls it.
    static void Install();
    static void Uninstall();
    // Forgets the press, the drag and the focus (tests, scene changes).
    static void Reset();
    // One frame's pointer work (what the hook runs).
    static void Process();

    static int dragThreshold();
    static void SetDragThreshold(int pixels);

    // Raycasts. The topmost UI target under a screen point, or else the
    // pressable world object there, or nullptr.
    static GameObject* RaycastTop(Vector2 screenPoint);
    static GameObject* RaycastUI(Vector2 screenPoint);
    static GameObject* RaycastWorld(Vector2 screenPoint);
    // The screen point a tap on `go` presses: the centre of its rectangle, or
    // of its world target, or its position.
    static bool ScreenPointOf(const GameObject* go, Vector2& screenPoint);
    // Whether a tap at the object's centre reaches it: it is shown, and the
    // topmost target there is the object or one of its descendants.
    static bool IsHitAtCenter(const GameObject* go, Vector2* screenPoint = nullptr);
    static bool IsPointerOverUI();

    // Pressable world objects other libraries know about (2D colliders):
    // given a world point, return the object there (nullptr: none).
    using WorldPicker = std::function<GameObject*(Vector2 worldPoint)>;
    static void AddWorldPicker(const std::string& name, WorldPicker picker);
    static void RemoveWorldPicker(const std::string& name);

    // Text entry for the focused InputField (SDL text input, the driver's
    // `type`). Committed text, the IME's composition, erase, enter.
    static void TypeText(std::string_view utf8);
    static void SetComposition(std::string_view utf8);
    static void Backspace();
    static void Submit();
    static InputField* focusedField();
    static void SetFocus(InputField* field);
    // Whether the app should have the platform's text input (and IME) on,
    // and where the field is on screen (for the candidate window).
    static bool WantsTextInput();
    static Rect TextInputRect();

    // The pointer's state (for tests and the driver).
    static const PointerEventData& pointer();
    static bool isPressed();
};

}  // namespace platform
