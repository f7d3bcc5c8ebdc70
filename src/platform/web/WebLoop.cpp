#include "platform/web/WebLoop.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/app/App.h"
#include "platform/app/WindowLoop.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/host/PictureExport.h"
#include "platform/host/WebHost.h"
#include "platform/ui/EventSystem.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPictureExporter.h"
#include "platform/web/WebStorage.h"

namespace platform {
namespace {

struct LoopState {
    bool textShown = false;
    Rect textRect;
    long frames = 0;
    std::string scene;
};

LoopState& S() {
    static LoopState s;
    return s;
}

}  // namespace

int WebLoop::Run() {
    WebStorage::KeepLogInMemory();
    WebStorage::OpenPrefs();
    // Saved pictures are downloads here, shared through the browser where it can.
    PictureExport::SetExporter(std::make_unique<WebPictureExporter>());
    // The page's ?renderer= is the renderer choice's override ("software",
    // "accelerated"): WebGL tells no page whether it runs on a GPU.
    const std::string renderer = WebPage::Setting("renderer");
    setenv("CHICKSTYLE_RENDERER", renderer.empty() ? "software" : renderer.c_str(), 1);
    if (!WindowLoop::Open({}, std::make_unique<WebHost>(&WebPage::OfferHostCommand))) {
        WebPage::Mark("no-window");
        return App::kNoDisplay;
    }
    // 0 frames a second: on the browser's frame callback, in step with the display.
    emscripten_set_main_loop(&WebLoop::Frame, 0, 1);
    return App::kOk;  // not reached: the loop above never returns
}

void WebLoop::Frame() {
    const double start = emscripten_get_now();
    if (!WindowLoop::Step()) {
        emscripten_cancel_main_loop();
        WebPage::Mark("quit");
        return;
    }
    WebPage::FrameCost(emscripten_get_now() - start);
    FollowTextInput();
    MarkProgress();
}

void WebLoop::FollowTextInput() {
    const bool wanted = EventSystem::WantsTextInput();
    const Rect rect = wanted ? EventSystem::TextInputRect() : Rect{};
    auto& s = S();
    if (wanted == s.textShown && (!wanted || (rect.x == s.textRect.x && rect.y == s.textRect.y &&
                                              rect.width == s.textRect.width && rect.height == s.textRect.height)))
        return;
    s.textShown = wanted;
    s.textRect = rect;
    WebPage::ShowTextField(wanted, rect);
}

void WebLoop::MarkProgress() {
    auto& s = S();
    if (++s.frames == 1) WebPage::Mark("first-frame");
    const std::string& scene = SceneManager::ActiveSceneName();
    if (scene != s.scene) {
        s.scene = scene;
        WebPage::Mark("scene:" + scene);
    }
}

}  // namespace platform
