#pragma once
// Sits on a shared pop-up template (message, dialogs) so that the template's
// own buttons can close their pop-up through the scene's MenuManager: a
// template cannot name the "Canvas" of the scene it is dropped into.
#include "platform/core/Component.h"

class PopUpCloser : public platform::Component {
public:
    CS_COMPONENT(PopUpCloser)
    PopUpCloser() { wantsUpdate = false; }

    // The pop-up to close; its own object when not set.
    platform::Ref<platform::GameObject> popUp;

    void Reflect(platform::Fields& f) override;
    // MenuManager.ClosePopUpMenu on the pop-up: closing animation, then hidden.
    void Close();
};
