/*
 * Sends taps, typed text, IME compositions, backspace and Enter through the event system and
 * checks what the text field makes of them. The fixture wires one field to a label and a hint and
 * counts its change and end-of-edit callbacks. A test taps the field to focus it, feeds input,
 * then compares the stored value, the shown label and the counters.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

class InputFieldTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* go = MakeRect("NameField", nullptr, {0, 0}, {300, 60});
        field = go->AddComponent<InputField>();
        label = MakeRect("Text", go, {}, {}, false)->AddComponent<Text>();
        hint = MakeRect("Placeholder", go, {}, {}, false)->AddComponent<Text>();
        hint->text = "...";
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this] { ++changes; });
        field->onEndEdit.AddListener([this] { ++ends; });
        // Runs last, once the label, hint and listeners are in place, so each test starts from a
        // fully wired field.
        Frames(1);
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    int changes = 0, ends = 0;
};

TEST_F(InputFieldTest, TypingIntoTheFocusedFieldChangesItsValue) {
    EventSystem::TypeText("x");  // not focused yet
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(hint->enabled());
    Tap(At(0, 0));
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(EventSystem::WantsTextInput());
    EventSystem::TypeText("Bo");
    EventSystem::TypeText("你好");
    EXPECT_EQ(field->text, "Bo你好");
    // One change per TypeText call, not per character: "你好" adds two characters but counts once.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(label->text, "Bo你好");
    EXPECT_FALSE(hint->enabled());
    EventSystem::Backspace();  // one character, not one byte
    EXPECT_EQ(field->text, "Bo你");
    EXPECT_EQ(changes, 3);
}

TEST_F(InputFieldTest, TheImeCompositionShowsButCommitsOnlyWhenTyped) {
    Tap(At(0, 0));
    EventSystem::SetComposition("ni");
    EXPECT_EQ(field->text, "");
    EXPECT_EQ(label->text, "ni");
    EXPECT_EQ(changes, 0);
    EventSystem::Backspace();  // the IME edits its own composition
    EXPECT_EQ(changes, 0);
    EventSystem::TypeText("你");
    // The typed text replaces the composition, so the value is "你" and not "ni你".
    EXPECT_EQ(field->text, "你");
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(changes, 1);
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
    field->characterLimit = 3;
    Tap(At(0, 0));
    EventSystem::TypeText("小鸡宝宝");
    // Four characters against a limit of three: the surplus is cut off and the rest kept, as one
    // change. Typing into the full field then raises none.
    EXPECT_EQ(field->text, "小鸡宝");
    EventSystem::TypeText("a");
    EXPECT_EQ(field->text, "小鸡宝");
    EXPECT_EQ(changes, 1);
}

TEST_F(InputFieldTest, PressingElsewhereOrSubmittingEndsTheEdit) {
    Tap(At(0, 0));
    EventSystem::TypeText("Mia");
    Tap(At(0, 300));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, 1);
    EventSystem::TypeText("x");
    EXPECT_EQ(field->text, "Mia");
    Tap(At(0, 0));
    EventSystem::Submit();
    // The second edit typed nothing, yet ending it still counts.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(EventSystem::focusedField(), nullptr);
    // A field that is not interactable does not take the focus.
    field->interactable = false;
    Tap(At(0, 0));
    EXPECT_FALSE(field->isFocused());
}

// Enter confirms: the edit ends first (the label holds the plain text), then
// onSubmit runs; a field without the focus ignores Enter.
TEST_F(InputFieldTest, EnterEndsTheEditAndThenSubmits) {
    std::vector<std::string> order;
    field->onEndEdit.AddListener([&] { order.push_back("end"); });
    // The "|" would appear if the caret were still shown, so "submit Mia" also proves that it is
    // already hidden here.
    field->onSubmit.AddListener([&] { order.push_back("submit " + label->text + (label->caretVisible ? "|" : "")); });
    EventSystem::Submit();
    EXPECT_TRUE(order.empty());
    Tap(At(0, 0));
    EventSystem::TypeText("Mia");
    EventSystem::Submit();
    EXPECT_EQ(order, (std::vector<std::string>{"end", "submit Mia"}));
    EXPECT_FALSE(field->isFocused());
    EventSystem::Submit();
    EXPECT_EQ(order.size(), 2u);
}

}  // namespace
