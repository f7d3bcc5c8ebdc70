/*
 * Sends each message through Write, which drops Info lines while the log is off, adds a tag, and
 * passes the line to the terminal, to the attached file writer and to a list in memory. TakeLines,
 * Lines and Contains read that list. All settings and lines sit in one state object built on first
 * use, so logging works from the first call.
 */
#include "platform/core/Debug.h"

#include <cstdio>

namespace platform {
namespace {
struct LogState {
    bool enabled = true;
    bool echo = true;
    bool verbose = false;
    Debug::Writer terminal;
    Debug::Writer file;
    std::vector<std::string> lines;
};
LogState& State() {
    static LogState s;
    return s;
}
constexpr size_t kMaxLines = 5000;

// Written by length, since a string_view need not end in a zero byte.
void ToStandardError(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}
}  // namespace

void Debug::Write(Level level, std::string_view message) {
    auto& s = State();
    if (level == Level::Info && !s.enabled) return;
    const char* tag = level == Level::Info ? "" : (level == Level::Warning ? "warning: " : "error: ");
    std::string line = std::string(tag) + std::string(message);
    // Echo off silences warnings and errors too; verbose matters for Info lines only.
    if (s.echo && (level != Level::Info || s.verbose)) {
        if (s.terminal) s.terminal(line);
        else ToStandardError(line);
    }
    if (s.file) s.file(line);
    // At 5000 lines the oldest 2500 go at once, so the costly shift happens once in 2500 lines,
    // not on each one.
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.push_back(std::move(line));
}

void Debug::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Debug::IsEnabled() { return State().enabled; }
void Debug::SetEcho(bool echo) { State().echo = echo; }
void Debug::SetVerbose(bool verbose) { State().verbose = verbose; }
bool Debug::IsVerbose() { return State().verbose; }
void Debug::SetTerminal(Writer terminal) { State().terminal = std::move(terminal); }
void Debug::SetFile(Writer file) { State().file = std::move(file); }

std::vector<std::string> Debug::TakeLines() {
    std::vector<std::string> out;
    out.swap(State().lines);
    return out;
}
const std::vector<std::string>& Debug::Lines() { return State().lines; }
bool Debug::Contains(std::string_view fragment) {
    for (auto& l : State().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
void Debug::Clear() { State().lines.clear(); }

}  // namespace platform
