#include "platform/core/Input.h"

namespace platform {

// Called after a frame's work: one frame's edges do not leak into the next.
void Input::BeginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    backThisFrame_ = false;
    f11ThisFrame_ = false;
    scrollDelta_ = {};
}

void Input::PointerDown(Vector2 p) {
    mousePosition_ = p;
    held_ = true;
    pressedThisFrame_ = true;
    ++pressCount_;
}

void Input::PointerUp(Vector2 p) {
    mousePosition_ = p;
    held_ = false;
    releasedThisFrame_ = true;
}

void Input::KeyDown(KeyCode key) {
    if (key == KeyCode::Escape) backThisFrame_ = true;
    if (key == KeyCode::F11) f11ThisFrame_ = true;
}

void Input::Reset() {
    BeginFrame();
    held_ = false;
    mousePosition_ = {};
}

}  // namespace platform
