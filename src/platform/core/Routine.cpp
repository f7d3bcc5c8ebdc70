/*
 * Runs coroutines step by step from one shared list of routine states. Start takes the frame out
 * of a Routine, lists it and runs it to its first wait. The await_transform overloads record in
 * the promise what the routine waits for, Resume tests that against the phase and clock through
 * Ready, and Step continues those that are due. The frame of a started routine is destroyed in
 * Finish, but for one stopped while executing only after its step returns.
 */
#include "platform/core/Routine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
// Never destroyed: routines still waiting when the process ends keep their
// frames, which the leak checker would otherwise report for every run that
// quits with a pop-up animating or a counter filling.
std::vector<std::shared_ptr<RoutineState>>& States() {
    static auto& s = *new std::vector<std::shared_ptr<RoutineState>>;
    return s;
}

// Done is set before the frame is destroyed, because destructors of the routine's locals may call
// Stop, which then returns at once.
void Finish(RoutineState& s) {
    s.done = true;
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

// Runs one step; ends the routine when it returned, threw or was stopped meanwhile.
void Step(const std::shared_ptr<RoutineState>& keep) {
    RoutineState& s = *keep;
    s.running = true;
    s.handle.promise().waitKind = WaitKind::None;
    s.handle.resume();
    s.running = false;
    if (s.stopRequested || s.handle.done()) Finish(s);
}

bool Ready(const Routine::promise_type& p, WaitKind phase) {
    switch (p.waitKind) {
        case WaitKind::Seconds:
            // The 1e-9 absorbs rounding: a 0.5 s wait from time 0 is still due after 30 frames of
            // 1/60 s if their sum lands a hair under 0.5. The frame test makes even a zero wait
            // last until a later frame.
            return phase == WaitKind::NextFrame && Time::frameCount > p.waitFrame && Time::timeAsDouble + 1e-9 >= p.resumeAt;
        case WaitKind::NextFrame:
            return phase == WaitKind::NextFrame && Time::frameCount > p.waitFrame;
        case WaitKind::Routine:
            return phase == WaitKind::NextFrame && (!p.waitFor || p.waitFor->done);
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame && Time::frameCount >= p.waitFrame;
        case WaitKind::FixedUpdate:
            return phase == WaitKind::FixedUpdate && Time::fixedStepCount > p.waitFrame;
        case WaitKind::None:
            return false;
    }
    return false;
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to reach its type. As nothing leaves this function, the coroutine goes on
        // to its final suspend and Step ends it like one that returned.
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    } catch (...) {
        Debug::LogError("A timed routine failed with an unknown error.");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    waitKind = WaitKind::Seconds;
    waitFrame = Time::frameCount;
    resumeAt = Time::timeAsDouble + w.seconds;
    return {false};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    waitKind = WaitKind::NextFrame;
    waitFrame = Time::frameCount;
    return {false};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    waitKind = WaitKind::EndOfFrame;
    // Requested in frame 10 before the phase, the wait is due in that same frame; requested inside
    // the phase, it is due in frame 11.
    waitFrame = RoutineScheduler::inEndOfFramePhase ? Time::frameCount + 1 : Time::frameCount;
    return {false};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    waitKind = WaitKind::FixedUpdate;
    waitFrame = Time::fixedStepCount;
    return {false};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Coroutine& other) {
    if (!other.IsRunning()) return {true};
    waitKind = WaitKind::Routine;
    waitFor = other.state();
    return {false};
}
// Without an owner, as after StopAllOf, the nested routine is dropped unstarted and the caller
// carries on. The caller also does not suspend if the nested one finishes in its first step.
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine nested) {
    Component* owner = state ? state->owner : nullptr;
    if (!owner) return {true};
    Coroutine c = RoutineScheduler::Start(owner, std::move(nested));
    return await_transform(c);
}

bool Coroutine::IsRunning() const { return state_ && !state_->done; }

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("A timed routine could not start: its object is inactive.");
        h.destroy();
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = owner;
    // Set before the first step, which may already await a nested routine and read the owner
    // through this pointer.
    h.promise().state = state.get();
    States().push_back(state);
    Step(state);
    return Coroutine(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    state->stopRequested = true;
    // The frame of an executing coroutine must not be destroyed, so a routine that stops itself is
    // only flagged and Step ends it.
    if (!state->running) Finish(*state);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    // Copy: finishing a routine may destroy objects that stop others.
    auto states = States();
    for (auto& s : states) {
        if (s->owner == owner && !s->done) {
            // Cleared even while the routine executes, so that it cannot start nested ones on this
            // owner before its next wait.
            s->owner = nullptr;
            Stop(s);
        }
    }
}

void RoutineScheduler::Resume(WaitKind phase) {
    auto& all = States();
    size_t n = all.size();  // routines started during this phase wait for the next one
    // The second bound covers a step that calls Clear and empties the list.
    for (size_t i = 0; i < n && i < all.size(); ++i) {
        // A copy, since a step may start routines and so move the vector's storage.
        std::shared_ptr<RoutineState> s = all[i];
        if (s->done || s->running || !s->handle) continue;
        if (!Ready(s->handle.promise(), phase)) continue;
        if (!s->owner || !s->owner->gameObject() || !s->owner->gameObject()->activeInHierarchy()) {
            Finish(*s);
            continue;
        }
        Step(s);
    }
    all.erase(std::remove_if(all.begin(), all.end(), [](auto& s) { return s->done; }), all.end());
}

void RoutineScheduler::Clear() {
    for (auto& s : States())
        if (!s->running) Finish(*s);
    States().clear();
}

size_t RoutineScheduler::RunningCount() {
    size_t n = 0;
    for (auto& s : States())
        if (!s->done) ++n;
    return n;
}

}  // namespace platform
