/*
 * Works out the folder for saved data, taking the override first, then the environment, then the
 * home folder, and creates it on request.
 */
#include "platform/data/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/core/Debug.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

fs::path& Override() {
    static fs::path folder;
    return folder;
}

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // The user database stands in when HOME is unset or empty.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

fs::path DataDirectory::Default() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return fs::path(xdg) / "chickstyle";
    const fs::path home = HomeFolder();
    std::error_code ec;
    // With no home at all, a hidden folder under the current directory is used.
    if (home.empty()) return fs::current_path(ec) / ".chickstyle";
    return home / ".local" / "share" / "chickstyle";
}

void DataDirectory::SetOverride(const fs::path& folder) { Override() = folder; }

fs::path DataDirectory::Get() {
    const fs::path folder = Override().empty() ? Default() : Override();
    std::error_code ec;
    // create_directories also returns false when nothing had to be created, so only a set error
    // code counts as failure.
    if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec) && ec)
        Debug::LogError("Data folder " + folder.string() + " cannot be created: " + ec.message());
    return folder;
}

}  // namespace platform
