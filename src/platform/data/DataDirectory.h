#pragma once
// The folder that holds the player's saved data (the preferences store and
// the files the game writes): $XDG_DATA_HOME/chickstyle, else
// ~/.local/share/chickstyle; --data-dir overrides it.
#include <filesystem>

namespace platform {

class DataDirectory {
public:
    // The folder, created if missing (a failure is logged; the path is
    // returned anyway so that the caller's own error names it).
    static std::filesystem::path Get();
    // --data-dir. An empty path goes back to the default.
    static void SetOverride(const std::filesystem::path& folder);
    // The default from the environment, not created.
    static std::filesystem::path Default();
};

}  // namespace platform
