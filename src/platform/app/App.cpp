/*
 * Takes the program from its command line to an exit code. Main parses the arguments, answers help
 * and version itself, and hands the rest to Run, which registers the types, validates the scene
 * data and then takes one of three ways: check and exit, the headless driver, or the window. The
 * two interactive ways go through a replaceable pair of functions. Registrations and that pair
 * live in function-local statics, so they can be filled before Main starts. The order in Run
 * matters, because each step relies on the settings made before it.
 */
#include "platform/app/App.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/app/AppTypes.h"
#include "platform/app/DescriptorStreamBuf.h"
#include "platform/app/Driver.h"
#include "platform/app/WindowLoop.h"
#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/DataDirectory.h"
#include "platform/data/LazyAsset.h"
#include "platform/data/LogFile.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/Prefab.h"
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/PictureExport.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HostTypes.h"
#include "platform/host/ScriptedHost.h"
#include "platform/physics2d/PhysicsTypes.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/fastpaths/PictureCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterUiTypes.h"

// The painting component is still being written; it joins once its header exists.
#if __has_include("platform/paint/PaintTypes.h")
#include "platform/paint/PaintTypes.h"
// Guards the RegisterPaintTypes call further down, so that the call is compiled only when the
// header declaring it was found.
#define CS_HAVE_PAINT_TYPES 1
#endif

namespace platform {
namespace {

// A static inside a function is built on first use, so AddRegistration also works from code that
// runs before main, whatever order the source files are initialised in.
std::vector<App::Registration>& Registrations() {
    static std::vector<App::Registration> list;
    return list;
}

// At most 19 digits are taken: the largest such number, 9999999999999999999, still fits in 64
// bits, so stoull cannot throw. A 20-digit seed is refused even where it would fit. Signs, blanks
// and an empty text are refused too, and `seed` is then left as it was.
bool ParseSeed(const std::string& text, uint64_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19) return false;
    seed = std::stoull(text);
    return true;
}

void PrintErrors(const std::vector<std::string>& errors) {
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
}

// The driver on --script FILE or standard input, answers on standard output.
int RunScriptDriver(const AppOptions& options) {
    // Standard output carries only the answers: anything else that prints
    // there (a library, stray game output) goes to the log instead.
    std::fflush(stdout);
    // The flush above has to come first: text still waiting in stdio's buffer would otherwise come
    // out after the swap, on standard error. The duplicate keeps the original output open for the
    // answers while descriptor 1 is pointed at standard error.
    const int answerFd = dup(STDOUT_FILENO);
    if (answerFd >= 0) dup2(STDERR_FILENO, STDOUT_FILENO);
    DescriptorStreamBuf answerBuf(answerFd >= 0 ? answerFd : STDERR_FILENO);
    std::ostream answers(&answerBuf);
    Driver driver;
    int code = App::kOk;
    // Both an empty name and "-" mean standard input. Any other name is opened as a file, and one
    // that cannot be opened ends the run with kUsage before a single command is carried out.
    if (options.script.empty() || options.script == "-") {
        code = driver.Run(std::cin, answers);
    } else {
        std::ifstream in(options.script);
        if (!in) {
            std::fprintf(stderr, "chickstyle: cannot read the script %s\n", options.script.c_str());
            code = App::kUsage;
        } else {
            code = driver.Run(in, answers);
        }
    }
    answers.flush();
    return code;
}

// Holds the functions that Run calls for the two interactive modes. The defaults are set on first
// use, so a replacement made before Main is not overwritten later.
App::Frontends& CurrentFrontends() {
    static App::Frontends f{[] { return WindowLoop::Run(); }, RunScriptDriver};
    return f;
}

// The first thing to know when an installed game looks wrong or starts slowly.
void LogWhereFilesComeFrom() {
    const auto& pictures = PictureCache::Shared();
    auto named = [](const std::filesystem::path& folder) { return folder.empty() ? std::string("none") : folder.string(); };
    Debug::Log("assets from " + Resources::AssetsRoot().string() +
               "; pictures shipped in " + named(pictures.shippedFolder()) + ", cached in " + named(pictures.folder()));
}

}  // namespace

// An empty member leaves the present function in place, so a caller can replace the window loop
// alone and keep the script driver, or the other way round.
void App::SetFrontends(Frontends frontends) {
    if (frontends.window) CurrentFrontends().window = std::move(frontends.window);
    if (frontends.driver) CurrentFrontends().driver = std::move(frontends.driver);
}

// Must be called before RegisterAllTypes, which walks the list once; a registration added later is
// stored but does not run. A registration must not add another while it runs, since growing the
// list would invalidate that walk.
void App::AddRegistration(Registration registration) { Registrations().push_back(std::move(registration)); }

