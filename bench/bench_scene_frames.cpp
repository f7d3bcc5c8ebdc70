// Frame cost of every scene of the game at its busiest moment, in headless
// software rendering at 576 x 1024, with every frame drawn.
//
// Each moment runs in a fresh process (this program started again with
// --moment ID), so that it meets the asset caches as a player's visit does:
// the game starts from the loader with in-memory preferences and the scripted
// host, goes to its scene through driver commands, and then the moment itself
// is played through the same driver commands (taps, drags, raw pointer moves,
// waits) while every frame is timed. Frames draw as the window build draws
// them (RenderSystem::Install(true)), so a figure is the honest cost of a
// drawn frame, not of a skipped one.
//
//   bench_scene_frames                 every moment whose scene is in the build, 5 runs each; a table
//   bench_scene_frames --runs N        N runs per moment
//   bench_scene_frames --only ID[,ID]  just these moments
//   bench_scene_frames --list          the moments
//   bench_scene_frames --print ID      one moment's script: its set-up, a line "--- timed", its
//                                      timed part (bench/web/frames.js plays it in the browser)
//   bench_scene_frames --no-cull ...   with RenderSettings::cullHiddenPrimitives off (the figures
//                                      before hidden mesh primitives were left out)
//   bench_scene_frames --window ...    in a window (vsync off) as the game opens it, every frame
//                                      shown, instead of headless: run it under xvfb-run; the
//                                      window's renderer is chosen as the game chooses it
//                                      (CHICKSTYLE_RENDERER=accelerated forces SDL's own)
//   bench_scene_frames --accelerated-mesh-cache ...
//                                      an accelerated window keeps unchanging meshes as pictures
//                                      too (RenderSettings::cacheMeshesAccelerated)
//   bench_scene_frames --moment ID [--shots DIR] [--verbose]
//                                      one run of one moment; one line per timed frame
//                                      ("wall_ms cpu_ms draw_ms loaded") and the screenshots
//                                      its script names written to DIR; --verbose: every
//                                      command and answer on standard error
//
// Frames in which a scene was loaded are counted apart (a load's cost is the
// loading benchmark's business, bench_scenes); the table shows them as "loads".
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Under callgrind only the timed frames are counted
// (valgrind --tool=callgrind --instr-atstart=no bench_scene_frames --moment ID), or with
// BENCH_PROFILE_FRAMES=A-B only the timed frames A to B (counted from 1, as --moment lists them).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "game/GameRegistration.h"
#include "platform/app/App.h"
#include "platform/app/Driver.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/data/SceneLoader.h"
#include "platform/host/HostBridge.h"
#include "platform/host/ScriptedHost.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"

using namespace platform;

