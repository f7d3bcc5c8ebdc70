// Frame cost of the contest, every frame drawn in headless software rendering
// at 576 x 1024: the count, the crowning (winner animation, sparkles, place
// labels fading in), the message, and the leaderboard's climb and scroll.
//
//   bench_contest_frames     one line per phase: frames, mean and worst frame ms
//   BENCH_SLOW=1 bench_contest_frames   also every frame over 16.7 ms
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "platform/app/App.h"
#include "platform/app/Driver.h"
#include "platform/core/Debug.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/host/HostBridge.h"
#include "platform/host/ScriptedHost.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// Plays the contest in one continuous session of scripted driver commands and prints frame times
// for each stretch. The driver runs its frames through TimedFrame, which records only while Phase
// has timing switched on. Commands main gives straight to the driver therefore advance the game
// unmeasured. Each phase starts where the last one stopped, so their order and waits matter.
std::vector<double> g_frames;
bool g_timing = false;

void TimedFrame() {
    const auto t0 = Clock::now();
    MainLoop::Tick(Driver::kFrameSeconds);
    if (g_timing) g_frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
}

void Start() {
    // The final 0 keeps a value already in the environment, so a caller can choose another SDL
    // driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Debug::SetEcho(false);
    // A fixed seed repeats the same random sequence, keeping runs comparable.
    Random::InitState(1);
    RenderBackend::CreateHeadless();
    RenderSystem::Install(true);
    PlayerPrefs::UseMemory();
    HostBridge::SetBackend(std::make_unique<ScriptedHost>());
    App::AddRegistration(RegisterGameTypes);
    App::RegisterAllTypes();
    for (const auto& e : App::PrepareBuild()) std::fprintf(stderr, "%s\n", e.c_str());
    // The load is carried out at the end of the first frame, so the scene is not there yet when
    // Start returns.
    SceneManager::LoadScene(0);
}

void Phase(Driver& driver, const char* name, const std::vector<std::string>& lines) {
    g_frames.clear();
    g_timing = true;
    for (const auto& line : lines) driver.Execute(line);
    g_timing = false;
    // Without frames the mean would divide by zero and max_element would return end().
    if (g_frames.empty()) return;
    double sum = 0;
    for (double f : g_frames) sum += f;
    std::printf("%-34s %5zu frames  mean %6.2f ms  worst %6.2f ms\n", name, g_frames.size(), sum / g_frames.size(),
                *std::max_element(g_frames.begin(), g_frames.end()));
    // Only the variable's presence counts, so BENCH_SLOW=0 also lists slow frames; indices restart
    // at 0 each phase.
    if (std::getenv("BENCH_SLOW"))
        for (size_t i = 0; i < g_frames.size(); ++i)
            if (g_frames[i] > 16.7) std::printf("    frame %zu: %.2f ms\n", i, g_frames[i]);
}

}  // namespace

int main() {
    Start();
    Driver driver(TimedFrame);
    // Ann, the player, starts last of 14 with 0 points, leaving her row room to climb.
    for (const char* line : {"prefs set PlayerName string Ann",
                             "prefs set GlobalRankings string Lily:2000|Coco:1500|Mimi:1200|Bob:900|Tom:700|Amy:650|"
                             "Zoe:350|Kim:300|Ivy:250|Max:200|Leo:150|Sue:100|Dan:50|Ann:0|",
                             "wait 3", "load Contest", "frames 2"})
        driver.Execute(line);
    Phase(driver, "pause before the vote (0.9 s..2.9 s)", {"wait 0.9", "wait 2"});
    // Waits add up: 2.9 s have passed here, so this covers 2.9 to 7.9 s and the crowning runs to
    // 10.4 s.
    Phase(driver, "counting", {"wait 5"});
    Phase(driver, "crowning, labels, message", {"wait 2.5"});
    Phase(driver, "steady result with message", {"wait 1"});
    driver.Execute("tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonOk");
    Phase(driver, "leaderboard: open, climb, scroll", {"wait 6"});
    Phase(driver, "leaderboard held down arrow", {"press 464 164", "wait 2", "release 464 164"});
    return 0;
}
