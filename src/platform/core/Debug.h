#pragma once
// The diagnostic log. Lines go to standard error and are kept for the
// automation driver's `log` command. The game can switch logging off.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Debug {
public:
    enum class Level { Info, Warning, Error };

    static void Log(std::string_view message) { Write(Level::Info, message); }
    static void LogWarning(std::string_view message) { Write(Level::Warning, message); }
    static void LogError(std::string_view message) { Write(Level::Error, message); }
    static void Write(Level level, std::string_view message);

    // Off: Info lines are dropped; warnings and errors are always kept, since
    // they report damaged data and configuration faults.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Whether lines are echoed to standard error (tests turn this off).
    static void SetEcho(bool echo);

    // Lines since the last call, oldest first (bounded; older lines drop off).
    static std::vector<std::string> TakeLines();
    // All lines kept, without clearing (tests look for a message).
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view fragment);
    static void Clear();
};

}  // namespace platform
