// The first-run name prompt: what the field keeps, when it may be confirmed,
// and what confirming stores.
#include <string>
#include <vector>

#include "common/GlobalRanking.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneManager.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/host/HostBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shell/menus/Menu.h"
#include "shell/menus/MenuManager.h"
#include "shell/screens/HomeSceneManager.h"
#include "shell/screens/NameInput.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Stands in for the contest library's ranking service: the home screen
// reaches it by its registered type name.
class RankingStandIn : public Component {
public:
    // Returning "GlobalRanking" here, the same string SetUp registers the method under, is what
    // lets a call by name land on this class.
    const char* TypeName() const override { return "GlobalRanking"; }
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<RankingStandIn>(*this); }
    void SaveToPrefs() { ++saves; }
    // Counts the calls, so a test can tell exactly one save from none or a repeated one.
    int saves = 0;
};

// Returns the new child so that calls nest: Under(Under(canvas, "PopUps"), "PopUpEnterYourName")
// gives the path Canvas/PopUps/PopUpEnterYourName.
GameObject* Under(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

class NamePromptTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        PlayerPrefs::UseMemory();
        GlobalRanking::Replace({}, "");
        Registry::RegisterMethod("GlobalRanking", "SaveToPrefs", &RankingStandIn::SaveToPrefs);
        SceneManager::AddToBuild("HomeScene", [this](Scene&) { Build(); });
    }
    void TearDown() override {
        HostBridge::Reset();
        GlobalRanking::Replace({}, "");
        WorldTest::TearDown();
    }

    // Canvas with MenuManager and HomeSceneManager, the prompt with its field
    // (NameInput bound to the field's changes) and confirm button.
    void Build() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<MenuManager>();
        home = canvas->AddComponent<HomeSceneManager>();
        prompt = Under(Under(canvas, "PopUps"), "PopUpEnterYourName");
        prompt->AddComponent<Menu>();
        GameObject* body = Under(Under(prompt, "AnimationHolder"), "Body");
        GameObject* fieldObject = Under(body, "InputField");
        label = Under(fieldObject, "Text")->AddComponent<Text>();
        field = fieldObject->AddComponent<InputField>();
        field->textComponent = label;
        nameInput = fieldObject->AddComponent<NameInput>();
        // The lambda captures the fixture, so nameInput is read when the field changes, not when
        // the listener is added.
        field->onValueChanged.AddListener([this] { nameInput->ValueChanged(); });
        ok = Under(body, "ButtonOk")->AddComponent<Button>();
        nameInput->ok = ok;
        // The same Text is the field's textComponent and the prompt's input, so what the field
        // shows is also what NameInput works with.
        nameInput->input = label;
        // Hidden only after everything is wired. A test then either activates the prompt itself or
        // waits for the home screen to open it.
        prompt->SetActive(false);
    }

    // Non-owning pointers into the loaded scene. They are null until Build has run, so a test must
    // load HomeScene before using them.
    HomeSceneManager* home = nullptr;
    GameObject* prompt = nullptr;
    InputField* field = nullptr;
    Text* label = nullptr;
    NameInput* nameInput = nullptr;
    Button* ok = nullptr;
};

}  // namespace

TEST(NameInputRule, KeepsWhatTheRankingCanStore) {
    struct Case {
        std::string typed, kept;
    };
    const std::vector<Case> cases = {
        {"Ann", "Ann"},
        {"A:n|n", "Ann"},
        {"小美", "小美"},
        {"  ", "  "},                                      // blanks are a name
        {"a\tb\nc\x7f", "abc"},                            // control characters
        {"ab\xE5\xB0", "ab"},                              // a cut-off character
        {"x\x80y", "xy"},                                  // a stray continuation byte
        {"\xC2\x85z", "z"},                                // a C1 control
        {"0123456789abcdefXYZ", "0123456789abcdef"},       // sixteen characters
        {"小美小美小美小美小美小美小美小美小美", "小美小美小美小美小美小美小美小美"},
        // The font has no emoji: they would show as empty boxes.
        {"Ann\U0001F600", "Ann"},
        {"\U0001F423\u2764\uFE0F", ""},
        {"\U0001F600x\U0001F600朵朵", "x朵朵"},
        // Sixteen characters counted after the emoji are gone.
        {"\U0001F600" "0123456789abcdefXYZ", "0123456789abcdef"},
        {"Café Ünal", "Café Ünal"},
    };
    for (const auto& c : cases) EXPECT_EQ(NameInput::StorableName(c.typed), c.kept) << c.typed;
}