namespace {

// ---- the moments ------------------------------------------------------------
//
// A script is driver commands plus a few of the benchmark's own, starting
// with '!':
//   !until SCENE             frames until SCENE is the active scene (at most 20 s)
//   !press PATH [DX DY]      press at the point a tap on PATH would press (plus an offset)
//   !glide X Y FRAMES        pointer moves from where it is to (X, Y), one frame each
//   !rub X0 Y0 X1 Y1 FRAMES  pointer moves back and forth between two points, one frame each
//   !shot NAME               a screenshot NAME.png into --shots DIR (nothing without it)

struct Moment {
    std::string id;
    std::string scene;    // the moment is skipped while this scene is not in the build
    std::string busiest;  // what the moment is, for the table
    std::vector<std::string> setup;  // untimed
    std::vector<std::string> timed;
};

using Lines = std::vector<std::string>;

Lines Join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const Lines kStart = {"prefs set PlayerName string Ann", "!until HomeScene", "wait 1"};

Lines Visit(const std::string& scene) { return Join({kStart, {"load " + scene}}); }

// Taps a button, then lets its animation play out.
Lines TapWait(const std::string& path, double seconds) { return {"tap " + path, "wait " + std::to_string(seconds)}; }

// The "are you sure?" dialog of a salon's back button, opened and cancelled.
Lines BackDialog() {
    return Join({{"key back", "wait 0.6"}, TapWait("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonNo", 0.4)});
}

const std::string kMakeUpBar = "Canvas/MakeUpSalon/ScrollHolder/CategoryScrollView/Viewport/Content/";
const std::string kMakeUpList = "Canvas/MakeUpSalon/ScrollHolder/SelectionScrollView/Viewport/Content/";

// Picks a choice of a make-up category and rubs its tool over a place of the
// face for two seconds.
Lines MakeUpRub(const std::string& category, int index, const std::string& tool, int x0, int y0, int x1, int y1) {
    const std::string choice = kMakeUpList + "[" + std::to_string(index) + "]";
    return Join({TapWait(kMakeUpBar + category, 0.7),
                 TapWait(choice, 0.4),
                 {"!press " + choice + "/" + tool, "!glide " + std::to_string((x0 + x1) / 2) + " " + std::to_string(y0) + " 12",
                  "!rub " + std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(x1) + " " +
                      std::to_string(y1) + " 120",
                  "!shot rub_" + category, "release " + std::to_string(x0) + " " + std::to_string(y0), "wait 0.5"}});
}

// Opens a dress-up category and wears one of its free garments.
Lines DressUpCategory(const std::string& category, int choice) {
    const std::string root = "Canvas/DressUp/ScrollHolder/";
    return Join({TapWait(root + "CategoryScrollView/Viewport/Content/" + category, 0.6),
                 TapWait(root + "SelectionScrollView/Viewport/Content/[" + std::to_string(choice) + "]", 0.6)});
}

std::vector<Moment> Moments() {
    std::vector<Moment> m;
    m.push_back({"splash", "Splash",
                 "start-up: the loader's frame, the title popping in, the cover dropping before the home screen",
                 {"prefs set PlayerName string Ann"},
                 {"!until HomeScene"}});
    m.push_back({"home", "HomeScene",
                 "first start: the reveal, the name prompt, the gift boxes, the reward message and the coins "
                 "counting up, the settings and rate pop-ups, the cover dropping for the salon",
                 {"clock set 2030-03-05T10:00:00", "!until HomeScene"},
                 Join({{"wait 1.2", "tap Canvas/PopUps/PopUpEnterYourName/AnimationHolder/Body/InputField", "type Ann"},
                       TapWait("Canvas/PopUps/PopUpEnterYourName/AnimationHolder/Body/ButtonOk", 0.8),
                       {"!shot home_gift"},
                       TapWait("Canvas/PopUps/PopUpGift/AnimationHolder/Body/GiftsHolder/[1]", 1),
                       TapWait("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonOk", 2),
                       TapWait("Canvas/HomeScene/SettingsButton", 0.6),
                       {"!shot home_settings"},
                       TapWait("Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ButtonClose", 0.4),
                       TapWait("Canvas/HomeScene/RateUs", 0.6),
                       TapWait("Canvas/PopUps/PopUpRate/AnimationHolder/Body/ButtonClose", 0.4),
                       {"tap Canvas/HomeScene/MakeUpButton", "!until MakeUpSalon"}})});
    m.push_back({"home-chick", "HomeScene",
                 "the living chick at home: swaying and blinking by itself for four seconds, then two taps, "
                 "each a hop with its eyes shut",
                 {"prefs set PlayerName string Ann", "prefs set DailyRewardClaimed string 2999-12-31 23:59:59",
                  "!until HomeScene", "wait 1"},
                 {"wait 4", "!shot home_chick", "tap HomeChick", "wait 1", "tap HomeChick", "wait 2"}});
    {
        Lines timed = {"wait 1"};
        for (const char* c : {"EyeShadowCategory", "LipstickCategory", "BlushesCategory", "EyeLinerCategory",
                              "EyeBrowscategory"})
            timed = Join({timed, TapWait(kMakeUpBar + c, 0.7)});
        // The rest of the bar is scrolled into view as a player would.
        timed = Join({timed, {"drag " + kMakeUpBar + "EyeLinerCategory 0 84 20", "wait 0.8"}});
        for (const char* c : {"EyeLashesCategory", "LipGlossCategory", "EyeColorCategory", "FacePaintCategory"})
            timed = Join({timed, TapWait(kMakeUpBar + c, 0.7)});
        timed.push_back("!shot makeup_categories");
        m.push_back({"makeup-categories", "MakeUpSalon",
                     "the reveal, then all nine categories opened in turn (list rebuilt, holder slides up and fades in)",
                     Visit("MakeUpSalon"), timed});
    }
    // The floor under the salon's moments: nothing touched.
    m.push_back({"makeup-steady", "MakeUpSalon", "steady state for comparison: the lipstick list open, nothing touched",
                 Join({Visit("MakeUpSalon"), {"wait 1"}, TapWait(kMakeUpBar + "LipstickCategory", 1.0)}),
                 {"wait 2"}});
    m.push_back({"makeup-rubbing", "MakeUpSalon",
                 "lipstick, eye shadow and blush tools dragged out and rubbed over the face, 2 s each",
                 Join({Visit("MakeUpSalon"), {"wait 1"}}),
                 Join({MakeUpRub("LipstickCategory", 1, "LipstickBody", 250, 444, 330, 452),
                       MakeUpRub("EyeShadowCategory", 1, "Brush", 106, 500, 470, 500),
                       MakeUpRub("BlushesCategory", 0, "Brush", 99, 420, 200, 440),
                       {"get MakeUpManager MakeUpManager"}, BackDialog()})});
    m.push_back({"dressup", "DressUp",
                 "the reveal, each category opened and a garment worn (particle burst), the back dialog",
                 Visit("DressUp"),
                 Join({{"wait 1"}, DressUpCategory("DressCategory", 1), DressUpCategory("PantsCategory", 1),
                       DressUpCategory("SkirtCategory", 2), DressUpCategory("ShirtCategory", 1),
                       DressUpCategory("ShoesCategory", 2), {"!shot dressup"}, BackDialog()})});
    {
        const std::string list = "Canvas/HairSalon/ScrollHolder/CategoryScrollView/Viewport/Content/";
        // The two free styles, then a coin-locked one bought through its offer.
        Lines timed = Join({{"wait 1"}, TapWait(list + "[1]", 0.6), TapWait(list + "[0]", 0.6), TapWait(list + "[2]", 0.6),
                            TapWait("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes", 0.8), {"!shot hair"},
                            BackDialog()});
        m.push_back({"hair", "HairSalon",
                     "the reveal, two styles tried and a locked one bought through its offer (particle bursts), the back "
                     "dialog",
                     Visit("HairSalon"), timed});
    }
    m.push_back({"stylist", "HireStylist", "the reveal, then the bag tapped and the cover dropping",
                 Visit("HireStylist"),
                 {"wait 1", "!shot stylist", "tap Canvas/Stylist/Bag", "!until LikeDislikeFashionStylistChoice"}});
    m.push_back({"likedislike", "LikeDislikeFashionStylistChoice",
                 "the reveal, then the proposal liked (coins paid) and the cover dropping",
                 Join({Visit("HireStylist"), {"wait 1", "tap Canvas/Stylist/Bag", "!until LikeDislikeFashionStylistChoice"}}),
                 {"wait 1", "!shot likedislike", "tap Canvas/LikeDislike/LikeButton", "wait 2.5"}});
    m.push_back({"location", "ChoosePhotoshootingLocation",
                 "the reveal, the locations browsed both ways, the free one chosen and the cover dropping",
                 Visit("ChoosePhotoshootingLocation"),
                 Join({{"wait 1"}, TapWait("Canvas/Chooser/NextButton", 0.5), TapWait("Canvas/Chooser/NextButton", 0.5),
                       TapWait("Canvas/Chooser/NextButton", 0.5), {"!shot location"},
                       TapWait("Canvas/Chooser/PrevButton", 0.5), TapWait("Canvas/Chooser/PrevButton", 0.5),
                       TapWait("Canvas/Chooser/PrevButton", 0.5), {"tap Canvas/Chooser/ChooseButton", "!until PhotoShootingScene"}})});
    {
        const std::string ui = "Canvas/AnimationHolder/";
        const std::string shutter = ui + "BottomUI/ShutterButton", camera = ui + "BottomUI/ChangeCamera";
        m.push_back({"photo", "PhotoShootingScene",
                     "the reveal, four captures (two from the other camera), the pictures flying in, one chosen, "
                     "the free filters tried, a sticker placed and dragged, the final capture and the cover dropping",
                     Join({Visit("ChoosePhotoshootingLocation"),
                           {"wait 1", "tap Canvas/Chooser/ChooseButton", "!until PhotoShootingScene"}}),
                     Join({{"wait 0.3", "!shot photo_hop", "wait 0.7"}, TapWait(shutter, 0.5),
                           {"tap " + camera, "wait 0.25", "!shot photo_turn", "wait 0.75"}, TapWait(shutter, 0.5),
                           TapWait(camera, 1),
                           TapWait(shutter, 0.5), TapWait(shutter, 1.5), {"!shot photo_four"},
                           TapWait(ui + "PicturesHolder/Frame2", 1.5), TapWait(ui + "FiltersHolder/Filter1", 0.5),
                           TapWait(ui + "FiltersHolder/Filter2", 0.5), TapWait(ui + "FiltersHolder/Filter1", 0.5),
                           {"!shot photo_filter"}, TapWait(ui + "BottomUI/NextButton", 0.5),
                           TapWait(ui + "StickersHolder/Content/[0]", 0.5),
                           {"drag " + ui + "PicturesHolder/Frame2/StickersHolder/[0] 340 600 12", "wait 1.4",
                            "!shot photo_sticker", "tap " + ui + "BottomUI/NextButton", "!until Contest"}})});
    }
    m.push_back({"contest", "Contest",
                 "the votes counting up, the winner's animation, the prize message, the leaderboard and the "
                 "player's row climbing",
                 Visit("Contest"),
                 Join({{"wait 11", "!shot contest"},
                       TapWait("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonOk", 9.7), {"!shot leaderboard"}})});
    return m;
}

// ---- timing -----------------------------------------------------------------

using Clock = std::chrono::steady_clock;

struct FrameTime {
    double wall, cpu, draw;
    bool loaded;
};

struct Recorder {
    bool on = false;
    bool loaded = false;
    Clock::time_point drawStart{};
    double draw = 0;
    std::vector<FrameTime> frames;
} g_rec;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec * 1e-6;
}

