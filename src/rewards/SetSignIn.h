#pragma once
// The calendar's scene listener: notes each sign-in in the diagnostic log.
#include "platform/core/Component.h"
#include "rewards/SignInEvent.h"

class SetSignIn : public platform::Component, public SignInListener {
public:
    CS_COMPONENT(SetSignIn)
    SetSignIn() { wantsUpdate = false; }

    void onShow(int value, bool isSignIn);
    void OnSignIn(int day, bool isToday) override { onShow(day, isToday); }
};
