/*
 * Runs an action once after a delay, in a coroutine started on the owner; a null owner brings a
 * warning and an empty action does nothing.
 */
#include "common/Timer.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

using namespace platform;

namespace {
Routine ScheduleC(float delay, std::function<void()> action) {
    co_await WaitForSeconds{delay};
    if (action) action();
}
}  // namespace

void Timer::Schedule(Component* owner, float delay, std::function<void()> action) {
    if (!owner) {
        Debug::LogWarning("Timer.Schedule without an owner: the action is dropped.");
        return;
    }
    owner->StartCoroutine(ScheduleC(delay, std::move(action)));
}
