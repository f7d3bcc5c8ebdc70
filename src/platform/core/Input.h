#pragma once
// Pointer and key state for the current frame, fed by the app (SDL events
// or the automation driver) before the frame's work. Screen coordinates:
// logical pixels of the 576 x 1024 screen, origin bottom left, y up.
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

enum class KeyCode { Escape, F11 };

class Input {
public:
    static Vector2 mousePosition() { return mousePosition_; }
    static bool GetMouseButton(int button) { return button == 0 && held_; }
    static bool GetMouseButtonDown(int button) { return button == 0 && pressedThisFrame_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && releasedThisFrame_; }
    static bool GetKeyDown(KeyCode key) { return key == KeyCode::Escape ? backThisFrame_ : f11ThisFrame_; }
    // The mouse wheel's turn this frame, in notches: y > 0 away from the
    // player (up), x > 0 to the right (a tilting wheel or a touchpad).
    static Vector2 mouseScrollDelta() { return scrollDelta_; }
    // Presses since the program started (never reset): what happens between
    // two presses belongs to the gesture the first one began, however many
    // edges one frame collapses.
    static uint64_t pressCount() { return pressCount_; }

    // Feeding side.
    static void BeginFrame();
    static void PointerMove(Vector2 p) { mousePosition_ = p; }
    static void PointerDown(Vector2 p);
    static void PointerUp(Vector2 p);
    static void KeyDown(KeyCode key);
    // Adds to this frame's wheel turn (several wheel events may come in one frame).
    static void Wheel(Vector2 notches) { scrollDelta_ += notches; }
    static void Reset();

private:
    static inline Vector2 mousePosition_{};
    static inline Vector2 scrollDelta_{};
    static inline uint64_t pressCount_ = 0;
    static inline bool held_ = false;
    static inline bool pressedThisFrame_ = false;
    static inline bool releasedThisFrame_ = false;
    static inline bool backThisFrame_ = false;
    static inline bool f11ThisFrame_ = false;
};

}  // namespace platform
