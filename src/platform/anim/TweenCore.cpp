/*
 * Advances, finishes and kills tweens, and holds the list of running ones. A hook added with the
 * first tween calls Update in the Animate phase; Update calls Advance on the tweens that are not
 * nested, which leads through AdvanceTo to GotoTime and the completion callback. Finished, killed
 * and nested entries are then removed from the list.
 */
#include "platform/anim/TweenCore.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
struct State {
    std::vector<std::shared_ptr<TweenCore>> running;
    bool installed = false;
};
State& S() {
    static State s;
    return s;
}

// Also matches a tween tied to a component when target is its game object, but not the other way
// round.
bool Belongs(const TweenCore& t, const Object* target) {
    Object* o = t.target();
    if (!o || !target) return false;
    if (o == target) return true;
    if (auto* c = dynamic_cast<Component*>(o)) return static_cast<const Object*>(c->gameObject()) == target;
    return false;
}
}  // namespace

bool TweenCore::AdvanceTo(float elapsed) {
    if (killed || complete) return false;
    if (TargetLost()) {
        killed = true;
        return false;
    }
    elapsed_ = elapsed;
    float local = elapsed_ - delay;
    // Still waiting: with delay 0.5 and elapsed 0.4 nothing is shown, but the tween counts as
    // live.
    if (local < 0) return true;
    float d = Duration();
    // Frame deltas summed in floats fall a hair short of round durations.
    if (local + 1e-5f >= d) {
        GotoTime(d);
        // Set before the callback, so a Kill from inside it returns at once.
        complete = true;
        if (onComplete) MainLoop::Guard("tween completion", onComplete);
        return false;
    }
    GotoTime(local);
    return true;
}

void TweenCore::Kill(bool completeIt) {
    if (killed || complete) return;
    // Completing goes through AdvanceTo, so the end state and callback come about as in normal
    // play.
    if (completeIt && !TargetLost()) {
        AdvanceTo(delay + Duration());
        return;
    }
    killed = true;
}

void TweenCore::SetTarget(const Object* target) {
    target_.SetObject(target);
    // Tells a tween that never had a target from one whose target has died.
    hasTarget_ = target != nullptr;
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
    State& s = S();
    if (!s.installed) {
        s.installed = true;
        MainLoop::AddHook(FramePhase::Animate, "Tweens", [] { TweenRunner::Update(Time::deltaTime); });
    }
    s.running.push_back(std::move(tween));
}

void TweenRunner::Update(float dt) {
    // A completion may start new tweens; they run from the next frame.
    auto batch = S().running;
    for (auto& t : batch)
        if (!t->nested) t->Advance(dt);
    auto& r = S().running;
    r.erase(std::remove_if(r.begin(), r.end(), [](const auto& t) { return t->nested || t->killed || t->complete; }),
            r.end());
}

int TweenRunner::ActiveCount() {
    int n = 0;
    for (auto& t : S().running)
        if (!t->nested && !t->killed && !t->complete) ++n;
    return n;
}

int TweenRunner::KillTweensOf(const Object* target, bool complete) {
    int n = 0;
    // A copy, because completion callbacks may add tweens while the loop runs.
    auto batch = S().running;
    for (auto& t : batch) {
        if (t->nested || t->killed || t->complete || !Belongs(*t, target)) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int TweenRunner::KillAll(bool complete) {
    int n = 0;
    auto batch = S().running;
    for (auto& t : batch) {
        if (t->nested || t->killed || t->complete) continue;
        t->Kill(complete);
        ++n;
    }
    S().running.clear();
    return n;
}

}  // namespace platform