TEST_F(NamePromptTest, ConfirmIsUsableExactlyWhileTheFieldHoldsAName) {
    SceneManager::LoadSceneNow("HomeScene");
    prompt->SetActive(true);
    Frames(1);
    EXPECT_FALSE(ok->interactable);  // opens empty

    field->SetText("A");
    EXPECT_TRUE(ok->interactable);
    field->SetText("");
    EXPECT_FALSE(ok->interactable);

    field->SetText("::|");  // nothing storable is left
    EXPECT_EQ(field->text, "");
    EXPECT_FALSE(ok->interactable);
    field->SetText("Ann:Lee");
    EXPECT_EQ(field->text, "AnnLee");
    EXPECT_EQ(label->text, "AnnLee");
    EXPECT_TRUE(ok->interactable);
    // Blanks count as a name, and stay where they were typed.
    field->SetText(" ");
    EXPECT_TRUE(ok->interactable);
    field->SetText(" A B ");
    EXPECT_EQ(field->text, " A B ");
    EXPECT_TRUE(ok->interactable);
    field->SetText("\U0001F600");
    EXPECT_EQ(field->text, "");
    EXPECT_FALSE(ok->interactable);
}

TEST_F(NamePromptTest, ThePromptOpensAfterPointThreeSecondsUntilANameIsSaved) {
    SceneManager::LoadSceneNow("HomeScene");
    Seconds(0.25f);
    EXPECT_FALSE(prompt->activeSelf());
    Seconds(0.1f);
    EXPECT_TRUE(prompt->activeSelf());

    auto* ranking = GameObject::Create("GlobalRanking")->AddComponent<RankingStandIn>();
    GameObject::DontDestroyOnLoad(ranking->gameObject());
    GlobalRanking::Replace({NameAndScore("Bob", 45)}, "");
    label->text = "Ann";
    home->SaveName(label);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ann");
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(GlobalRanking::entries, (std::vector<NameAndScore>{{"Bob", 45}, {"Ann", 0, true}}));
    EXPECT_EQ(GlobalRanking::playerName, "Ann");
    EXPECT_EQ(ranking->saves, 1);
    EXPECT_TRUE(prompt->activeSelf());  // the button's own scene action closes it

    SceneManager::LoadSceneNow("HomeScene");
    Seconds(1.0f);
    EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(NamePromptTest, ANameIsSavedWithoutWhatTheFontCannotDraw) {
    SceneManager::LoadSceneNow("HomeScene");
    auto* ranking = GameObject::Create("GlobalRanking")->AddComponent<RankingStandIn>();
    GameObject::DontDestroyOnLoad(ranking->gameObject());
    label->text = "Ann\U0001F600";
    home->SaveName(label);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ann");
    EXPECT_EQ(GlobalRanking::entries, (std::vector<NameAndScore>{{"Ann", 0, true}}));
    EXPECT_EQ(GlobalRanking::playerName, "Ann");
}

// The prompt comes back when the stored name was lost; the name given then
// is the player's one entry renamed, not a second entry.
TEST_F(NamePromptTest, ANameGivenAgainRenamesThePlayersEntry) {
    SceneManager::LoadSceneNow("HomeScene");
    auto* ranking = GameObject::Create("GlobalRanking")->AddComponent<RankingStandIn>();
    GameObject::DontDestroyOnLoad(ranking->gameObject());
    GlobalRanking::Replace({NameAndScore("Bob", 45), NameAndScore("Ann", 70, true)}, "");
    label->text = "Lily";
    home->SaveName(label);
    EXPECT_EQ(GlobalRanking::entries, (std::vector<NameAndScore>{{"Bob", 45}, {"Lily", 70, true}}));
    EXPECT_EQ(GlobalRanking::playerName, "Lily");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Lily");
    EXPECT_EQ(ranking->saves, 1);
}
