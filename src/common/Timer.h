#pragma once
// Timer: the one way the game runs an action after a delay. The wait is a
// routine of `owner`, so the action dies with its owner: if the owner's
// object is destroyed or hidden before the delay ends, nothing runs.
#include <functional>

#include "platform/core/Component.h"

class Timer {
public:
    static void Schedule(platform::Component* owner, float delay, std::function<void()> action);

    template <class T>
    static void Schedule(platform::Component* owner, float delay, std::function<void(T)> action, T argument) {
        Schedule(owner, delay, [action = std::move(action), argument]() { action(argument); });
    }
};
