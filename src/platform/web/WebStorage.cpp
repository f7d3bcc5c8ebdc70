/*
 * Sets up logging and preferences for a browser run. Both start-up paths call KeepLogInMemory
 * before OpenPrefs, which then picks a backend from the storage state the page reports.
 */
#include "platform/web/WebStorage.h"

#include <filesystem>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/data/FlushingPrefsBackend.h"
#include "platform/data/LogFile.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/SqlitePrefsBackend.h"
#include "platform/web/WebPage.h"

namespace platform {

void WebStorage::KeepLogInMemory() {
    const std::filesystem::path file = LogFile::Path();
    LogFile::Close();
    // With an error code, a failed removal does not throw and start-up goes on.
    std::error_code ignored;
    if (!file.empty()) std::filesystem::remove(file, ignored);
    Debug::SetVerbose(true);
}

void WebStorage::OpenPrefs() {
    const std::string state = WebPage::StorageState();
    if (state == "memory") {
        PlayerPrefs::UseMemory();  // asked for: nothing to tell
        return;
    }
    // Covers "refused". Unlike the requested memory mode, this route and a failed open both warn
    // and mark the page.
    if (state != "kept") {
        Debug::LogWarning("Web storage: the browser keeps no storage for this page; progress lives in memory only");
        PlayerPrefs::UseStandIn();
        WebPage::Mark("store-in-memory");
        return;
    }
    auto store = SqlitePrefsBackend::Open(PlayerPrefs::DefaultFile());
    if (!store) {
        Debug::LogError("Web storage: the store could not be opened; progress lives in memory only");
        PlayerPrefs::UseStandIn();
        WebPage::Mark("store-in-memory");
        return;
    }
    // The wrapper takes ownership of the opened store and gets the page's flush as its callback.
    PlayerPrefs::UseBackend(std::make_unique<FlushingPrefsBackend>(std::move(store), &WebPage::FlushStorage));
}

}  // namespace platform