// BENCH_PROFILE_FRAMES=A-B: the timed frames callgrind counts (0-0: all of them).
std::pair<size_t, size_t> ProfiledFrames() {
    static const std::pair<size_t, size_t> frames = [] {
        size_t a = 0, b = 0;
        if (const char* v = std::getenv("BENCH_PROFILE_FRAMES")) std::sscanf(v, "%zu-%zu", &a, &b);
        return std::make_pair(a, b);
    }();
    return frames;
}

// The app's headless frame, timed.
void TimedFrame() {
    const auto [first, last] = ProfiledFrames();
    const size_t next = g_rec.frames.size() + 1;
    if (g_rec.on && first > 0 && next == first) CALLGRIND_START_INSTRUMENTATION;
    g_rec.loaded = false;
    g_rec.draw = 0;
    const double c0 = ThreadCpuMs();
    const auto t0 = Clock::now();
    MainLoop::Tick(Driver::kFrameSeconds);
    const auto t1 = Clock::now();
    const double c1 = ThreadCpuMs();
    if (g_rec.on) g_rec.frames.push_back({Ms(t1 - t0), c1 - c0, g_rec.draw, g_rec.loaded});
    if (g_rec.on && first > 0 && next == last) CALLGRIND_STOP_INSTRUMENTATION;
}

