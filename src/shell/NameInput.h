#pragma once
// The name prompt's field: the confirm button is usable only while a name
// is typed, and the name is kept to what the ranking can store.
#include "platform/core/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class NameInput : public platform::Component {
public:
    CS_COMPONENT(NameInput)
    NameInput() { wantsUpdate = false; }

    platform::Ref<platform::Button> ok;
    platform::Ref<platform::Text> input;

    void Reflect(platform::Fields& f) override;
    void Start() override;
    // Keeps the typed name to what the ranking can store (no ":" or "|",
    // bounded length), then allows confirming exactly when it is not empty.
    void ValueChanged();
};
