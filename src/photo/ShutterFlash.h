#pragma once
// The white flash over the screen when the shutter is pressed, so the player
// sees that a picture was taken. The photo shoot hides it while the picture
// is rendered (it is in the scene's turnOffWhenScreenShot list).
#include "platform/core/Component.h"

class ShutterFlash : public platform::Component {
public:
    CS_COMPONENT(ShutterFlash)
    ShutterFlash() { wantsUpdate = false; }

    float startAlpha = 0.85f;
    float seconds = 0.3f;

    void Reflect(platform::Fields& f) override;
    void Flash();
};
