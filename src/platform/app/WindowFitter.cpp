/*
 * Connects the full-screen logic to SDL. Each call gathers the window's sizes, display and flags
 * into one observation, passes it with the current time to the WindowFit member, and carries out
 * the step that comes back. A toggle starts the sequence, and the per-frame check must follow it,
 * since later corrections come only from there. The state between calls lives in WindowFit.
 */
#include "platform/app/WindowFitter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>
#include <string_view>

#include "platform/core/Debug.h"

namespace platform {
namespace {

// Milliseconds to seconds, the unit of kSettleSeconds: 500 ticks give 0.5.
double Now() { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

std::string SizeText(const WindowRect& r) { return std::to_string(r.width) + " x " + std::to_string(r.height); }

#if defined(SDL_VIDEO_DRIVER_X11)
// Looked up from the X library SDL itself loaded, so the game links no X
// library of its own (and builds without one).
using GetAttributes = int (*)(Display*, Window, XWindowAttributes*);
GetAttributes XGetAttributes() {
    // The lookup runs once and a null result is kept too, so callers must test the pointer. The
    // library is never unloaded, which keeps the pointer valid.
    static GetAttributes fn = [] {
        void* lib = SDL_LoadObject("libX11.so.6");
        return lib ? reinterpret_cast<GetAttributes>(SDL_LoadFunction(lib, "XGetWindowAttributes")) : nullptr;
    }();
    return fn;
}
#endif

// The size the window really has.
void ReadRealSize(SDL_Window* window, WindowRect& real) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes a{};
        if (GetAttributes get = XGetAttributes(); get && get(info.info.x11.display, info.info.x11.window, &a)) {
            real.width = a.width;
            real.height = a.height;
        }
    }
#else
    (void)window;
    (void)real;
#endif
}

}  // namespace

WindowFit::Observation WindowFitter::Observe(SDL_Window* window) {
    WindowFit::Observation o;
    SDL_GetWindowPosition(window, &o.sdl.x, &o.sdl.y);
    SDL_GetWindowSize(window, &o.sdl.width, &o.sdl.height);
    // Starting from SDL's size means a failed or unavailable X query leaves both sizes equal, and
    // no Adopt step follows.
    o.real = o.sdl;
    ReadRealSize(window, o.real);
    SDL_Rect d{0, 0, 0, 0};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetDisplayBounds(display, &d) == 0) o.display = {d.x, d.y, d.w, d.h};
    // The desktop full-screen flag includes this bit, so the test covers both full-screen modes.
    o.sdlFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    o.placeable = driver && std::string_view(driver) == "x11";
    return o;
}

void WindowFitter::Toggle(SDL_Window* window) {
    if (window) Apply(window, fit_.Toggle(Now(), Observe(window)));
}

void WindowFitter::Check(SDL_Window* window) {
    // Testing settling() first spares idle frames the query to the X server.
    if (window && fit_.settling()) Apply(window, fit_.Check(Now(), Observe(window)));
}

void WindowFitter::Apply(SDL_Window* window, const WindowFit::Step& step) {
    using Kind = WindowFit::Step::Kind;
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    switch (step.kind) {
        case Kind::Nothing:
            return;
        case Kind::EnterFullscreen:
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
            return;
        case Kind::LeaveFullscreen:
            SDL_SetWindowFullscreen(window, 0);
            return;
        case Kind::Place:
            Debug::Log("Window: placed at " + std::to_string(step.rect.x) + ", " + std::to_string(step.rect.y) +
                       ", " + SizeText(step.rect));
            // With a 1280 x 720 window left unchanged on a 1920 x 1080 display, full-screen mode
            // is dropped here, then the window is moved and sized to 1920 x 1080.
            if (full) SDL_SetWindowFullscreen(window, 0);
            SDL_SetWindowPosition(window, step.rect.x, step.rect.y);
            SDL_SetWindowSize(window, step.rect.width, step.rect.height);
            return;
        case Kind::Adopt:
            Debug::Log("Window: laid out for its real size " + SizeText(step.rect));
            // SDL keeps a full-screen window's size to itself; as a window it takes the size.
            if (full) SDL_SetWindowFullscreen(window, 0);
            // Only the size is used; the rectangle's position is a placeholder 0, 0.
            SDL_SetWindowSize(window, step.rect.width, step.rect.height);
            return;
    }
}

}  // namespace platform
