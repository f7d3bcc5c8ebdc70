/*
 * Fills the Registry with the UI components and the methods that can be called on them by name,
 * then connects two services that need UI knowledge. Each component goes through one template that
 * also exposes its enable switch; methods particular to one type are added by hand afterwards. The
 * last steps give the asset loaders a way to ask for an object's pixel size and install the event
 * system.
 */
#include "platform/ui/RegisterUiTypes.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/data/AssetLoaders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {
// T is spelled out for RegisterMethod because &T::SetEnabled may name an inherited member, whose
// pointer type carries the base class and would not lead deduction to T.
template <class T>
void Type(const std::string& name) {
    Registry::RegisterComponent<T>(name);
    Registry::RegisterMethod<T, bool>(name, "SetEnabled", &T::SetEnabled);
}
}  // namespace

void RegisterUiTypes() {
    Type<RectTransform>("RectTransform");
    Type<Canvas>("Canvas");
    Type<CanvasGroup>("CanvasGroup");
    Type<Image>("Image");
    Type<RawImage>("RawImage");
    Type<Text>("Text");
    Type<Button>("Button");
    Type<ScrollRect>("ScrollRect");
    Type<InputField>("InputField");
    Type<EventSystem>("EventSystem");
    Type<EventTrigger>("EventTrigger");
    Type<LayoutGroup>("LayoutGroup");

    // The strings are the lookup keys and are independent of the C++ names, so renaming a method
    // here must leave its string alone or callers by name lose it. Overloads are told apart by the
    // argument type in the template list.
    Registry::RegisterMethod<CanvasGroup, float>("CanvasGroup", "SetAlpha", &CanvasGroup::SetAlpha);
    Registry::RegisterMethod<Text, std::string>("Text", "SetText", &Text::SetText);
    Registry::RegisterMethod<Button, bool>("Button", "SetInteractable", &Button::SetInteractable);
    Registry::RegisterMethod<Button>("Button", "Press", &Button::Press);
    Registry::RegisterMethod<InputField, std::string>("InputField", "SetText", &InputField::SetText);
    Registry::RegisterMethod<InputField, bool>("InputField", "SetInteractable", &InputField::SetInteractable);
    Registry::RegisterMethod<InputField>("InputField", "ActivateInputField", &InputField::ActivateInputField);
    Registry::RegisterMethod<InputField>("InputField", "DeactivateInputField", &InputField::DeactivateInputField);
    Registry::RegisterMethod<ScrollRect, float>("ScrollRect", "SetHorizontalNormalizedPosition",
                                                &ScrollRect::SetHorizontalNormalizedPosition);
    Registry::RegisterMethod<ScrollRect, float>("ScrollRect", "SetVerticalNormalizedPosition",
                                                &ScrollRect::SetVerticalNormalizedPosition);
    Registry::RegisterMethod<ScrollRect>("ScrollRect", "StopMovement", &ScrollRect::StopMovement);

    // Pictures named by scene data are rasterised at their object's size
    // in screen pixels.
    AssetLoaders::SetObjectSizeProvider([](GameObject* go) -> Vector2 {
        auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        // A null object and one whose transform is not a RectTransform both report a zero size,
        // since dynamic_cast yields null for them.
        return rt ? rt->PixelSize() : Vector2{};
    });
    EventSystem::Install();
}

}  // namespace platform
