/*
 * Passes pause changes on to components and opens web addresses. OpenURL checks the address,
 * records and logs it, then stops there in a headless run, or hands it to a browser tab or to
 * xdg-open. The record is one list for the whole process, which grows until TakeOpenedURLs empties
 * it.
 */
#include "platform/core/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/MainLoop.h"
#include "platform/core/World.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace platform {
namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> v;
    return v;
}

bool SafeAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return false;
    // Spaces, control characters and DEL have been ruled out by now. The cast to unsigned lets
    // UTF-8 bytes such as 0xC3 through where char is signed.
    return true;
}
}  // namespace

void Application::SetPaused(bool paused) {
    for (auto& r : World::Get().Behaviours()) {
        auto* c = static_cast<Component*>(r.GetObject());
        // Disabled or inactive components, and references whose object is gone, are skipped.
        if (c && c->isActiveAndEnabled()) MainLoop::Guard("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

bool Application::OpenURL(const std::string& url) {
    if (!SafeAddress(url)) {
        Debug::LogWarning("Refused to open an address that is not plain http(s): " + url);
        return false;
    }
    Opened().push_back(url);
    Debug::Log("Opening " + url);
    if (isHeadless) return true;
#ifdef __EMSCRIPTEN__
    // In the browser: a new tab, with no way back into this page's script.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
#else
    // The desktop's handler, started directly: the address never passes a shell.
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    // Zero means the handler was started, not that a page was shown.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Debug::LogWarning("No desktop handler (xdg-open) to open " + url);
        return false;
    }
    return true;
#endif
}

std::vector<std::string> Application::TakeOpenedURLs() {
    std::vector<std::string> v;
    v.swap(Opened());
    return v;
}

}  // namespace platform
