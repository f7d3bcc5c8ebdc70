#pragma once
// Raised when a calendar day is signed, with the day (1 to 7) and whether it
// is today's sign-in (false: a make-up sign-in). Scene data lists the
// listening components (each a SignInListener); code may add handlers too.
#include <functional>
#include <vector>

#include "platform/core/Component.h"

class SignInListener {
public:
    virtual ~SignInListener() = default;
    virtual void OnSignIn(int day, bool isToday) = 0;
};

class SignInEvent {
public:
    // Scene-set: "listeners": ["@Canvas/PopUps/PopUpSignIn#SetSignIn"].
    std::vector<platform::Ref<platform::Component>> listeners;

    void Reflect(platform::Fields& f) { f.Field("listeners", listeners); }

    void AddListener(std::function<void(int, bool)> handler) { handlers_.push_back(std::move(handler)); }
    // Scene listeners first, in order (destroyed ones and components that
    // do not listen are skipped), then the code-added handlers.
    void Invoke(int day, bool isToday) const;

private:
    std::vector<std::function<void(int, bool)>> handlers_;
};
