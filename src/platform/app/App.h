#pragma once
// The game program: command line, start-up (data directory, preferences,
// types, the scene build and its check), then the window loop or the
// headless automation driver.
//
//   chickstyle                      the window (450 x 800, resizable, letterboxed 576 x 1024)
//   chickstyle --headless [--data-dir DIR] [--seed N] [--script FILE]
//   chickstyle --check              check, then load, every scene of the build and every prefab
//   --verbose                       every log line on the terminal, not only warnings and errors
//
// Game subsystems add their type registrations with AddRegistration before
// Main runs (src/main.cpp does); RegisterAllTypes runs every engine
// subsystem's RegisterXxxTypes and then those.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AppOptions {
    bool headless = false;
    bool drawFrames = false;  // headless: draw every frame, as the window does
    bool check = false;
    bool help = false;
    bool version = false;
    bool verbose = false;  // the terminal gets every log line, not only warnings and errors
    std::string dataDir;    // empty: the default data directory
    std::string assetsDir;  // empty: the installed or source assets
    std::string script;     // headless: commands from this file ("-" or empty: standard input)
    std::optional<uint64_t> seed;
};

class App {
public:
    using Registration = std::function<void()>;
    // A game subsystem's registrations (component types, methods, asset
    // loaders); run once, after the engine's, in the order added.
    static void AddRegistration(Registration registration);
    // Every engine subsystem's types, then the added registrations. Runs
    // once per process; later calls do nothing.
    static void RegisterAllTypes();

    // nullopt and `error` set when the command line is wrong.
    // How the two interactive modes run once the game is set up. The
    // defaults: WindowLoop::Run, and the driver reading --script or standard
    // input (called after the headless renderer, the scripted host and the
    // first scene's load are in place). A platform whose event loop is not
    // ours (the browser) sets its own before Main; a runner that never
    // returns leaves everything running.
    struct Frontends {
        std::function<int()> window;
        std::function<int(const AppOptions&)> driver;
    };
    static void SetFrontends(Frontends frontends);

    static std::optional<AppOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();

    // The whole program; returns the exit code.
    static int Main(int argc, char** argv);
    static int Run(const AppOptions& options);

    // Registers the build and checks every scene and prefab; the errors
    // (empty when the game may start).
    static std::vector<std::string> PrepareBuild();
    // Loads every scene of the build and instantiates every prefab once
    // (headless, in-memory preferences); what that logs as errors.
    static std::vector<std::string> LoadEverything();

    // Exit codes.
    static constexpr int kOk = 0;
    static constexpr int kUsage = 64;
    static constexpr int kBrokenData = 65;
    static constexpr int kNoDisplay = 69;
};

}  // namespace platform
