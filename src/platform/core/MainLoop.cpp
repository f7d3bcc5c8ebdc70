/*
 * Drives the game frame by frame: Tick advances the clock, then runs the hooks, component
 * callbacks and waiting routines phase by phase. Hooks and callbacks go through Guard, so one that
 * throws is logged and the next still runs. Fixed steps, Update and LateUpdate share one list of
 * weak references taken early in the frame. The hook list and the unspent fixed-step time live on
 * between frames.
 */
#include "platform/core/MainLoop.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Input.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {
namespace {
struct NamedHook {
    FramePhase phase;
    std::string name;
    MainLoop::Hook hook;
};
// Built on first use, so a hook can be added at any point of start-up.
std::vector<NamedHook>& Hooks() {
    static std::vector<NamedHook> h;
    return h;
}
// Frame time not yet used up by fixed steps.
double g_fixedAccumulator = 0;

// Because of the copy, a hook added during the pass waits for the phase's next run, and one
// removed during it still runs this time.
void RunHooks(FramePhase phase) {
    auto hooks = Hooks();  // a hook may add or remove hooks
    for (auto& h : hooks)
        if (h.phase == phase) MainLoop::Guard(h.name.c_str(), h.hook);
}

// Checks each reference just before its call, since an earlier callback may have destroyed or
// disabled the component. The list must hold components only, as the cast is unchecked.
void Dispatch(const std::vector<RefBase>& behaviours, void (Component::*fn)(), const char* what) {
    for (auto& r : behaviours) {
        auto* c = static_cast<Component*>(r.GetObject());
        if (c && World::ShouldUpdate(c)) MainLoop::Guard(what, [&] { (c->*fn)(); });
    }
}

// Runs as many whole steps as the saved time covers. With a step of 0.02 and frames of 0.05, the
// first frame runs two steps and keeps 0.01; the second has 0.06 and runs three. The step must be
// above zero or the loop would not end.
void FixedSteps(float dt, const std::vector<RefBase>& behaviours) {
    g_fixedAccumulator += dt;
    const double step = Time::fixedDeltaTime;
    // The small tolerance lets a sum that rounding left just short of a step still count as one.
    while (g_fixedAccumulator + 1e-7 >= step) {
        g_fixedAccumulator -= step;
        ++Time::fixedStepCount;
        Time::inFixedStep = true;
        // Code in a fixed step reads the step length as deltaTime; the frame's own value is put
        // back for Update.
        float frameDelta = Time::deltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        Dispatch(behaviours, &Component::FixedUpdate, "FixedUpdate");
        RunHooks(FramePhase::Physics);
        RoutineScheduler::Resume(WaitKind::FixedUpdate);
        Time::deltaTime = frameDelta;
        Time::inFixedStep = false;
    }
}
}  // namespace

void MainLoop::AddHook(FramePhase phase, const std::string& name, Hook hook) {
    // Names are unique across all phases, so adding a name again replaces the old hook and moves
    // it to the end of the list.
    RemoveHook(name);
    Hooks().push_back({phase, name, std::move(hook)});
}

void MainLoop::RemoveHook(const std::string& name) {
    auto& h = Hooks();
    h.erase(std::remove_if(h.begin(), h.end(), [&](auto& x) { return x.name == name; }), h.end());
}

void MainLoop::Guard(const char* where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    } catch (...) {
        Debug::LogError(std::string("Unknown failure in ") + where);
    }
}

void MainLoop::Tick(float dt) {
    // A frame count of zero marks a fresh clock, so time left from an earlier run must not trigger
    // steps in this one.
    if (Time::frameCount == 0) g_fixedAccumulator = 0;
    ++Time::frameCount;
    Time::deltaTime = dt;
    Time::unscaledDeltaTime = dt;
    Time::timeAsDouble += dt;
    // Derived from the double each time, so float rounding does not add up over a long run.
    Time::time = static_cast<float>(Time::timeAsDouble);
    World& w = World::Get();

    RunHooks(FramePhase::Input);
    // Taken after the Input hooks. A component created later in the frame is not in this copy and
    // gets its first Update next frame.
    auto behaviours = w.Behaviours();
    FixedSteps(dt, behaviours);
    w.RunPendingStarts();
    Dispatch(behaviours, &Component::Update, "Update");
    RoutineScheduler::Resume(WaitKind::NextFrame);
    Dispatch(behaviours, &Component::LateUpdate, "LateUpdate");
    RunHooks(FramePhase::Animate);
    RunHooks(FramePhase::Render);
    RoutineScheduler::inEndOfFramePhase = true;
    RoutineScheduler::Resume(WaitKind::EndOfFrame);
    RoutineScheduler::inEndOfFramePhase = false;
    w.ProcessDestroys();
    SceneManager::ProcessPendingLoad();
    RunHooks(FramePhase::AfterFrame);
    // Last, so every phase above can still read this frame's presses.
    Input::BeginFrame();
}

void MainLoop::RunFor(float seconds, float frameSeconds) {
    // The slack absorbs rounding: ten frames of 0.01f add up to slightly less than 0.1f, and
    // without it an eleventh would run.
    double end = Time::timeAsDouble + seconds - 1e-6;
    while (Time::timeAsDouble < end) Tick(frameSeconds);
}

void MainLoop::RunFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) Tick(frameSeconds);
}

}  // namespace platform
