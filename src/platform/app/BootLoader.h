#pragma once
// The first scene's only behaviour: hand over to the scene at build position
// 1 at once. A stand-in until the game's own loader takes its place in
// scenes/Loader.json.
#include "platform/core/Component.h"

namespace platform {

class BootLoader : public Component {
public:
    CS_COMPONENT(BootLoader)
    BootLoader() { wantsUpdate = false; }
    void Start() override;
};

}  // namespace platform
