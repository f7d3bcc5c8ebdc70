#pragma once
// TweenCore: what a Tween or Sequence handle points to, and the runner that
// advances every live one in the Animate phase of the frame. Game code uses
// the handles (Tween.h, Sequence.h); this is their shared machinery.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Seconds the tween runs after its delay.
    virtual float Duration() const = 0;
    // Shows the state at `t` seconds after the delay (0..Duration).
    virtual void GotoTime(float t) = 0;

    // Moves to `elapsed` seconds since the start (delay included), firing
    // the completion once at the end. False once finished or killed.
    bool AdvanceTo(float elapsed);
    bool Advance(float dt) { return AdvanceTo(elapsed_ + dt); }
    // Ends now; with `complete` the end state is shown and OnComplete runs.
    void Kill(bool complete);

    // The object whose death kills the tween (none: lives until done).
    void SetTarget(const Object* target);
    Object* target() const { return target_.GetObject(); }
    bool TargetLost() const { return hasTarget_ && !target_; }

    float delay = 0;
    std::function<void()> onComplete;
    bool killed = false;
    bool complete = false;
    bool nested = false;  // owned by a sequence, not by the runner
    float elapsed() const { return elapsed_; }

private:
    RefBase target_;
    bool hasTarget_ = false;
    float elapsed_ = 0;
};

class TweenRunner {
public:
    static void Add(std::shared_ptr<TweenCore> tween);
    // Advances every running tween by `dt` (the Animate hook passes the frame's delta).
    static void Update(float dt);
    static int ActiveCount();
    // Kills the tweens of `target` (the object itself or any of its
    // components); returns how many.
    static int KillTweensOf(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
};

}  // namespace platform