void App::RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work rather than after it, so a registration that calls back into
    // RegisterAllTypes returns at once instead of starting the whole sequence again.
    done = true;
    // The host's answers are delivered before the pointer: its hook goes first.
    HostBridge::Install();
    RegisterUiTypes();
    RegisterRenderTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
#ifdef CS_HAVE_PAINT_TYPES
    RegisterPaintTypes();
#endif
    RegisterHostTypes();
    RegisterAppTypes();
    // Pictures named by UI objects are rasterised at their rectangle's size.
    AssetLoaders::SetObjectSizeProvider([](GameObject* go) {
        // A missing object, or one whose transform is not a RectTransform, gives a default Vector2
        // in place of a size.
        auto* rect = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        return rect ? rect->size() : Vector2{};
    });
    // The added registrations come last, so they can build on the engine types registered above.
    for (auto& r : Registrations()) r();
}

std::string App::Usage() {
    return "usage: chickstyle [--headless [--draw-frames]] [--data-dir DIR] [--seed N] [--script FILE] [--assets DIR]\n"
           "                  [--verbose]\n"
           "       chickstyle --check | --help | --version\n"
           "\n"
           "  (no option)      open the game window\n"
           "  --headless       run without a window on the virtual clock (1/60 s a frame), reading\n"
           "                   driver commands from --script FILE or standard input, one JSON answer\n"
           "                   per command on standard output\n"
           "  --draw-frames    headless: draw every frame as the window does (for memory and time\n"
           "                   measurements), not only when a screenshot reads the screen\n"
           "  --data-dir DIR   keep the saved progress in DIR instead of the default data directory\n"
           "  --seed N         seed the random generator (repeatable runs)\n"
           "  --script FILE    headless: read the commands from FILE (\"-\": standard input)\n"
           "  --assets DIR     use the assets under DIR\n"
           "  --verbose        print every log line to standard error; without it only warnings and\n"
           "                   errors are printed (the whole log is in chickstyle.log in the data\n"
           "                   folder, and the driver's log command)\n"
           "  --check          check every scene of the build and every prefab, then exit\n"
           "  --help           this text\n"
           "  --version        the version\n"
           "\n"
           "driver commands:\n";
}

std::optional<AppOptions> App::ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current option and moves `i` past it, so the loop does not
        // read the value as an option. With "--seed 7" at positions 0 and 1, `i` becomes 1 here
        // and the loop goes on at 2. A missing or empty value sets `error` and leaves `i` alone.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs " + what;
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--draw-frames") o.drawFrames = true;
        else if (a == "--check") o.check = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--data-dir") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--assets") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.assetsDir = *v;
        } else if (a == "--script") {
            auto v = value("a file");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            uint64_t seed = 0;
            if (!ParseSeed(*v, seed)) {
                error = "--seed needs a whole number from 0, not \"" + *v + "\"";
                return std::nullopt;
            }
            o.seed = seed;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // The combinations are checked after the loop, so the order of the options does not matter:
    // "--script run.txt --headless" is as good as the reverse. An option given twice keeps its
    // last value.
    if (!o.script.empty() && !o.headless) {
        error = "--script is for --headless runs";
        return std::nullopt;
    }
    if (o.drawFrames && !o.headless) {
        error = "--draw-frames is for --headless runs (the window draws every frame anyway)";
        return std::nullopt;
    }
    return o;
}

std::vector<std::string> App::PrepareBuild() {
    // Three stages, each stopping the next: a build list with errors is reported alone, an empty
    // list becomes an error of its own, and only a usable list has its scenes validated.
    auto list = SceneLoader::RegisterBuild();
    if (!list.errors.empty()) return list.errors;
    if (list.scenes.empty()) return {"build.json lists no scene that has a file under " + Resources::AssetsRoot().string()};
    return SceneLoader::ValidateAll(list.scenes);
}

std::vector<std::string> App::LoadEverything() {
    std::vector<std::string> errors;
    // Leaves before the render system, preferences or host have been touched, so there is nothing
    // to undo on this path.
    if (!RenderBackend::CreateHeadless()) return {"the headless renderer could not start"};
    RenderSystem::Install(false);
    // Loading runs game code that may write preferences; kept in memory, they cannot change the
    // player's saved progress.
    PlayerPrefs::UseMemory();
    HostBridge::SetBackend(std::make_unique<ScriptedHost>());
    // What the loading itself logs as an error (a picture that does not
    // decode, a component that finds its scene misconfigured) counts.
    auto collect = [&](const std::string& what) {
        // Takes the log lines gathered since the last call and keeps the errors, naming the scene
        // or prefab just loaded. The prefix "error: " is seven characters long, hence substr(7).
        // Warnings and plain lines are dropped.
        for (auto& line : Debug::TakeLines())
            if (line.starts_with("error: ")) errors.push_back(what + ": " + line.substr(7));
    };
    // Discards what start-up logged, which would otherwise be blamed on the first scene.
    Debug::TakeLines();
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
        const std::string name = SceneManager::SceneNameAt(i);
        SceneManager::LoadSceneNow(name);
        collect("loading scene " + name);
    }
    for (const auto& file : Prefab::Files()) {
        // The copy is destroyed before the next prefab is made, so they do not pile up. The log is
        // collected after that, so errors from the destruction count as well.
        if (GameObject* copy = Prefab::Instantiate(file)) Object::DestroyImmediate(copy);
        collect("instantiating " + file);
    }
    HostBridge::SetBackend(nullptr);
    return errors;
}

