#pragma once
// Runs its scene-set handlers when the pointer is pressed on the object's collider.
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"

class MouseDown : public platform::Component {
public:
    CS_COMPONENT(MouseDown)
    MouseDown() { wantsUpdate = false; }
    platform::SceneEvent onMouseDown;
    void Reflect(platform::Fields& f) override { f.Field("onMouseDown", onMouseDown); }
    void OnMouseDown() override { onMouseDown.Invoke(); }
};
