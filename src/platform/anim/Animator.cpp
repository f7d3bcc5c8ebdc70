/*
 * Runs a state machine whose states play clips on the object and its descendants. One hook on the
 * Animate phase calls Advance for active animators: it may take one transition, moves time_ on,
 * applies the clip's curves, then fires the events passed. Bools and triggers only record values;
 * transitions read them on the next Advance. EnsureReady rebuilds parameters and state when the
 * controller has changed. bindings_ caches the property behind each curve, and stateSerial_ tells
 * event firing that a handler has entered another state.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
std::vector<Animator*>& Registered() {
    static std::vector<Animator*> all;
    return all;
}
void Install() {
    static bool installed = false;
    // The hook is added once for all animators; copies need not call Install, as their original
    // already did.
    if (installed) return;
    installed = true;
    MainLoop::AddHook(FramePhase::Animate, "Animators", [] {
        // A handler may create or destroy animators: walk a snapshot.
        std::vector<RefBase> snapshot;
        for (Animator* a : Registered()) snapshot.emplace_back(a);
        for (auto& r : snapshot) {
            auto* a = static_cast<Animator*>(r.GetObject());
            if (a && a->isActiveAndEnabled()) a->Advance(Time::deltaTime);
        }
    });
}
}  // namespace

Animator::Animator() {
    wantsUpdate = false;
    Install();
    Registered().push_back(this);
}

// A copy starts fresh: bindings point into the original's objects.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed), keepStateOnDisable(other.keepStateOnDisable) {
    Registered().push_back(this);
}

Animator::~Animator() {
    auto& r = Registered();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Animator*>& Animator::All() { return Registered(); }

void Animator::Reflect(Fields& f) {
    f.Field("controller", controller);
    f.Field("speed", speed);
    f.Field("keepStateOnDisable", keepStateOnDisable);
}

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
    controller = std::move(c);
    // Clearing readyFor_ forces a reset even when the same controller is set again. Properties
    // stay as last animated, whereas Rebind restores them.
    readyFor_ = nullptr;
    bindings_.clear();
    EnsureReady();
}

void Animator::EnsureReady() {
    // With no controller both pointers can be null, so state_ is checked too: a state left from a
    // removed controller still needs the reset.
    if (readyFor_ == controller.get() && (controller || state_ < 0)) return;
    readyFor_ = controller.get();
    bindings_.clear();
    ResetToDefaults();
}

void Animator::ResetToDefaults() {
    bools_.clear();
    triggers_.clear();
    state_ = -1;
    time_ = 0;
    if (!controller) return;
    for (auto& p : controller->parameters) {
        if (p.type == AnimatorParameterType::Bool)
            bools_[p.name] = p.defaultValue;
        else
            triggers_[p.name] = false;
    }
    Enter(controller->defaultState, 0);
}

void Animator::OnEnable() {
    if (keepStateOnDisable || !readyFor_) return;
    ResetToDefaults();
}

void Animator::SetBool(std::string_view name, bool value) {
    EnsureReady();
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) + "' has no bool '" +
                          std::string(name) + "'");
        return;
    }
    it->second = value;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    if (it != bools_.end()) return it->second;
    // A const method cannot run EnsureReady, so before setup the answer comes from the
    // controller's default.
    if (controller && readyFor_ != controller.get())
        if (auto* p = controller->FindParameter(name)) return p->type == AnimatorParameterType::Bool && p->defaultValue;
    return false;
}

void Animator::SetTrigger(std::string_view name) {
    EnsureReady();
    auto it = triggers_.find(name);
    if (it == triggers_.end()) {
        Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) + "' has no trigger '" +
                          std::string(name) + "'");
        return;
    }
    it->second = true;
}

void Animator::ResetTrigger(std::string_view name) {
    EnsureReady();
    if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

bool Animator::HasState(std::string_view stateName) const { return controller && controller->FindState(stateName) >= 0; }

std::string Animator::currentStateName() const {
    if (!controller || state_ < 0 || readyFor_ != controller.get()) return controller ? controller->states[controller->defaultState].name : "";
    return controller->states[state_].name;
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = controller ? controller->ClipOf(state_) : nullptr;
    // A state without a usable clip counts as finished, so an exit time of 1 is met at once. The
    // result is not wrapped: 3 seconds into a looping 2-second clip gives 1.5.
    if (!clip || clip->length <= 0) return 1;
    return time_ / clip->length;
}

void Animator::Play(std::string_view stateName, float normalizedTimeAt) {
    EnsureReady();
    int s = controller ? controller->FindState(stateName) : -1;
    if (s < 0) {
        Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) + "' has no state '" +
                          std::string(stateName) + "'");
        return;
    }
    // A negative time leaves the current state running, while 0 restarts it; 0.5 in a 2-second
    // clip starts at 1 second.
    if (s == state_ && normalizedTimeAt < 0) return;
    const AnimationClip* clip = controller->ClipOf(s);
    float at = normalizedTimeAt > 0 && clip ? normalizedTimeAt * clip->length : 0.0f;
    Enter(s, at);
}

void Animator::Rebind() {
    // The first-read values go back before the cache is cleared, or later relative curves would
    // take the animated values as their base.
    for (auto& [curve, b] : bindings_)
        if (b.property) b.property->Set(b.original);
    bindings_.clear();
    readyFor_ = controller.get();
    ResetToDefaults();
}

void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    // Lets an event lying exactly on the start time fire. The serial rises even when the same
    // state is entered again, so FireEvents can notice that too.
    freshState_ = true;
    ++stateSerial_;
    // Objects that were missing may exist now (a state is entered rarely).
    for (auto& [curve, b] : bindings_) b.failed = false;
}

bool Animator::TakeTransition() {
    const auto& ts = controller->transitions;
    // Order matters: the first transition that qualifies wins, and a negative from matches any
    // current state.
    for (const AnimatorTransition& t : ts) {
        if (t.from >= 0 && t.from != state_) continue;
        // Without this, a condition that stays true would re-enter the current state on each
        // Advance and hold it at its start.
        if (t.to == state_ && !t.UsesTrigger()) continue;
        if (t.hasExitTime && normalizedTime() + 1e-5f < t.exitTime) continue;
        bool ok = true;
        for (const AnimatorCondition& c : t.conditions) {
            if (c.isTrigger) {
                auto it = triggers_.find(c.parameter);
                ok = it != triggers_.end() && it->second;
            } else {
                auto it = bools_.find(c.parameter);
                ok = it != bools_.end() && it->second == c.value;
            }
            if (!ok) break;
        }
        if (!ok) continue;
        // Triggers are consumed only once all conditions have passed, so a transition that fails
        // leaves them set.
        for (const AnimatorCondition& c : t.conditions)
            if (c.isTrigger) triggers_[c.parameter] = false;
        Enter(t.to, 0);
        return true;
    }
    return false;
}

Animator::Binding& Animator::BindingFor(const ClipCurve& curve) {
    Binding& b = bindings_[curve.path + '|' + curve.property];
    // A live binding is reused, and a failed one is not retried until the next Enter, which keeps
    // the warning from repeating every frame. A target that has been destroyed is looked up again.
    if ((b.property && b.property->alive()) || b.failed) return b;
    b.property.reset();
    GameObject* target = gameObject();
    if (!curve.path.empty()) {
        Transform* t = transform() ? transform()->Find(curve.path) : nullptr;
        target = t ? t->gameObject() : nullptr;
    }
    std::string error = "no object at this path";
    if (target) b.property = AnimatedProperty::Bind(target, curve.property, &error);
    if (!b.property) {
        b.failed = true;
        Debug::LogWarning("Animator on '" + gameObject()->name + "': cannot animate '" + curve.property + "' of '" +
                          curve.path + "': " + error);
    } else {
        b.original = b.property->Get();
    }
    return b;
}

void Animator::Apply(const AnimationClip& clip, float clipTime) {
    for (const ClipCurve& curve : clip.curves) {
        Binding& b = BindingFor(curve);
        if (!b.property) continue;
        float v = b.property->isDiscrete() ? curve.curve.EvaluateStep(clipTime) : curve.curve.Evaluate(clipTime);
        // For a relative curve, original 100 and curve value -20 give 80.
        b.property->Set(curve.relative ? b.original + v : v);
    }
}

void Animator::CallEvent(const ClipEvent& e) {
    GameObject* go = gameObject();
    if (!go) return;
    // Weak handles, because a handler may destroy components while the list is walked.
    std::vector<RefBase> comps;
    for (auto& c : go->components()) comps.emplace_back(c.get());
    bool received = false;
    for (auto& r : comps) {
        Object* o = r.GetObject();
        if (!o) continue;
        const Registry::Method* m = Registry::FindMethod(Registry::TypeNameOf(*o), e.function);
        if (!m) continue;
        received = true;
        MainLoop::Guard("animation event", [&] { (*m)(*o, e.argument); });
    }
    if (!received)
        Debug::LogWarning("Animation event '" + e.function + "' on '" + go->name + "' has no receiver");
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveStart) {
    if (clip.events.empty()) return;
    const long long serial = stateSerial_;
    Ref<Animator> self(this);
    auto fire = [&](float lo, float hi, bool inclusive) -> bool {
        for (const ClipEvent& e : clip.events) {
            // The window excludes lo unless inclusive, so an event on the boundary of two frames
            // fires once.
            bool inside = (inclusive ? e.time >= lo : e.time > lo) && e.time <= hi;
            if (!inside) continue;
            CallEvent(e);
            if (!self || serial != stateSerial_) return false;  // the handler moved the animator on
        }
        return true;
    };
    if (!clip.loop || clip.length <= 0) {
        // Once past the end both bounds equal the length, so a finished clip fires nothing more.
        float lo = std::min(from, clip.length), hi = std::min(to, clip.length);
        if (hi > lo || inclusiveStart) fire(lo, hi, inclusiveStart);
        return;
    }
    // Looping: walk the passes over the clip between the two times.
    const float L = clip.length;
    // With L = 2, from 1.5 and to 4.5, the passes are 1.5 to 2, 0 to 2 and 0 to 0.5; those after
    // the first include their start.
    double cycle = std::floor(from / L);
    float lo = from - static_cast<float>(cycle * L);
    bool inclusive = inclusiveStart;
    // The cap bounds the work when a step spans very many passes; those beyond 64 fire no events.
    for (int guard = 0; guard < 64; ++guard) {
        double cycleEnd = (cycle + 1) * L;
        if (to < cycleEnd) {
            fire(lo, to - static_cast<float>(cycle * L), inclusive);
            return;
        }
        if (!fire(lo, L, inclusive)) return;
        cycle += 1;
        lo = 0;
        inclusive = true;
    }
}

void Animator::Advance(float dt) {
    EnsureReady();
    if (!controller || state_ < 0) return;
    // Transitions are judged on the time reached so far, before dt is added, and a state just
    // entered receives the whole dt.
    TakeTransition();
    const AnimatorState& st = controller->states[state_];
    float from = time_;
    bool fresh = freshState_;
    freshState_ = false;
    time_ += dt * speed * st.speed;
    const AnimationClip* clip = controller->ClipOf(state_);
    if (!clip) return;
    // The pose comes before the events, so handlers see the properties already set; a handler may
    // change the state, so events run last.
    Apply(*clip, clip->ClipTime(time_));
    FireEvents(*clip, from, time_, fresh);
}

}  // namespace platform
