#pragma once
// Selectable: the interactive part shared by Button and InputField. It is
// interactable when its own flag is on and no CanvasGroup above says
// otherwise, and shows presses by tinting its target graphic or by scaling
// its object (its local scale, while pressed).
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Graphic;

enum class SelectableTransition { None, ColorTint, Scale };
template <>
struct EnumNames<SelectableTransition> {
    static constexpr std::string_view names[] = {"None", "ColorTint", "Scale"};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Selectable() { wantsUpdate = false; }

    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<Graphic> targetGraphic;  // defaults to the graphic on this object
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.92f;

    void Reflect(Fields& f) override;
    void Awake() override;
    void OnDisable() override;
    // Points the target graphic's tint at this selectable (Awake does it;
    // call after changing targetGraphic by code).
    void AttachTargetGraphic();

    void SetInteractable(bool value) { interactable = value; }
    // Own flag, active and enabled, and every CanvasGroup above allows it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    // The colour transition's tint now (for drawing: the groups above are
    // looked at once a frame).
    Color CurrentTint() const;

private:
    void SetPressed(bool pressed);
    bool pressed_ = false;
    bool scaled_ = false;
    mutable long long groupsFrame_ = -1, groupsDraw_ = -1;
    mutable bool groupsAllow_ = true;
    Vector3 unpressedScale_{1, 1, 1};
};

}  // namespace platform
