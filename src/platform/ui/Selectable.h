#pragma once
// Selectable: the interactive part shared by Button and InputField. It is
// interactable when its own flag is on and no CanvasGroup above says
// otherwise, and shows presses by tinting its target graphic or by scaling
// its object's drawing.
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

    void SetInteractable(bool value) { interactable = value; }
    // Own flag, active and enabled, and every CanvasGroup above allows it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    // What the press transition does to the drawing now.
    Color CurrentTint() const;
    float CurrentScale() const;

private:
    bool pressed_ = false;
};

}  // namespace platform