int App::Main(int argc, char** argv) {
    // Skips the program's own name in argv[0]; `argc` must therefore be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "chickstyle: %s\n\n%s", error.c_str(), Usage().c_str());
        return kUsage;
    }
    if (options->help) {
        std::string usage = Usage();
        // The usage text ends with the heading "driver commands:", and the list is added here from
        // the driver's own table, so a new command shows up without editing the text.
        for (const auto& c : Driver::CommandList()) usage += "  " + c + "\n";
        std::fputs(usage.c_str(), stdout);
        return kOk;
    }
    if (options->version) {
        std::puts("chickstyle " CHICKSTYLE_VERSION);
        return kOk;
    }
    return Run(*options);
}

int App::Run(const AppOptions& options) {
    Debug::SetVerbose(options.verbose);
    // A check counts as headless too. This is set before any type is registered or scene loaded,
    // so code running from then on can already ask for it.
    Application::isHeadless = options.headless || options.check;
    if (Application::isHeadless) {
        // Nothing headless needs a display or a sound card.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The last argument 0 keeps a value that is already in the environment, so a caller can
        // still choose another SDL driver.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Has to come before PrepareBuild, which looks for the build and its scenes under this root.
    if (!options.assetsDir.empty()) Resources::SetAssetsRoot(options.assetsDir);
    Random::InitState(options.seed ? *options.seed
                                   : static_cast<uint64_t>(
                                         std::chrono::steady_clock::now().time_since_epoch().count()));

    // Types are registered before the scenes and prefabs are examined, so that those can refer to
    // them.
    RegisterAllTypes();
    // A broken scene stops the game here, with its message, rather than
    // running half-configured.
    auto errors = PrepareBuild();
    if (!errors.empty()) {
        PrintErrors(errors);
        std::fprintf(stderr, "chickstyle: %zu error(s) in the scene data; not starting\n", errors.size());
        return kBrokenData;
    }
    // The check ends before the data directory, the log file and the stored preferences are
    // opened, so it leaves a player's files untouched.
    if (options.check) {
        // Garment materials and other lazily named assets load here too, so
        // that a broken file is reported before play, not at first use.
        AssetReferenceBase::SetLoadOnRead(true);
        errors = LoadEverything();
        PrintErrors(errors);
        std::fprintf(stderr, "chickstyle: %d scene(s) and %zu prefab(s) checked and loaded, %zu error(s)\n",
                     SceneManager::sceneCountInBuildSettings(), Prefab::Files().size(), errors.size());
        RenderBackend::Shutdown();
        SDL_Quit();
        return errors.empty() ? kOk : kBrokenData;
    }

    // The override must be in place before the first Get below, as the persistent path, the log
    // file and the saved pictures all take their folder from it.
    if (!options.dataDir.empty()) DataDirectory::SetOverride(options.dataDir);
    Application::SetPersistentDataPath(DataDirectory::Get().string());
    // The whole log also goes to a file beside the saved progress.
    LogFile::Open(DataDirectory::Get());
    LogWhereFilesComeFrom();
    PlayerPrefs::OpenDefault();

    int code = kOk;
    // The headless way sets up renderer, render system, host and first scene here; the window's
    // function is called without any of that and has to provide its own.
    if (options.headless) {
        if (!RenderBackend::CreateHeadless()) {
            std::fprintf(stderr, "chickstyle: the headless renderer could not start\n");
            PlayerPrefs::Close();
            return kNoDisplay;
        }
        // Headless frames are drawn only when something reads the screen,
        // unless asked to draw them all (to measure what a window's play costs).
        RenderSystem::Install(options.drawFrames);
        HostBridge::SetBackend(std::make_unique<ScriptedHost>());
        // Pictures the player saves go under the data folder, never into a user's home.
        PictureExport::SetExporter(std::make_unique<DesktopPictureExporter>(DataDirectory::Get() / "pictures"));
        SceneManager::LoadScene(0);  // carried out at the end of the first frame
        code = CurrentFrontends().driver(options);
    } else {
        code = CurrentFrontends().window();
    }
    // Reached when the chosen front end returns. The log closes last, so that what the other steps
    // print on their way down can still reach the file.
    PlayerPrefs::Close();
    AudioDevice::Close();
    RenderBackend::Shutdown();
    SDL_Quit();
    LogFile::Close();
    return code;
}

}  // namespace platform
