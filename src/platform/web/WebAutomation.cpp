#include "platform/web/WebAutomation.h"

#include <emscripten.h>

#include <memory>

#include "platform/app/App.h"
#include "platform/app/Driver.h"
#include "platform/host/PictureExport.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPictureExporter.h"
#include "platform/web/WebStorage.h"

namespace platform {
namespace {

std::unique_ptr<Driver>& TheDriver() {
    static std::unique_ptr<Driver> driver;
    return driver;
}

}  // namespace

int WebAutomation::Start(const AppOptions&) {
    // The store as the window's page has it (in memory unless the page asked for browser storage).
    WebStorage::KeepLogInMemory();
    WebStorage::OpenPrefs();
    // Saved pictures are downloads here, shared through the browser where it can.
    PictureExport::SetExporter(std::make_unique<WebPictureExporter>());
    TheDriver() = std::make_unique<Driver>();
    WebPage::Mark("automation-ready");
    // main returns to the browser, everything stays as it is for the commands.
    emscripten_exit_with_live_runtime();
    return App::kOk;  // not reached
}

std::string WebAutomation::Execute(const std::string& line) {
    if (!TheDriver()) return R"({"ok":false,"error":"the page was not opened for automation"})";
    if (TheDriver()->quitRequested()) return R"({"ok":false,"error":"the game has quit"})";
    return TheDriver()->Execute(line);
}

}  // namespace platform
