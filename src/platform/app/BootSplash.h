#pragma once
// The splash stand-in: after `delay` seconds loads `sceneToLoad`, or stays
// (with a log line) while that scene is not in the build yet. The game's
// own splash takes its place in scenes/Splash.json.
#include <string>

#include "platform/core/Component.h"

namespace platform {

class BootSplash : public Component {
public:
    CS_COMPONENT(BootSplash)
    BootSplash() { wantsUpdate = false; }

    std::string sceneToLoad = "HomeScene";
    float delay = 2.0f;

    void Reflect(Fields& f) override {
        f.Field("sceneToLoad", sceneToLoad);
        f.Field("delay", delay);
    }
    void Start() override;

private:
    Routine DelayAndLoadSceneC(std::string scene, float seconds);
};

}  // namespace platform
