/*
 * Keeps a field's text, focus and uncommitted composition, and pushes them into the label and
 * placeholder. Edits pass through SetText, which limits the text and reports changes, while
 * Refresh updates what is shown. Focus is held both here and in EventSystem, so activating and
 * deactivating keep the two in step.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace platform {

void InputField::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f.Field("text", text);
    f.Field("textComponent", textComponent);
    f.Field("placeholder", placeholder);
    f.Field("characterLimit", characterLimit);
    f.Field("onValueChanged", onValueChanged);
    f.Field("onEndEdit", onEndEdit);
    f.Field("onSubmit", onSubmit);
}

void InputField::Start() { Refresh(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::LateUpdate() {
    // Unscaled time keeps the caret blinking when the game's time scale is zero.
    caretTime_ += Time::unscaledDeltaTime;
    Refresh();
}

void InputField::SetText(std::string value) {
    // Cutting comes before comparing: with a limit of 3, "abcd" over "abc" is no change and runs
    // no event.
    if (characterLimit > 0) value = std::string(Utf8::Prefix(value, static_cast<size_t>(characterLimit)));
    if (value == text) return;
    text = std::move(value);
    Refresh();
    onValueChanged.Invoke();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Activating a field that already has the focus keeps its composition and blink phase.
    if (!focused_) {
        focused_ = true;
        caretTime_ = 0;
        composition_.clear();
    }
    EventSystem::SetFocus(this);
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before SetFocus and onEndEdit, so a nested call returns at once and the edit ends
    // only once.
    focused_ = false;
    composition_.clear();
    if (EventSystem::focusedField() == this) EventSystem::SetFocus(nullptr);
    Refresh();
    onEndEdit.Invoke();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Submit() {
    if (!focused_) return;
    // The label shows the plain text again before a confirm reads it.
    DeactivateInputField();
    onSubmit.Invoke();
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_) return;
    composition_.clear();
    std::string add;
    // The cast matters where char is signed: bytes of multi-byte characters would be negative and
    // get dropped.
    for (char ch : utf8)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) add += ch;  // no control characters
    caretTime_ = 0;
    SetText(text + add);
    // SetText returns early when the text stays the same, but the cleared composition must still
    // leave the label.
    Refresh();
}

void InputField::Backspace() {
    // While a composition is open, the committed text stays untouched.
    if (!focused_ || !composition_.empty() || text.empty()) return;
    caretTime_ = 0;
    SetText(std::string(Utf8::DropLast(text)));
}

void InputField::SetComposition(std::string_view utf8) {
    if (!focused_) return;
    composition_ = std::string(utf8);
    Refresh();
}

std::string InputField::DisplayText() const { return text + composition_; }

void InputField::Refresh() {
    bool empty = text.empty() && composition_.empty();
    if (Text* label = textComponent.get()) {
        label->text = DisplayText();
        // Visible for the first half of each second: 2.3 leaves 0.3 and shows the caret, 2.7
        // leaves 0.7 and hides it.
        label->caretVisible = focused_ && std::fmod(caretTime_, 1.0f) < 0.5f;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(empty);
}

}  // namespace platform
