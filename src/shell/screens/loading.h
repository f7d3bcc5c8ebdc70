#pragma once
// The loader scene's component: moves straight on to the scene at build
// position 1 (the splash).
#include "platform/core/Component.h"

class loading : public platform::Component {
public:
    CS_COMPONENT(loading)

    void Start() override;
    // Nothing to do per frame.
    void Update() override {}
};
