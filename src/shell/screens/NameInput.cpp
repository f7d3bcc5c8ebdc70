#include "shell/screens/NameInput.h"

#include <cstdint>
#include <vector>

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

std::string NameInput::SavedName(std::string_view typed) {
    std::vector<char32_t> characters = Utf8::Decode(StorableName(typed));
    size_t first = 0, end = characters.size();
    while (first < end && IsBlank(characters[first])) ++first;
    while (end > first && IsBlank(characters[end - 1])) --end;
    std::string saved;
    for (size_t i = first; i < end; ++i) Utf8::Append(saved, characters[i]);
    return saved;
}

void NameInput::ValueChanged() {
    if (auto* field = GetComponent<InputField>()) {
        std::string clean = StorableName(field->text);
        // Runs onValueChanged (and so this) once more, with the clean text.
        if (clean != field->text) field->SetText(clean);
    }
    Button* button = ok.get();
    Text* label = input.get();
    if (button && label) button->interactable = !SavedName(label->text).empty();
}
