#pragma once
// On every menu and pop-up: drives its open/close animation through the
// animator's "IsOpen" parameter.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Animator;
}

class Menu : public platform::Component {
public:
    CS_COMPONENT(Menu)
    Menu() { wantsUpdate = false; }

    platform::Ref<platform::Animator> _animtor;

    void Awake() override;
    bool IsOpen() const;
    void SetIsOpen(bool open);
    void ResetObject();
    void DisableObject(const std::string& objectName);
};
