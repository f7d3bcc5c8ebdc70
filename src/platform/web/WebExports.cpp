// What the page calls in the game (through Module.ccall): the back key, a
// save when the tab closes, the text field's typing, the embedding page's host messages and the
// automation driver. Each takes effect on the game's next frame, as the
// desktop's SDL events do.
#include <emscripten.h>

#include <string>

#include "platform/core/Input.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/host/HostBridge.h"
#include "platform/ui/EventSystem.h"
#include "platform/web/WebAutomation.h"

using namespace platform;

extern "C" {

EMSCRIPTEN_KEEPALIVE void cs_web_back() { Input::KeyDown(KeyCode::Escape); }

// The tab is closing or hidden: what is not saved yet is saved (and written out).
EMSCRIPTEN_KEEPALIVE void cs_web_save() { PlayerPrefs::Save(); }

EMSCRIPTEN_KEEPALIVE void cs_web_type(const char* text) { EventSystem::TypeText(text ? text : ""); }

EMSCRIPTEN_KEEPALIVE void cs_web_compose(const char* text) { EventSystem::SetComposition(text ? text : ""); }

EMSCRIPTEN_KEEPALIVE void cs_web_backspace() { EventSystem::Backspace(); }

EMSCRIPTEN_KEEPALIVE void cs_web_submit() { EventSystem::Submit(); }

EMSCRIPTEN_KEEPALIVE void cs_web_host_message(const char* object, const char* method, const char* text) {
    HostBridge::Post(object ? object : "", method ? method : "", text ? text : "");
}

// The answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* cs_web_automation(const char* line) {
    static std::string answer;
    answer = WebAutomation::Execute(line ? line : "");
    return answer.c_str();
}

}  // extern "C"
