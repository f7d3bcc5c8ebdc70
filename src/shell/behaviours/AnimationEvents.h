#pragma once
// Called by the photo shoot's camera-switch animation to swap the camera icons.
#include "platform/core/Component.h"

class AnimationEvents : public platform::Component {
public:
    CS_COMPONENT(AnimationEvents)
    AnimationEvents() { wantsUpdate = false; }
    void SelfieCamera();
    void RearCamera();

private:
    static void ShowIcons(bool selfie);
};
