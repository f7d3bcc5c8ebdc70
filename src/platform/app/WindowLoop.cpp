/*
 * Open creates the backend and loads the first scene. Each Step then drains SDL's queue into Input
 * and EventSystem, matches SDL's text input to the focused field, measures the time since the last
 * frame and calls MainLoop::Tick. Run joins the two for the desktop and sleeps away what is left
 * of each frame. They share g_backend, without which Step returns false, and g_lastCounter, the
 * reading that the next frame's delta is measured from.
 */
#include "platform/app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/app/App.h"
#include "platform/app/WindowFitter.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostBridge.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"

namespace platform {
namespace {

// Limits what one frame can advance: after a 2 s stall the game moves on by 0.1 s, not in one
// leap.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kTargetFrameSeconds = 1.0 / 60.0;

// SDL may report the same focus state twice, and the early return keeps components from getting a
// second OnApplicationPause for it. The flag is set first, so callbacks that read isFocused see
// the new value.
void SetFocus(bool focused) {
    if (Application::isFocused == focused) return;
    Application::isFocused = focused;
    AudioDevice::PauseAll(!focused);
    Application::SetPaused(!focused);
}

// Keeps SDL's text input (and the IME) on exactly while a field has the focus.
void SyncTextInput() {
    const bool wanted = EventSystem::WantsTextInput();
    // Compared with SDL's own state, so start and stop are called on a change only, not on each
    // frame.
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) {
        if (wanted) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    if (wanted) {
        // Sent again on each frame while a field wants text, so the IME's window follows a field
        // that moves. The flip turns the bottom edge into a top one: with a screen height of 1000,
        // y 100 and height 40 give a top of 860.
        Rect r = EventSystem::TextInputRect();
        // Screen pixels (origin bottom left) to SDL's logical ones (top left).
        SDL_Rect box{static_cast<int>(r.x), static_cast<int>(RenderBackend::kScreenHeight - r.y - r.height),
                     static_cast<int>(r.width), static_cast<int>(r.height)};
        SDL_SetTextInputRect(&box);
    }
}

// Built on first use and shared, so the check at the start of PumpEvents and the F11 toggle work
// on the same fitter.
WindowFitter& Fitter() {
    static WindowFitter fitter;
    return fitter;
}

// Returns false when the window was closed.
bool PumpEvents(RenderBackend& backend) {
    // After a full-screen toggle: the layout follows the window's real size.
    Fitter().Check(backend.window());
    SDL_Event e;
    // Empties the whole queue before the frame runs. A quit returns at once: events behind it stay
    // unread and Step skips the tick.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEMOTION:
                Input::PointerMove(RenderBackend::LogicalToScreen(static_cast<float>(e.motion.x),
                                                                  static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerDown(RenderBackend::LogicalToScreen(static_cast<float>(e.button.x),
                                                                      static_cast<float>(e.button.y)));
                else if (e.button.button == SDL_BUTTON_X1)
                    Input::KeyDown(KeyCode::Escape);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerUp(RenderBackend::LogicalToScreen(static_cast<float>(e.button.x),
                                                                    static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEWHEEL: {
                // Scroll views read the wheel where the mouse is (the last motion).
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                // The precise values keep the fractions that touchpads send. A flipped 1.5 arrives
                // as -1.5.
                Input::Wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
                break;
            }
            case SDL_KEYDOWN:
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        // A held key repeats its down event; without this test one long press
                        // would count as several back presses.
                        if (!e.key.repeat) Input::KeyDown(KeyCode::Escape);
                        break;
                    case SDLK_F11:
                        if (!e.key.repeat) {
                            Fitter().Toggle(backend.window());
                            Input::KeyDown(KeyCode::F11);
                        }
                        break;
                    case SDLK_BACKSPACE:
                        // No repeat test here, unlike the other keys: holding Backspace goes on
                        // deleting.
                        EventSystem::Backspace();
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        if (!e.key.repeat) EventSystem::Submit();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_TEXTINPUT:
                // Characters come from this event and not from key codes, so keyboard layout, dead
                // keys and the IME have already been applied.
                EventSystem::TypeText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                // Text the IME is still composing; the finished text arrives as SDL_TEXTINPUT.
                EventSystem::SetComposition(e.edit.text);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
                break;
            default:
                break;
        }
    }
    return true;
}

// Null until Open succeeds and again once Run ends; Step tests it before anything else.
RenderBackend* g_backend = nullptr;
Uint64 g_lastCounter = 0;

}  // namespace

bool WindowLoop::Open(const RenderBackend::WindowOptions& window, std::unique_ptr<HostBackend> host) {
    g_backend = RenderBackend::CreateWindowed(window);
    if (!g_backend) return false;
    // Every frame is drawn and shown (letterboxed) in the render phase.
    RenderSystem::Install(true);
    // The result is not checked: without a sound device the game carries on silently.
    AudioDevice::Open();
    HostBridge::SetBackend(std::move(host));
    SceneManager::LoadScene(0);
    // Read after the scene has loaded, so the loading time does not count towards the first
    // frame's delta.
    g_lastCounter = SDL_GetPerformanceCounter();
    return true;
}

bool WindowLoop::Step() {
    if (!g_backend || Application::IsQuitRequested()) return false;
    if (!PumpEvents(*g_backend)) return false;
    SyncTextInput();
    const Uint64 now = SDL_GetPerformanceCounter();
    // Ticks divided by ticks per second give seconds: 3,000,000 ticks at 10 MHz are 0.3 s, which
    // the cap cuts to 0.1.
    const double dt = std::min(kMaxFrameSeconds, static_cast<double>(now - g_lastCounter) /
                                                     static_cast<double>(SDL_GetPerformanceFrequency()));
    g_lastCounter = now;
    MainLoop::Tick(static_cast<float>(dt));
    // A quit requested during the tick ends the loop now, without another round of events.
    return !Application::IsQuitRequested();
}

int WindowLoop::Run() {
    if (!Open({}, std::make_unique<DesktopHost>())) {
        std::fprintf(stderr,
                     "chickstyle: no window could be opened (is there a display?). Run it under xvfb-run, "
                     "or drive the game with --headless.\n");
        return App::kNoDisplay;
    }
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        if (!Step()) break;
        // Without vsync (a software renderer) keep to about 60 frames a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
        // After 6 ms of work 10.67 ms remain, and the cast cuts that to a delay of 10. A Step that
        // already took 16.7 ms or more, for instance by waiting for vsync, gets no delay.
        if (spent < kTargetFrameSeconds) SDL_Delay(static_cast<Uint32>((kTargetFrameSeconds - spent) * 1000.0));
    }
    HostBridge::SetBackend(nullptr);
    g_backend = nullptr;
    return App::kOk;
}

}  // namespace platform
