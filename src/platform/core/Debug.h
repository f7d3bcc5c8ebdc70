#pragma once
// The diagnostic log. Every line is kept for the automation driver's `log`
// command and handed to the log's file, if one is attached (the platform's
// start-up attaches the data folder's log file where there is a file
// system). The terminal (standard error) gets only warnings and errors,
// and the other lines too when verbose: a player's terminal stays quiet
// while the game's own chatter is still all in the log. The game can switch
// the log off.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Debug {
public:
    enum class Level { Info, Warning, Error };
    using Writer = std::function<void(std::string_view line)>;

    static void Log(std::string_view message) { Write(Level::Info, message); }
    static void LogWarning(std::string_view message) { Write(Level::Warning, message); }
    static void LogError(std::string_view message) { Write(Level::Error, message); }
    static void Write(Level level, std::string_view message);

    // Off: Info lines are dropped; warnings and errors are always kept, since
    // they report damaged data and configuration faults.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Whether the terminal gets anything at all (tests turn this off).
    static void SetEcho(bool echo);
    // Verbose: the terminal gets Info lines too.
    static void SetVerbose(bool verbose);
    static bool IsVerbose();
    // Where terminal lines go (standard error unless replaced; null restores it).
    static void SetTerminal(Writer terminal);
    // Where every line also goes (the log file); null detaches it.
    static void SetFile(Writer file);

    // Lines since the last call, oldest first (bounded; older lines drop off).
    static std::vector<std::string> TakeLines();
    // All lines kept, without clearing (tests look for a message).
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view fragment);
    static void Clear();
};

}  // namespace platform
