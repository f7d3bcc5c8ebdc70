#pragma once
// LogFile: the game's log on disk, "chickstyle.log" in the data folder. Every
// log line goes there with the local time before it, so what the terminal no
// longer shows (the diagnostic lines) can still be read after a play. The
// file is bounded: past `maxBytes` it becomes "chickstyle.log.1" (replacing
// the older one) and a new file starts, so the two never hold much more than
// twice the bound. Where no file can be written the game runs on without one
// (one warning says so); the lines are still kept in memory for the driver.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace platform {

class LogFile {
public:
    static constexpr const char* kName = "chickstyle.log";
    static constexpr std::uintmax_t kMaxBytes = 1u << 20;

    // Opens the log in `folder` (appending), writes the lines logged so far
    // and attaches it to the log. False, with a warning, when it cannot.
    static bool Open(const std::filesystem::path& folder, std::uintmax_t maxBytes = kMaxBytes);
    // Detaches and closes it.
    static void Close();
    static bool IsOpen();
    static std::filesystem::path Path();

private:
    static void Append(std::string_view line);
    static bool Rotate();
};

}  // namespace platform
