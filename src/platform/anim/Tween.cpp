/*
 * Builds the tweens behind the Tween handles. A factory makes a PropertyTween, gives it getter and
 * setter channels, ties it to a target and hands it to TweenRunner, which shares ownership and
 * advances it. Handles reach the same core to change its settings, kill it or ask for its state. A
 * factory given a null object still returns a running tween: it has no channels, but it takes its
 * time and completes, so chained callbacks still run.
 */
#include "platform/anim/Tween.h"

#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/TweenCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

// Drives one or more float channels from their start values to targets.
class PropertyTween final : public TweenCore {
public:
    // One animated float; from is filled in when the tween first shows a state.
    struct Channel {
        std::function<float()> get;
        std::function<void(float)> set;
        float to = 0;
        float from = 0;
    };
    std::vector<Channel> channels;
    float duration = 0;
    Ease ease = Ease::OutQuad;

    float Duration() const override { return duration; }
    void GotoTime(float t) override {
        // The start values are read at the first call, which AdvanceTo makes only once the delay
        // is over. Reading them at creation would make an appended tween jump back to a value from
        // before its predecessor ran.
        if (!started_) {
            started_ = true;
            for (auto& c : channels) c.from = c.get();
        }
        // A zero duration goes straight to the target and avoids the division. Otherwise k is the
        // eased share of the way: from 1 to 1.1, a k of 0.5 sets 1.05.
        float k = duration > 0 ? Easing::Evaluate(ease, t / duration) : 1.0f;
        if (t >= duration) k = 1;  // land exactly on the target whatever the ease
        for (auto& c : channels) c.set(c.from + (c.to - c.from) * k);
    }

private:
    bool started_ = false;
};

// Does not register the tween; the caller adds channels and target first, then calls
// TweenRunner::Add.
std::shared_ptr<PropertyTween> Make(float duration) {
    auto t = std::make_shared<PropertyTween>();
    t->duration = duration;
    return t;
}

// Adds a channel for a bound property (guarded by the binding's liveness).
void AddChannel(PropertyTween& t, const AnimatedProperty& p, float to) {
    t.channels.push_back({[p] { return p.Get(); }, [p](float v) { p.Set(v); }, to, 0});
}

}  // namespace

Tween Tween::To(const Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                float duration) {
    auto t = Make(duration);
    // Both functions are needed for a channel. Without them the tween only measures time, which
    // the Fade overloads use for null objects.
    if (get && set) t->channels.push_back({std::move(get), std::move(set), to, 0});
    t->SetTarget(target);
    TweenRunner::Add(t);
    return Tween(t);
}

Tween Tween::Scale(Transform* transform, Vector3 to, float duration) {
    auto t = Make(duration);
    if (transform) {
        GameObject* go = transform->gameObject();
        // An axis that Bind returns nothing for gets no channel, and the others still animate.
        if (auto p = AnimatedProperty::Bind(go, "scale.x")) AddChannel(*t, *p, to.x);
        if (auto p = AnimatedProperty::Bind(go, "scale.y")) AddChannel(*t, *p, to.y);
        if (auto p = AnimatedProperty::Bind(go, "scale.z")) AddChannel(*t, *p, to.z);
    }
    t->SetTarget(transform);
    TweenRunner::Add(t);
    return Tween(t);
}

// A flat UI scale: x and y go to `to`, z keeps what it has.
Tween Tween::Scale(Transform* transform, float to, float duration) {
    auto t = Make(duration);
    if (transform) {
        GameObject* go = transform->gameObject();
        if (auto p = AnimatedProperty::Bind(go, "scale.x")) AddChannel(*t, *p, to);
        if (auto p = AnimatedProperty::Bind(go, "scale.y")) AddChannel(*t, *p, to);
    }
    t->SetTarget(transform);
    TweenRunner::Add(t);
    return Tween(t);
}

Tween Tween::Fade(Graphic* graphic, float to, float duration) {
    if (!graphic) return To(nullptr, nullptr, nullptr, to, duration);
    // The lambdas hold a Ref and test it at each use, so they do not touch a graphic that has been
    // destroyed.
    Ref<Graphic> g(graphic);
    return To(
        graphic, [g] { return g ? g->color.a : 0.0f; },
        [g](float v) {
            if (g) g->color.a = v;
        },
        to, duration);
}

Tween Tween::Fade(CanvasGroup* group, float to, float duration) {
    if (!group) return To(nullptr, nullptr, nullptr, to, duration);
    Ref<CanvasGroup> c(group);
    return To(
        group, [c] { return c ? c->alpha : 0.0f; },
        [c](float v) {
            if (c) c->alpha = v;
        },
        to, duration);
}

// A CanvasGroup takes precedence over a graphic on the same object. With neither, the result is a
// tween that just lets the time pass.
Tween Tween::Fade(GameObject* object, float to, float duration) {
    if (object) {
        if (auto* group = object->GetComponent<CanvasGroup>()) return Fade(group, to, duration);
        if (auto* graphic = object->GetComponent<Graphic>()) return Fade(graphic, to, duration);
    }
    return To(nullptr, nullptr, nullptr, to, duration);
}

Tween Tween::Move(Transform* transform, Vector2 to, float duration) {
    auto t = Make(duration);
    if (transform) {
        if (auto p = AnimatedProperty::Bind(transform->gameObject(), "position.x")) AddChannel(*t, *p, to.x);
        if (auto p = AnimatedProperty::Bind(transform->gameObject(), "position.y")) AddChannel(*t, *p, to.y);
    }
    t->SetTarget(transform);
    TweenRunner::Add(t);
    return Tween(t);
}

Tween& Tween::SetEase(Ease ease) {
    // Only a PropertyTween has an ease; for an empty handle the cast gives null and the call does
    // nothing.
    if (auto* t = dynamic_cast<PropertyTween*>(core_.get())) t->ease = ease;
    return *this;
}

// Set the delay before putting the tween in a sequence, because the sequence reads it on adding to
// work out its end.
Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds;
    return *this;
}

// Replaces the callback set earlier; there is one per tween.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

// TargetLost is asked as well, because killed is set for a dead target only at the tween's next
// advance.
bool Tween::IsActive() const { return core_ && !core_->killed && !core_->complete && !core_->TargetLost(); }
bool Tween::IsComplete() const { return core_ && core_->complete; }
float Tween::Duration() const { return core_ ? core_->Duration() : 0.0f; }

int Tween::KillTweensOf(const Object* target, bool complete) { return TweenRunner::KillTweensOf(target, complete); }
int Tween::KillAll(bool complete) { return TweenRunner::KillAll(complete); }
int Tween::ActiveCount() { return TweenRunner::ActiveCount(); }

}  // namespace platform
