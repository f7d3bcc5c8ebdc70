// The browser build's start-up: before main runs, the app's window and
// driver frontends become the page's, and SDL listens for keys on the canvas
// only, so that the page's own text field gets what the player types.
#include <SDL.h>

#include "platform/app/App.h"
#include "platform/web/WebAutomation.h"
#include "platform/web/WebLoop.h"

namespace platform {
namespace {

struct WebPlatform {
    WebPlatform() {
        SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
        // One finger is the pointer, as the mouse is; a second touch is not a second pointer.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        App::SetFrontends({&WebLoop::Run, &WebAutomation::Start});
    }
};

const WebPlatform installed;

}  // namespace
}  // namespace platform
