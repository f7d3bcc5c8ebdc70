#pragma once
// The home scene's controller: asks a first-time player for a name.
#include "platform/core/Component.h"

namespace platform {
class Text;
}

class HomeSceneManager : public platform::Component {
public:
    CS_COMPONENT(HomeSceneManager)
    HomeSceneManager() { wantsUpdate = false; }

    void Start() override;

    // Bound to the name prompt's confirm button, with the label that holds
    // the typed name. The button's own scene action closes the prompt.
    void SaveName(platform::Text* label);

private:
    platform::Routine StartC();
};
