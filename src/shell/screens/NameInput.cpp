#include "shell/screens/NameInput.h"

#include <cstdint>

#include "common/NameAndScore.h"
#include "platform/core/GameObject.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

using namespace platform;

namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\u00A0' || c == U'\u3000' || (c >= U'\u2000' && c <= U'\u200B') || c == U'\uFEFF';
}

}  // namespace

void NameInput::Reflect(Fields& f) {
    f.Field("ok", ok);
    f.Field("input", input);
}

// The prompt opens with an empty field: nothing to confirm yet.
void NameInput::Start() { ValueChanged(); }

std::string NameInput::StorableName(std::string_view typed) {
    // Broken bytes go first, so that none is decoded into a replacement mark.
    std::string drawable;
    for (char32_t c : Utf8::Decode(NameAndScore::SanitizeName(typed, SIZE_MAX)))
        if (IsBlank(c) || Font::HasGlyph(c)) Utf8::Append(drawable, c);
    return NameAndScore::SanitizeName(drawable);
}

void NameInput::ValueChanged() {
    if (auto* field = GetComponent<InputField>()) {
        std::string clean = StorableName(field->text);
        // Runs onValueChanged (and so this) once more, with the clean text.
        if (clean != field->text) field->SetText(clean);
    }
    Button* button = ok.get();
    Text* label = input.get();
    if (button && label) button->interactable = !label->text.empty();
}
