#pragma once
// The splash: shows the title picture for a fixed time, then loads the home
// scene (or whatever the scene sets).
#include <string>

#include "platform/core/Component.h"

class SplashScene : public platform::Component {
public:
    CS_COMPONENT(SplashScene)
    SplashScene() { wantsUpdate = false; }

    std::string sceneToLoad = "HomeScene";

    void Reflect(platform::Fields& f) override;
    void Start() override;

private:
    platform::Routine DelayAndLoadScene();
};
