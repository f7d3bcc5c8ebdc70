/*
 * Connects a component to its object, the World and the routine scheduler. Routines are keyed by
 * the component's address, which is why the destructor must stop them. The World hears of an
 * enabled change only while the component is attached.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/World.h"

namespace platform {

// A copy is detached and fresh: Instantiate attaches it and it gets its own
// Awake, Start and routines.
Component::Component(const Component& other) : Object(other), wantsUpdate(other.wantsUpdate), enabled_(other.enabled_) {}

Component::~Component() { RoutineScheduler::StopAllOf(this); }

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool value) {
    // Setting the same value again must not notify the World twice.
    if (enabled_ == value) return;
    enabled_ = value;
    if (gameObject_) World::Get().EnabledChanged(this);
}

// False for a detached component, even when its own flag is on.
bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }
void Component::StopCoroutine(const Coroutine& coroutine) { RoutineScheduler::Stop(coroutine.state()); }
void Component::StopAllCoroutines() { RoutineScheduler::StopAllOf(this); }

}  // namespace platform
