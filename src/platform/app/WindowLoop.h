#pragma once
// The window build's frame loop: SDL events become the engine's input
// (mouse as touch, Escape and the mouse's back button as the back key, F11
// full screen through WindowFitter, text entry for the focused field, Enter
// and keypad Enter submitting it), focus loss pauses the
// sound and the game, and each frame runs on real time (a frame's delta
// capped at 0.1 s) and is shown letterboxed.
#include <memory>

#include "platform/render/RenderBackend.h"

namespace platform {

class HostBackend;

class WindowLoop {
public:
    // Opens the window and plays until the window closes or the game quits.
    // Returns the process exit code.
    static int Run();

    // The same pieces for a loop driven from outside (the browser's frame
    // callback): Open makes the window, sound and host and loads the first
    // scene (false, logged, when no window opens); Step runs one frame on
    // real time and is false once the window closed or the game quit.
    static bool Open(const RenderBackend::WindowOptions& window, std::unique_ptr<HostBackend> host);
    static bool Step();
};

}  // namespace platform
