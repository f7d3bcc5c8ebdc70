#pragma once
// Animator: plays the states of an AnimatorController on its object. Bool
// parameters and triggers drive the transitions; Play(state) jumps to a
// state; Rebind() puts everything back as it was before any animation ran.
// Updated in the Animate phase of the frame, while the component is enabled
// and its object active.
//
// Each update: at most one transition is taken (any-state transitions
// first, then the current state's, in data order; a transition back into
// the current state is taken only when it consumes a trigger), then the
// state's time advances and its clip is applied, and the clip's events
// whose time was passed call their method on the components of this
// object. A trigger stays set until a transition consumes it or
// ResetTrigger clears it. When the object is shown again (or the animator
// re-enabled) it starts over in the default state with the parameters'
// defaults, unless keepStateOnDisable is set.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace platform {

class Animator : public Component {
public:
    CS_COMPONENT(Animator)
    Animator();
    Animator(const Animator& other);
    ~Animator() override;

    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    bool keepStateOnDisable = false;

    void Reflect(Fields& f) override;

    // Replaces the controller and starts over in its default state.
    void SetController(std::shared_ptr<AnimatorController> c);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to the state. With a normalised time (0..1) it starts there;
    // without one, a different state starts from its beginning and the
    // current state goes on where it is.
    void Play(std::string_view stateName, float normalizedTime = -1);
    // Back to the default state and the parameters' defaults, with every
    // animated value restored to what it was before this animator touched it.
    void Rebind();

    bool HasState(std::string_view stateName) const;
    std::string currentStateName() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    float stateTime() const { return time_; }  // seconds in the current state
    float normalizedTime() const;              // 1 at the end of the clip (goes on past 1)

    // Advances by `dt` seconds (the Animate hook; tests may call it).
    void Advance(float dt);

    void OnEnable() override;

    // Every animator that exists, in creation order (the Animate hook).
    static const std::vector<Animator*>& All();

private:
    void EnsureReady();
    void ResetToDefaults();
    void Enter(int state, float time);
    bool TakeTransition();
    void Apply(const AnimationClip& clip, float clipTime);
    void FireEvents(const AnimationClip& clip, float from, float to, bool inclusiveStart);
    void CallEvent(const ClipEvent& e);

    struct Binding {
        std::optional<AnimatedProperty> property;
        float original = 0;
        bool failed = false;
    };
    Binding& BindingFor(const ClipCurve& curve);

    const AnimatorController* readyFor_ = nullptr;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    int state_ = -1;
    float time_ = 0;
    bool freshState_ = true;  // the state's first update: events at its start fire
    long long stateSerial_ = 0;
    // One per animated path and property, shared by every clip that moves it,
    // so relative keys and Rebind refer to the value before any clip ran.
    std::map<std::string, Binding, std::less<>> bindings_;
};

}  // namespace platform
