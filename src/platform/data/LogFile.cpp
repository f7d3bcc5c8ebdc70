#include "platform/data/LogFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/data/Clock.h"

namespace platform {
namespace {
struct FileState {
    std::FILE* file = nullptr;
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::uintmax_t maxBytes = LogFile::kMaxBytes;
};
FileState& S() {
    static FileState s;
    return s;
}

std::filesystem::path Older(const std::filesystem::path& path) { return path.string() + ".1"; }
}  // namespace

bool LogFile::Open(const std::filesystem::path& folder, std::uintmax_t maxBytes) {
    Close();
    auto& s = S();
    s.path = folder / kName;
    s.maxBytes = maxBytes;
    s.file = std::fopen(s.path.string().c_str(), "ab");
    if (!s.file) {
        Debug::LogWarning("The log file " + s.path.string() + " cannot be written (" + std::strerror(errno) +
                          "); the game runs on without it.");
        return false;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(s.path, ec);
    s.size = ec ? 0 : size;
    Append("---- chickstyle " CHICKSTYLE_VERSION " started");
    // What was logged before the folder was known (the start-up) comes first.
    for (const std::string& line : Debug::Lines()) Append(line);
    Debug::SetFile(&LogFile::Append);
    return true;
}

void LogFile::Close() {
    auto& s = S();
    if (!s.file) return;
    Debug::SetFile(nullptr);
    std::fclose(s.file);
    s.file = nullptr;
}

bool LogFile::IsOpen() { return S().file != nullptr; }
std::filesystem::path LogFile::Path() { return S().path; }

// Must not log: it runs inside the log itself.
void LogFile::Append(std::string_view line) {
    auto& s = S();
    if (!s.file) return;
    const std::string stamped = Clock::SystemNow().ToString() + " " + std::string(line) + "\n";
    if (s.size > 0 && s.size + stamped.size() > s.maxBytes && !Rotate()) return;
    if (std::fwrite(stamped.data(), 1, stamped.size(), s.file) == stamped.size()) s.size += stamped.size();
    // Each line reaches the disk at once, so a crash leaves the log that led to it.
    std::fflush(s.file);
}

bool LogFile::Rotate() {
    auto& s = S();
    std::fclose(s.file);
    std::error_code ec;
    std::filesystem::rename(s.path, Older(s.path), ec);
    // If the old file cannot be moved aside it is started afresh, which keeps the bound.
    s.file = std::fopen(s.path.string().c_str(), ec ? "wb" : "ab");
    s.size = 0;
    return s.file != nullptr;
}

}  // namespace platform
