#include "shell/NameInput.h"

#include "contest/NameAndScore.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;

void NameInput::Reflect(Fields& f) {
    f.Field("ok", ok);
    f.Field("input", input);
}

// The prompt opens with an empty field: nothing to confirm yet.
void NameInput::Start() { ValueChanged(); }

void NameInput::ValueChanged() {
    if (auto* field = GetComponent<InputField>()) {
        std::string clean = NameAndScore::SanitizeName(field->text);
        // Runs onValueChanged (and so this) once more, with the clean text.
        if (clean != field->text) field->SetText(clean);
    }
    Button* button = ok.get();
    Text* label = input.get();
    if (button && label) button->interactable = !label->text.empty();
}
