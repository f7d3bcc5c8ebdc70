#pragma once
// InputField: a one-line text entry. A click focuses it; while focused the
// text the app receives from the keyboard or the IME (EventSystem::TypeText,
// SetComposition, Backspace, Submit) edits `text`, which shows in
// `textComponent` (the placeholder shows while the field is empty). Every
// change runs `onValueChanged`; losing focus (Submit, a press elsewhere)
// runs `onEndEdit`. Enter (Submit) ends the edit and then runs `onSubmit`,
// so a form can confirm from the keyboard as its button would (a scene binds
// it to the button's Press, which keeps the button's own rule of when it is
// usable). `characterLimit` counts characters, not bytes; 0 is no limit.
#include <string>
#include <string_view>

#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    CS_COMPONENT(InputField)
    InputField() { wantsUpdate = true; }

    std::string text;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    SceneEvent onValueChanged;
    SceneEvent onEndEdit;
    SceneEvent onSubmit;

    void Reflect(Fields& f) override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    // Replaces the text (cut to the limit); runs onValueChanged if it changed.
    void SetText(std::string value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;

    // Editing, fed through EventSystem while focused.
    void InsertText(std::string_view utf8);
    void Backspace();
    // The IME's uncommitted text, shown after the text until committed.
    void SetComposition(std::string_view utf8);
    const std::string& composition() const { return composition_; }
    // Enter: ends the edit (onEndEdit), then runs onSubmit. Does nothing
    // unless the field has the focus.
    void Submit();

    // What the text label shows now (text, composition and the caret).
    std::string DisplayText() const;

private:
    void Refresh();
    bool focused_ = false;
    std::string composition_;
    float caretTime_ = 0;
};

}  // namespace platform
