#pragma once
// The name prompt's field: the confirm button is usable only while a name
// is typed, and the name is kept to what the ranking can store and the
// game's font can draw.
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
    // Keeps the typed name to what the ranking can store and the font draw,
    // then allows confirming exactly when it is not empty (blanks count as a
    // name).
    void ValueChanged();

    // The typed name without the characters the game's font has no picture
    // for (an emoji would show as an empty box in the field and on the
    // leaderboard), then as the ranking stores it (NameAndScore::SanitizeName:
    // no separators, no control characters, at most its length). Blanks are
    // kept: a name may have a space between its words while it is typed.
    static std::string StorableName(std::string_view typed);
};
