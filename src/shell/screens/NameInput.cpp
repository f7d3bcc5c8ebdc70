#include "shell/screens/NameInput.h"

#include "common/NameAndScore.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
// Bytes of the UTF-8 character starting at `i`, or 0 for a stray or cut-off byte.
size_t CharacterLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}
}  // namespace

void NameInput::Reflect(Fields& f) {
    f.Field("ok", ok);
    f.Field("input", input);
}

// The prompt opens with an empty field: nothing to confirm yet.
void NameInput::Start() { ValueChanged(); }

std::string NameInput::StorableName(std::string_view typed) {
    std::string kept;
    size_t characters = 0;
    for (size_t i = 0; i < typed.size() && characters < NameAndScore::kMaxNameLength;) {
        const size_t length = CharacterLength(typed, i);
        if (length == 0) {
            ++i;
            continue;
        }
        const std::string_view ch = typed.substr(i, length);
        i += length;
        const auto first = static_cast<unsigned char>(ch[0]);
        if (length == 1 && (first < 0x20 || first == 0x7F || first == ':' || first == '|')) continue;
        if (length == 2 && first == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0) continue;  // C1 controls
        kept += ch;
        ++characters;
    }
    return kept;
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
