#pragma once
// Runs scene-set calls once, when the scene starts (after every controller's
// own start-up): a salon can open a category by itself, for example.
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"

class SceneStartCalls : public platform::Component {
public:
    CS_COMPONENT(SceneStartCalls)

    platform::SceneEvent onStart;

    void Reflect(platform::Fields& f) override { f.Field("onStart", onStart); }
    // Waits one frame so that the controllers' Start has run.
    void Update() override;

private:
    bool done_ = false;
};
