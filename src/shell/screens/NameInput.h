#pragma once
// The name prompt's field: the confirm button is usable only while a name
// is typed, and the name is kept to what the ranking can store.
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class NameInput : public platform::Component {
public:
    CS_COMPONENT(NameInput)
    NameInput() { wantsUpdate = false; }

    platform::Ref<platform::Button> ok;
    platform::Ref<platform::Text> input;

    void Reflect(platform::Fields& f) override;
    void Start() override;
    // Keeps the typed name to what the ranking can store, then allows
    // confirming exactly when it is not empty (blanks count as a name).
    void ValueChanged();

    // The typed name as the ranking stores it: without ':' and '|' (its
    // separators) and control characters, at most NameAndScore::kMaxNameLength
    // characters, broken UTF-8 bytes dropped; blanks kept. The same rule as
    // NameAndScore::SanitizeName, kept here because the shell links below the
    // contest library.
    static std::string StorableName(std::string_view typed);
};
