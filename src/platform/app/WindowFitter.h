#pragma once
// WindowFitter: carries out WindowFit's steps on the SDL window. It reads the
// window's real size from the X server where the window lives on X (SDL only
// knows the size it last asked for or was told), and SDL's own size
// everywhere else, where SDL learns every real change.
#include "platform/app/WindowFit.h"

struct SDL_Window;

namespace platform {

class WindowFitter {
public:
    // The full-screen key.
    void Toggle(SDL_Window* window);
    // Once a frame.
    void Check(SDL_Window* window);

    static WindowFit::Observation Observe(SDL_Window* window);

private:
    static void Apply(SDL_Window* window, const WindowFit::Step& step);
    WindowFit fit_;
};

}  // namespace platform