bool g_noCull = false;
bool g_window = false;
bool g_acceleratedMeshCache = false;

bool StartGame() {
    if (!g_window) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Debug::SetEcho(false);
    Random::InitState(1);
    if (g_window) {
        RenderBackend::WindowOptions options;
        options.vsync = false;  // the frame's own cost, not the display's pace
        if (!RenderBackend::CreateWindowed(options)) {
            std::fprintf(stderr, "bench_scene_frames: no window (run it under xvfb-run)\n");
            return false;
        }
        std::fprintf(stderr, "renderer: %s%s\n", RenderBackend::Current()->rendererName().c_str(),
                     RenderBackend::Current()->IsSoftware() ? ", drawn by the software path" : "");
    } else {
        RenderBackend::CreateHeadless();
    }
    if (g_noCull) RenderBackend::Current()->settings.cullHiddenPrimitives = false;
    if (g_acceleratedMeshCache) RenderBackend::Current()->settings.cacheMeshesAccelerated = true;
    // The drawing's share of a frame: hooks of one phase run in the order added.
    MainLoop::AddHook(FramePhase::Render, "bench-draw-begin", [] { g_rec.drawStart = Clock::now(); });
    RenderSystem::Install(true);
    MainLoop::AddHook(FramePhase::Render, "bench-draw-end", [] { g_rec.draw = Ms(Clock::now() - g_rec.drawStart); });
    PlayerPrefs::UseMemory();
    HostBridge::SetBackend(std::make_unique<ScriptedHost>());
    App::AddRegistration(RegisterGameTypes);
    App::RegisterAllTypes();
    auto errors = App::PrepareBuild();
    for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    SceneManager::AddSceneLoadedListener([](Scene&) { g_rec.loaded = true; });
    SceneManager::LoadScene(0);  // carried out at the end of the first frame, as the app does
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

struct Runner {
    Driver driver{TimedFrame};
    std::string shots;
    bool verbose = false;
    Vector2 pointer{};

    bool Do(const std::string& line) {
        auto w = Words(line);
        if (w.empty()) return true;
        if (w[0] == "!until") return Until(w.at(1));
        if (w[0] == "!press") {
            GameObject* go = GameObject::Find(w.at(1));
            if (!go || !EventSystem::ScreenPointOf(go, pointer)) return Fail(line, "no such object on the screen");
            if (w.size() >= 4) pointer = pointer + Vector2{std::stof(w[2]), std::stof(w[3])};
            return Pointer("press", pointer);
        }
        if (w[0] == "!glide") {
            const Vector2 from = pointer, to{std::stof(w.at(1)), std::stof(w.at(2))};
            const int n = std::stoi(w.at(3));
            for (int i = 1; i <= n; ++i)
                if (!Pointer("move", from + (to - from) * (static_cast<float>(i) / n))) return false;
            return true;
        }
        if (w[0] == "!rub") {
            const Vector2 a{std::stof(w.at(1)), std::stof(w.at(2))}, b{std::stof(w.at(3)), std::stof(w.at(4))};
            const int n = std::stoi(w.at(5));
            constexpr int kStroke = 10;  // frames from one end to the other: a brisk rub
            for (int i = 1; i <= n; ++i) {
                const int k = i % (2 * kStroke);
                const float t = static_cast<float>(k <= kStroke ? k : 2 * kStroke - k) / kStroke;
                if (!Pointer("move", a + (b - a) * t)) return false;
            }
            return true;
        }
        if (w[0] == "!shot") {
            if (shots.empty()) return true;
            return Command("screenshot " + shots + "/" + w.at(1) + ".png");
        }
        return Command(line);
    }

    bool Pointer(const char* what, Vector2 p) {
        pointer = p;
        return Command(std::string(what) + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }

    bool Until(const std::string& scene) {
        for (int i = 0; i < 20 * 60; ++i) {
            if (SceneManager::ActiveSceneName() == scene) return true;
            if (!Command("frames 1")) return false;
        }
        return Fail("!until " + scene, "the scene did not come");
    }

    bool Command(const std::string& line) {
        std::string answer = driver.Execute(line);
        if (verbose) std::fprintf(stderr, "> %s\n%s\n", line.c_str(), answer.c_str());
        Debug::TakeLines();  // the log is not kept: it would only grow
        if (answer.find("\"ok\":false") == std::string::npos) return true;
        return Fail(line, answer);
    }

    static bool Fail(const std::string& line, const std::string& why) {
        std::fprintf(stderr, "bench_scene_frames: \"%s\" failed: %s\n", line.c_str(), why.c_str());
        return false;
    }
};

int RunMoment(const Moment& m, const std::string& shots, bool verbose) {
    if (!StartGame()) return 4;
    if (SceneManager::BuildIndexOf(m.scene) < 0) {
        std::fprintf(stderr, "bench_scene_frames: %s is not in the build\n", m.scene.c_str());
        return 3;
    }
    Runner r;
    r.shots = shots;
    r.verbose = verbose;
    for (const auto& line : m.setup)
        if (!r.Do(line)) return 2;
    g_rec.on = true;
    const bool whole = ProfiledFrames().first == 0;
    if (whole) CALLGRIND_START_INSTRUMENTATION;
    for (const auto& line : m.timed)
        if (!r.Do(line)) return 2;
    if (whole) CALLGRIND_STOP_INSTRUMENTATION;
    g_rec.on = false;
    for (const auto& f : g_rec.frames) std::printf("%.4f %.4f %.4f %d\n", f.wall, f.cpu, f.draw, f.loaded ? 1 : 0);
    return 0;
}

// ---- statistics and the table -------------------------------------------------

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // The nearest-rank quantile: the smallest value with at least q of the frames at or below it.
    size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

bool RunChild(const std::string& self, const Moment& m, std::vector<FrameTime>& out) {
    std::string cmd = "'" + self + "' --moment " + m.id + (g_noCull ? " --no-cull" : "") + (g_window ? " --window" : "") +
                      (g_acceleratedMeshCache ? " --accelerated-mesh-cache" : "");
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    FrameTime f{};
    int loaded = 0;
    while (std::fscanf(p, "%lf %lf %lf %d", &f.wall, &f.cpu, &f.draw, &loaded) == 4) {
        f.loaded = loaded != 0;
        out.push_back(f);
    }
    return pclose(p) == 0;
}

// One run's figures; load frames are counted apart.
struct RunFigures {
    std::vector<double> wall, draw;
    int loads = 0;
    double loadMax = 0;
    double median() const { return Quantile(wall, 0.5); }
};

RunFigures Figures(const std::vector<FrameTime>& frames) {
    RunFigures r;
    for (const auto& f : frames) {
        if (f.loaded) {
            ++r.loads;
            r.loadMax = std::max(r.loadMax, f.wall);
            continue;
        }
        r.wall.push_back(f.wall);
        r.draw.push_back(f.draw);
    }
    return r;
}

// The machines are shared: other work slows some runs down as a whole. The
// table shows the run with the lowest median (the least disturbed one) and
// the spread of the medians over all runs.
int RunAll(const std::string& self, int runs, const std::vector<std::string>& only) {
    const bool window = g_window;
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    g_window = false;  // the children open the windows
    if (!StartGame()) return 4;  // for the build list only
    g_window = window;
    // The headless start chose the dummy video driver for this process; the
    // children inherit the environment and would open their windows on it.
    if (window && !driverChosen) unsetenv("SDL_VIDEODRIVER");
    std::printf("| Scene | Busiest moment | Frames | Median | p99 | Max | Over 16.7 ms | Medians of all runs | Drawing (median) | Loads |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    int failed = 0;
    for (const auto& m : Moments()) {
        if (!only.empty() && std::find(only.begin(), only.end(), m.id) == only.end()) continue;
        if (SceneManager::BuildIndexOf(m.scene) < 0) {
            std::printf("| %s | (not in the build yet) | | | | | | | | |\n", m.scene.c_str());
            continue;
        }
        std::vector<RunFigures> all;
        bool ok = true;
        for (int i = 0; i < runs && ok; ++i) {
            std::vector<FrameTime> frames;
            ok = RunChild(self, m, frames);
            all.push_back(Figures(frames));
        }
        if (!ok) {
            ++failed;
            std::printf("| %s | %s: the script failed (run --moment %s) | | | | | | | | |\n", m.scene.c_str(),
                        m.id.c_str(), m.id.c_str());
            continue;
        }
        std::sort(all.begin(), all.end(), [](const RunFigures& a, const RunFigures& b) { return a.median() < b.median(); });
        const RunFigures& best = all.front();
        std::string loadText = best.loads ? std::to_string(best.loads) + " (max " + std::to_string(static_cast<int>(best.loadMax)) + " ms)" : "0";
        // Frames that miss a 60 Hz display's refresh.
        const auto slow = std::count_if(best.wall.begin(), best.wall.end(), [](double ms) { return ms > 1000.0 / 60; });
        std::printf("| %s | %s (`%s`) | %zu | %.2f ms | %.2f ms | %.1f ms | %ld | %.2f to %.2f ms | %.2f ms | %s |\n",
                    m.scene.c_str(), m.busiest.c_str(), m.id.c_str(), best.wall.size(), best.median(),
                    Quantile(best.wall, 0.99), best.wall.empty() ? 0.0 : *std::max_element(best.wall.begin(), best.wall.end()),
                    static_cast<long>(slow), best.median(), all.back().median(), Quantile(best.draw, 0.5), loadText.c_str());
        std::fflush(stdout);
    }
    std::printf("\nwall time of whole drawn frames, scene-load frames excluded; the run with the lowest median of %d, "
                "its 99th percentile (nearest rank), worst frame and frames over 16.7 ms\n",
                runs);
    return failed ? 1 : 0;
}

std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) out.push_back(part);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string moment, shots;
    bool verbose = false;
    std::vector<std::string> only;
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--moment") moment = next();
        else if (a == "--shots") shots = next();
        else if (a == "--verbose") verbose = true;
        else if (a == "--no-cull") g_noCull = true;
        else if (a == "--window") g_window = true;
        else if (a == "--accelerated-mesh-cache") g_acceleratedMeshCache = true;
        else if (a == "--runs") runs = std::max(1, std::atoi(next().c_str()));
        else if (a == "--only") only = Split(next());
        else if (a == "--print") {
            const std::string id = next();
            for (const auto& m : Moments())
                if (m.id == id) {
                    for (const auto& line : m.setup) std::puts(line.c_str());
                    std::puts("--- timed");
                    for (const auto& line : m.timed) std::puts(line.c_str());
                    return 0;
                }
            std::fprintf(stderr, "bench_scene_frames: no moment %s (--list)\n", id.c_str());
            return 64;
        } else if (a == "--list") {
            for (const auto& m : Moments()) std::printf("%-18s %-32s %s\n", m.id.c_str(), m.scene.c_str(), m.busiest.c_str());
            return 0;
        } else {
            std::fprintf(stderr, "usage: %s [--window] [--accelerated-mesh-cache] [--no-cull] [--runs N] [--only ID,...] [--list] [--print ID] [--moment ID [--shots DIR]]\n", argv[0]);
            return 64;
        }
    }
    if (!moment.empty()) {
        for (const auto& m : Moments())
            if (m.id == moment) return RunMoment(m, shots, verbose);
        std::fprintf(stderr, "bench_scene_frames: no moment %s (--list)\n", moment.c_str());
        return 64;
    }
    // The children are this same program, wherever it was started from.
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    return RunAll(n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string(argv[0]), runs, only);
}
