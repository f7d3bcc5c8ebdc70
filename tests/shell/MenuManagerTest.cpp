// MenuManager, Menu, EscapeButtonManager and Rate on a small hand-built
// canvas: dialogs and their handlers, the home scene's start-up bookkeeping,
// transition loads and their host commands, the coin offers and the back key.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/ClientIdeMessage.h"
#include "ads/ClientIdeSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneManager.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/menus/EscapeButtonManager.h"
#include "shell/menus/Menu.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/PopUpCloser.h"
#include "shell/menus/Rate.h"
#include "shell/state/GameBalance.h"
#include "shell/state/GlobalVariables.h"
#include "support/HostFixture.h"

using namespace platform;

namespace {

using Commands = std::vector<std::pair<std::string, std::string>>;

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    // The object is attached at once, so slash paths that start at the canvas find it from here
    // on.
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Creates every missing object of a slash path below `root`.
GameObject* Path(GameObject* root, const std::string& path) {
    GameObject* at = root;
    size_t start = 0;
    // The bound is inclusive and the last part's end is clamped to the length, so the loop ends
    // one past it. For "A/B" the parts start at 0 and 2, then start becomes 4 and the loop stops.
    // Objects already present are reused, so paths with a common beginning share one branch.
    while (start <= path.size()) {
        size_t end = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, end - start);
        Transform* t = at->transform()->Find(part);
        at = t ? t->gameObject() : Child(at, part);
        start = end + 1;
    }
    return at;
}

std::shared_ptr<AnimatorController> Controller() {
    // Parsed once and shared by all animators of these tests. A parse error is reported with the
    // parser's text, and the null result would then be kept for later calls too.
    static std::shared_ptr<AnimatorController> c = [] {
        std::string error;
        auto parsed = AnimatorController::Parse(
            R"({"parameters": [{"name": "IsOpen"}],
                "states": [{"name": "Idle"}, {"name": "Open"}, {"name": "Arriving"},
                           {"name": "Transition"}, {"name": "TransitionReverse"}]})",
            "test-controller", &error);
        EXPECT_TRUE(parsed) << error;
        return parsed;
    }();
    return c;
}

Animator* AddAnimator(GameObject* go) {
    auto* a = go->AddComponent<Animator>();
    a->SetController(Controller());
    return a;
}

class MenuManagerTest : public testsupport::ScriptedHostTest {
protected:
    void SetUp() override {
        ScriptedHostTest::SetUp();
        // The services below keep their state in statics that outlive a test, so each one is put
        // back by hand. Leaving one out would let an earlier test's outfit, balance or rating leak
        // into the next.
        PlayerPrefs::UseMemory();
        GlobalVariables::ResetState();
        GameBalance::ResetState();
        EscapeButtonManager::ResetState();
        Rate::ResetState();
        // Drops a video handler that an earlier test left waiting, since the coin offer tests
        // check that one is set.
        ClientIdeMessage::AwaitVideo(nullptr);
        MenuManager::SetLastScene("");
        Application::ResetQuit();
        Application::isHeadless = true;
        // Called only to empty the list, so that pages opened by an earlier test are not counted
        // in this one.
        Application::TakeOpenedURLs();
        // The buttons name their scene handler as text, "Close", and this registration is what
        // lets that name reach the method.
        Registry::RegisterMethod("PopUpCloser", "Close", &PopUpCloser::Close);
    }

    // A standard pop-up: Menu and animator on the root, title and text
    // labels, and (for dialogs) two buttons whose scene handler closes it.
    static GameObject* PopUp(GameObject* canvas, const std::string& path, bool dialog) {
        GameObject* popUp = Path(canvas, path);
        AddAnimator(popUp);
        popUp->AddComponent<Menu>();
        auto* closer = popUp->AddComponent<PopUpCloser>();
        // Three labels are needed: the header and content texts set by the dialog calls, and
        // TextHeader, which ShowPopUpMessageTitleText writes instead of the header text.
        Path(popUp, "AnimationHolder/Body/Header/Text")->AddComponent<Text>();
        Path(popUp, "AnimationHolder/Body/Content/Text")->AddComponent<Text>();
        Path(popUp, "AnimationHolder/Body/HeaderHolder/TextHeader")->AddComponent<Text>();
        for (const char* name : dialog ? std::vector<const char*>{"ButtonYes", "ButtonNo"}
                                       : std::vector<const char*>{"ButtonOk"}) {
            auto* button = Path(popUp, std::string("AnimationHolder/Body/") + name)->AddComponent<Button>();
            // Added as a persistent handler, the way a scene carries it, and not as a code
            // handler. Dialog calls replace code handlers on each opening, so only this one keeps
            // closing the pop-up.
            button->onClick.persistent.push_back({RefBase(closer), "Close", {}});
        }
        // Hidden last, so each test begins with its pop-ups closed and can tell an opened one by
        // its active flag.
        popUp->SetActive(false);
        return popUp;
    }

    // What every scene's "Canvas" carries for MenuManager.
    static MenuManager* BuildCanvas() {
        // The name matters: the lookups in these tests all start at "Canvas".
        GameObject* canvas = GameObject::Create("Canvas");
        auto* menu = canvas->AddComponent<MenuManager>();
        PopUp(canvas, "PopUps/PopUpMessage", false);
        PopUp(canvas, "PopUps/PopUpDialog", true);
        PopUp(canvas, "PopUps/PopUpDialogNoCoins", true);
        GameObject* loadingMenu = Path(canvas, "LoadingMenu");
        // The loading menu has its animator on a child, while the transition cover below carries
        // one itself.
        AddAnimator(Path(canvas, "LoadingMenu/AnimationHolder"));
        loadingMenu->SetActive(false);
        GameObject* transition = Path(canvas, "Transition");
        AddAnimator(transition);
        transition->SetActive(false);
        // "HomeScene" is here an object on the canvas, not a scene. Every test scene gets it, so a
        // test can show that scene A leaves the button visible.
        Path(canvas, "HomeScene/RateUs");
        return menu;
    }

    // Must reach inactive objects too, since tests ask it for hidden pop-ups. The path has to
    // exist, because Label and Press use the result without a check.
    static GameObject* At(const std::string& path) { return GameObject::Find("Canvas/" + path); }
    static std::string Label(const std::string& path) { return At(path)->GetComponent<Text>()->text; }
    static void Press(const std::string& path) { At(path)->GetComponent<Button>()->Press(); }

    // Scenes "A", "B", "HomeScene", "HireStylist" ..., each with a canvas.
    static void AddScenes(const std::vector<std::string>& names) {
        // The builder runs on each load, so entering a scene again gives a fresh canvas and
        // pointers from the earlier one must not be reused.
        for (const auto& n : names) SceneManager::AddToBuild(n, [](Scene&) { BuildCanvas(); });
    }
    static void Enter(const std::string& scene) {
        SceneManager::LoadSceneNow(scene);
        // The frame after the load lets the new MenuManager start, which is when its start-up work
        // on counters and hidden objects is done.
        Frames(1);
    }

    static void Services(int coins) {
        auto* balance = GameObject::Create("GameBalance")->AddComponent<GameBalance>();
        balance->videoRewardCoins = 200;
        balance->hireStylistPrice = 200;
        // The balance is stored after the component is added but before the frame below, in which
        // GameBalance reads it. Setting it after that frame would have no effect.
        PlayerPrefs::SetInt("CurrentCoins", coins);
        Frames(1);  // GameBalance starts and reads the balance
    }

    // The host commands since the last call, as (method, argument).
    Commands Take() {
        Commands out;
        // Taking empties the host's list, so each check sees only what was sent since the last
        // one. A command without an argument is listed with an empty text.
        for (auto& c : host->TakeCommands()) out.emplace_back(c.method, c.argument.value_or(""));
        return out;
    }
};

// Opening a dialog is expected to send this command and then the interstitial one, once per
// opening, even when the dialog was already open.
const std::pair<std::string, std::string> kNative101{"ADShowNative", "101"};
const std::pair<std::string, std::string> kTestInterstitial{"TestADInterstitial", ""};

}  // namespace

// ---- dialogs ------------------------------------------------------------------

TEST_F(MenuManagerTest, ReopeningADialogRelabelsAndRewiresItButKeepsTheSceneCloseHandler) {
    AddScenes({"A"});
    Enter("A");
    MenuManager* menu = MenuManager::OfScene();
    std::vector<std::string> ran;
    menu->ShowPopUpDialog("T1", "X1", [&] { ran.push_back("yes1"); }, [&] { ran.push_back("no1"); });
    // Opened again without closing it first, so the texts and code handlers of the first call have
    // to be replaced, not added to.
    menu->ShowPopUpDialog("T2", "X2", [&] { ran.push_back("yes2"); }, [&] { ran.push_back("no2"); });

    EXPECT_EQ(Label("PopUps/PopUpDialog/AnimationHolder/Body/Header/Text"), "T2");
    EXPECT_EQ(Label("PopUps/PopUpDialog/AnimationHolder/Body/Content/Text"), "X2");
    GameObject* dialog = At("PopUps/PopUpDialog");
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_TRUE(dialog->GetComponent<Menu>()->IsOpen());
    EXPECT_EQ(Take(), (Commands{kNative101, kTestInterstitial, kNative101, kTestInterstitial}));

    Press("PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes");
    // If handlers piled up, "yes1" would be in the list as well.
    EXPECT_EQ(ran, std::vector<std::string>{"yes2"});
    EXPECT_FALSE(dialog->GetComponent<Menu>()->IsOpen());  // the closing animation runs
    // The flag drops at once but the object stays visible for the animation: still active after
    // 0.15 s, hidden after 0.25 s in total.
    Seconds(0.15f);
    EXPECT_TRUE(dialog->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(dialog->activeSelf());

    // Asked again while closing: it stays open.
    menu->ShowPopUpDialog("T2b", "X2b", nullptr, nullptr);
    Press("PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes");
    Seconds(0.1f);
    menu->ShowPopUpDialog("T2c", "X2c", nullptr, nullptr);
    // The dialog was reopened 0.1 s into its closing, and this wait runs well past the moment the
    // first close would have hidden it. A hide still pending from that close must not take effect.
    Seconds(0.3f);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_TRUE(dialog->GetComponent<Menu>()->IsOpen());

    // The plain form drops the code handlers: No only closes.
    menu->ShowPopUpDialog("T3", "X3");
    Press("PopUps/PopUpDialog/AnimationHolder/Body/ButtonNo");
    EXPECT_EQ(ran, std::vector<std::string>{"yes2"});
    Seconds(0.25f);
    EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(MenuManagerTest, TheNoCoinsDialogAndTheMessageUseTheirOwnPopUps) {
    AddScenes({"A"});
    Enter("A");
    MenuManager* menu = MenuManager::OfScene();
    bool yes = false;
    menu->ShowPopUpDialogNoCoins("N", "M", [&] { yes = true; }, nullptr);
    // Both dialogs have the same inner layout, so this makes sure the right one was opened.
    EXPECT_FALSE(At("PopUps/PopUpDialog")->activeSelf());
    EXPECT_EQ(Label("PopUps/PopUpDialogNoCoins/AnimationHolder/Body/Header/Text"), "N");
    Press("PopUps/PopUpDialogNoCoins/AnimationHolder/Body/ButtonYes");
    EXPECT_TRUE(yes);

    menu->ShowVideoNotReadyPopUp();
    EXPECT_EQ(Label("PopUps/PopUpMessage/AnimationHolder/Body/Header/Text"), "视频未就绪.");
    EXPECT_EQ(Label("PopUps/PopUpMessage/AnimationHolder/Body/Content/Text"), "视频未准备好,请稍后再试.");
    EXPECT_TRUE(At("PopUps/PopUpMessage")->GetComponent<Menu>()->IsOpen());
    // This call writes the other header label and leaves the one checked above alone.
    menu->ShowPopUpMessageTitleText("H");
    EXPECT_EQ(Label("PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), "H");
}

TEST_F(MenuManagerTest, ShowMenuClosesTheCurrentMenuFirst) {
    AddScenes({"A"});
    Enter("A");
    MenuManager* menu = MenuManager::OfScene();
    GameObject* canvas = GameObject::Find("Canvas");
    GameObject* first = Child(canvas, "First");
    first->AddComponent<Menu>();
    AddAnimator(first);
    GameObject* second = Child(canvas, "Second");
    second->AddComponent<Menu>();
    AddAnimator(second);
    second->SetActive(false);

    menu->ShowMenu(first);
    menu->ShowMenu(second);
    // No time passes between the two calls: ShowMenu hides the previous menu at once, whereas a
    // pop-up first plays its closing animation.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(first->GetComponent<Menu>()->IsOpen());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(second->GetComponent<Menu>()->IsOpen());
    EXPECT_EQ(menu->currentMenu.get(), second->GetComponent<Menu>());

    menu->CloseMenu(second);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(menu->currentMenu.get(), second->GetComponent<Menu>());  // left as it was
}

TEST_F(MenuManagerTest, MenuResetAndDisableObjectHideByName) {
    AddScenes({"A"});
    Enter("A");
    GameObject* deep = Path(GameObject::Find("Canvas"), "Deep/Inside/Badge");
    Menu* menu = Path(GameObject::Find("Canvas"), "Panel")->AddComponent<Menu>();
    // The badge lies two levels deep in another branch than the panel, so the bare name has to be
    // looked up across the scene and not only below the menu.
    menu->DisableObject("Badge");
    EXPECT_FALSE(deep->activeSelf());
    menu->DisableObject("Nothing");  // absent: nothing happens
    menu->ResetObject();
    EXPECT_FALSE(menu->gameObject()->activeSelf());
}

// ---- home scene start-up ------------------------------------------------------

TEST_F(MenuManagerTest, HomeStartResetsTheRatePromptCounterAboveFive) {
    struct Case {
        std::optional<int> alreadyRated;
        std::optional<int> counter;
        std::optional<int> storedAfter;  // nullopt: key absent
        int counterAfter;                // Rate::appStartedNumber (preset to 42)
    };
    // The limit is strict: a stored 5 is kept and read, a stored 6 goes back to 0. Without a
    // stored counter the static one becomes 0 but no key is created. With the prompt answered,
    // neither the stored 9 nor the preset 42 is touched.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, 0},
        {std::nullopt, 5, 5, 5},
        {std::nullopt, 6, 0, 0},
        {0, 9, 0, 0},
        {1, 9, 9, 42},  // an answered prompt no longer counts
    };
    AddScenes({"HomeScene"});
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.alreadyRated) PlayerPrefs::SetInt("alreadyRated", *c.alreadyRated);
        if (c.counter) PlayerPrefs::SetInt("appStartedNumber", *c.counter);
        // Saved here so that the unsaved-changes check at the end speaks only for what the home
        // scene's start wrote.
        PlayerPrefs::Save();
        // No case stores 42, so finding it afterwards proves that the start left the counter
        // alone.
        Rate::SetStartCounter(42);
        Enter("HomeScene");
        SCOPED_TRACE(c.counter ? *c.counter : -1);
        EXPECT_EQ(PlayerPrefs::HasKey("appStartedNumber"), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(PlayerPrefs::GetInt("appStartedNumber"), *c.storedAfter);
        }
        EXPECT_EQ(Rate::appStartedNumber, c.counterAfter);
        EXPECT_EQ(Rate::alreadyRated, c.alreadyRated.value_or(0));
        EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    }
}

TEST_F(MenuManagerTest, OnlyTheHomeSceneResetsItemsUsedAndHidesTheRateButtonAfterNoThanks) {
    AddScenes({"A", "HomeScene"});
    // 9 is above the limit of five, so the home scene would reset it. Still reading 9 after
    // entering A shows that the rule is tied to the scene.
    PlayerPrefs::SetInt("appStartedNumber", 9);
    GlobalVariables::SetItemsUsed(7);
    Enter("A");
    EXPECT_EQ(GlobalVariables::itemsUsed, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("appStartedNumber"), 9);
    EXPECT_TRUE(At("HomeScene/RateUs")->activeSelf());

    // The refusal is given in scene A and only stored there. The button disappears when the home
    // scene starts and reads the key.
    MenuManager::OfScene()->RateNoThanks();
    EXPECT_EQ(PlayerPrefs::GetString("RateNoThanks"), "clicked");
    Enter("HomeScene");
    EXPECT_EQ(GlobalVariables::itemsUsed, 0);
    EXPECT_FALSE(At("HomeScene/RateUs")->activeSelf());
}

TEST_F(MenuManagerTest, DisabledObjectsAreHiddenWhenTheSceneStarts) {
    SceneManager::AddToBuild("A", [](Scene&) {
        MenuManager* menu = BuildCanvas();
        menu->disabledObjects.push_back(Path(GameObject::Find("Canvas"), "Extra"));
        // An empty slot in the list must be skipped and must not stop the start-up.
        menu->disabledObjects.push_back(nullptr);
    });
    Enter("A");
    EXPECT_FALSE(At("Extra")->activeSelf());
}

// ---- scene loads --------------------------------------------------------------

TEST_F(MenuManagerTest, TransitionLoadsSendTheirHostCommandsAndLoadOnTime) {
    struct Case {
        bool interstitial;
        Commands atOnce;
        Commands afterOneSecond;
        float loadsAfter;
    };
    // Both ways load after 1.3 s. The plain one sends its only command at once and sets lastScene
    // no earlier than the load, while the interstitial one sends two more commands after a second
    // and has set lastScene by then.
    const Case cases[] = {
        {false, {{"ADShowNative", "108"}}, {}, 1.3f},
        {true, {{"ADShowNative", "102"}}, {{"ADShowNative", "108"}, kTestInterstitial}, 1.3f},
    };
    AddScenes({"A", "B"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interstitial);
        Enter("A");
        // A marker that is not a scene name shows exactly when lastScene is overwritten.
        MenuManager::SetLastScene("before");
        Take();
        MenuManager* menu = MenuManager::OfScene();
        if (c.interstitial)
            menu->LoadSceneWithComingTransitionAndInterstitial("B");
        else
            menu->LoadSceneWithComingTransition("B");
        EXPECT_EQ(Take(), c.atOnce);
        Animator* cover = At("Transition")->GetComponent<Animator>();
        EXPECT_TRUE(At("Transition")->activeSelf());
        EXPECT_EQ(cover->currentStateName(), "Transition");

        Seconds(0.95f);
        EXPECT_TRUE(Take().empty());
        Seconds(0.1f);
        EXPECT_EQ(Take(), c.afterOneSecond);
        EXPECT_EQ(MenuManager::lastScene, c.interstitial ? "A" : "before");
        // Time so far is 0.95 + 0.1 = 1.05 s. This waits 1.3 - 1.05 - 0.05 = 0.2 s, up to 1.25 s,
        // where scene A must still be active. The next 0.1 s passes the load at 1.3 s.
        Seconds(c.loadsAfter - 1.05f - 0.05f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
        Seconds(0.1f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
        EXPECT_EQ(MenuManager::lastScene, "A");
    }
}

TEST_F(MenuManagerTest, PlainLoadsLogFailuresAndLeaveLastSceneAlone) {
    AddScenes({"A", "B"});
    Enter("A");
    MenuManager::SetLastScene("kept");
    // Cleared so that the count below covers only the calls made here.
    Debug::Clear();
    MenuManager::OfScene()->LoadScene("");
    MenuManager::OfScene()->LoadSceneAsync("");
    MenuManager::OfScene()->LoadScene("Nowhere");
    // Some frames have to pass, since a load that was wrongly queued would only show up then.
    Frames(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    int empties = 0;
    // The comparison adds 1 for each matching line. Two are expected, one from each call with an
    // empty name.
    for (const auto& line : Debug::Lines()) empties += line.find("Can't load scene: Level name to set") != std::string::npos;
    EXPECT_EQ(empties, 2);
    EXPECT_TRUE(Debug::Contains("Can't load scene: "));

    MenuManager::OfScene()->LoadScene("B");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    // Unlike the transition loads, a plain load does not record the scene it leaves.
    EXPECT_EQ(MenuManager::lastScene, "kept");
}

TEST_F(MenuManagerTest, TransitionThatStaysOnTheSceneRevealsAfterPointEightSeconds) {
    AddScenes({"A"});
    Enter("A");
    MenuManager::OfScene()->PlayTransitionStayOnScene();
    Animator* cover = At("Transition")->GetComponent<Animator>();
    // 0.75 s and then 0.85 s lie on either side of the 0.8 s at which the cover opens again.
    Seconds(0.75f);
    EXPECT_EQ(cover->currentStateName(), "Transition");
    Seconds(0.1f);
    EXPECT_EQ(cover->currentStateName(), "TransitionReverse");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
}

// ---- coin offers --------------------------------------------------------------

TEST_F(MenuManagerTest, VideoForCoinsCreditsOnlyAWatchedVideo) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        // Registered in each pass, because the end of the loop clears the scene list.
        AddScenes({"A"});
        Enter("A");
        Services(40);
        Take();
        MenuManager::OfScene()->WatchVideoForCoins();
        EXPECT_EQ(Label("PopUps/PopUpDialog/AnimationHolder/Body/Header/Text"), "观看广告?");
        EXPECT_EQ(Label("PopUps/PopUpDialog/AnimationHolder/Body/Content/Text"), "观看广告获得 200金币?");
        // Discards the commands sent by opening the dialog, so that the check after the press sees
        // the video request alone.
        Take();
        Press("PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes");
        EXPECT_EQ(Take(), (Commands{{"ADShowVideo", "buy"}}));
        ASSERT_TRUE(ClientIdeMessage::Action);
        // The test plays the host here: it takes the waiting handler and reports the outcome.
        // Pressing Yes by itself credits nothing.
        auto result = ClientIdeMessage::TakeVideoHandler();
        result(watched);
        EXPECT_EQ(GameBalance::currentCoins, watched ? 240 : 40);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), watched ? 240 : 40);
        // Both outcomes send the player a message: the reward was granted, or the video was not
        // watched long enough.
        EXPECT_EQ(Take(), (Commands{{"ADShowTost", watched ? "奖励已发放" : "广告播放时间未达到要求，无法获取奖励"}}));
        // World, scene list and balance are all cleared so that the unwatched pass starts from 40
        // again and not from the 240 credited before.
        World::Reset();
        SceneManager::ClearBuild();
        GameBalance::ResetState();
    }
}

TEST_F(MenuManagerTest, HiringTheStylistNeedsThePriceButTakesNothing) {
    AddScenes({"A", "HireStylist"});
    Enter("A");
    // One coin short of the price of 200, so the offer appears and no transition starts.
    Services(199);
    MenuManager::OfScene()->HireStylist();
    EXPECT_EQ(Label("PopUps/PopUpDialogNoCoins/AnimationHolder/Body/Header/Text"), "对不起");
    EXPECT_EQ(Label("PopUps/PopUpDialogNoCoins/AnimationHolder/Body/Content/Text"),
              "金币不够.是否看视频广告可以获得200个金币?");
    EXPECT_FALSE(At("Transition")->activeSelf());
    // The reward is the tuned amount, whatever the text says.
    GameBalance::Instance()->videoRewardCoins = 150;
    MenuManager::OfScene()->HireStylist();
    Press("PopUps/PopUpDialogNoCoins/AnimationHolder/Body/ButtonYes");
    ASSERT_TRUE(ClientIdeMessage::Action);
    ClientIdeMessage::TakeVideoHandler()(true);
    // 199 + 150, the amount tuned above, although the dialog's text still speaks of 200.
    EXPECT_EQ(GameBalance::currentCoins, 349);

    // 349 - 149 leaves exactly the price, which is enough to enter. The balance is still 200
    // afterwards: the price is a threshold and is not charged.
    GameBalance::Instance()->SpendCoins(149);
    ASSERT_EQ(GameBalance::currentCoins, 200);
    Take();
    MenuManager::OfScene()->HireStylist();
    EXPECT_EQ(Take(), (Commands{{"ADShowNative", "108"}}));
    EXPECT_TRUE(At("Transition")->activeSelf());
    // Longer than the 1.3 s a transition load takes.
    Seconds(1.4f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "HireStylist");
    EXPECT_EQ(GameBalance::currentCoins, 200);
    EXPECT_EQ(MenuManager::lastScene, "A");
}

TEST_F(MenuManagerTest, DeleteCurrentOutfitGoesBackToTheDefaultRecordItself) {
    auto defaults = std::make_shared<Outfit>(OutfitType::PantsAndShirt);
    auto dress = std::make_shared<DressUpItem>();
    GlobalVariables::SetSdefaultOutfit(defaults);
    GlobalVariables::SetOutfitType(OutfitType::PantsAndShirt);
    // The default record itself is changed here, as wearing it in the salon would do, so the reset
    // has to repair its type and can't merely point back to it.
    defaults->type = OutfitType::Dress;
    defaults->dress = dress;  // chosen in the dress-up salon before the reset
    GlobalVariables::SetCurrentOutfit(std::make_shared<Outfit>(OutfitType::SkirtAndShirt));
    GlobalVariables::SetStylistOutfit(GlobalVariables::currentOutfit);
    GlobalVariables::SetChosenHair(std::make_shared<DressUpItem>());
    GlobalVariables::SetItemsUsed(50);

    AddScenes({"A"});
    Enter("A");
    MenuManager::OfScene()->DeleteCurrentOutfit();
    // Compares pointers: the current outfit must be the default record, not a copy. Its type goes
    // back to pants and shirt, but the dress stored in it stays.
    EXPECT_EQ(GlobalVariables::currentOutfit, defaults);
    EXPECT_EQ(defaults->type, OutfitType::PantsAndShirt);
    EXPECT_EQ(defaults->dress, dress);
    EXPECT_FALSE(GlobalVariables::stylistOutfit);
    EXPECT_FALSE(GlobalVariables::chosenHair);
    EXPECT_EQ(GlobalVariables::itemsUsed, 50);
}

// ---- back key -----------------------------------------------------------------

TEST_F(MenuManagerTest, BackKeyFollowsTheFirstRuleOfTheActiveScene) {
    AddScenes({"HomeScene", "DressUp", "HireStylist", "Other"});
    GameObject* services = GameObject::Create("EscapeButtonManager");
    auto* escape = services->AddComponent<EscapeButtonManager>();
    // A rule holds the scene, the scene to go to, whether to ask first and whether to quit. The
    // first rule for the active scene decides, so the order of the entries matters.
    escape->sceneOrder = {
        {"HomeScene", "", true, true},
        {"HireStylist", "DressUp", false, false},
        {"HireStylist", "HomeScene", true, false},  // shadowed by the first
        {"DressUp", "HomeScene", true, false},
    };
    EXPECT_EQ(EscapeButtonManager::Instance(), escape);

    Enter("Other");  // no rule: nothing happens
    Input::KeyDown(KeyCode::Escape);
    Frames(2);
    // The log line proves that the key press arrived, so the unchanged scene below is due to the
    // missing rule and not to a lost key.
    EXPECT_TRUE(Debug::Contains("SISTEMSKI BACK PRITISNUT"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
    EXPECT_FALSE(At("PopUps/PopUpDialog")->activeSelf());
    EXPECT_FALSE(Application::IsQuitRequested());

    Enter("HireStylist");  // plain load, no confirmation, no host requests
    Take();
    MenuManager::SetLastScene("kept");
    Input::KeyDown(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "DressUp");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(MenuManager::lastScene, "kept");

    Frames(1);  // confirmation; No stays, and a second press re-opens it
    Input::KeyDown(KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(Label("PopUps/PopUpDialog/AnimationHolder/Body/Header/Text"), "你确定?");
    EXPECT_EQ(Label("PopUps/PopUpDialog/AnimationHolder/Body/Content/Text"), "当前进度将丢失！");
    Press("PopUps/PopUpDialog/AnimationHolder/Body/ButtonNo");
    // Longer than a transition load takes, so a load wrongly started by No would have finished by
    // now.
    Seconds(2.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "DressUp");
    Input::KeyDown(KeyCode::Escape);
    Frames(1);
    // Pressed again while the dialog is open. It must stay open and must not be toggled shut.
    Input::KeyDown(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(At("PopUps/PopUpDialog")->GetComponent<Menu>()->IsOpen());
    Press("PopUps/PopUpDialog/AnimationHolder/Body/ButtonYes");
    EXPECT_TRUE(At("Transition")->activeSelf());
    Seconds(1.4f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "HomeScene");
    // Confirming goes through the transition load, which records the scene it leaves, unlike the
    // plain load above that kept the marker.
    EXPECT_EQ(MenuManager::lastScene, "DressUp");

    // exit wins over the confirmation
    MenuManager::OfScene()->EscapeButton();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(At("PopUps/PopUpDialog")->activeSelf());
}

// ---- rate-us ------------------------------------------------------------------

namespace {
// Needs a scene with a canvas to be active already. The pop-up is added after that scene has
// started, so Rate itself starts on the next frame, and its host address has to be set before
// then.
Rate* BuildRatePopUp() {
    GameObject* canvas = GameObject::Find("Canvas");
    GameObject* popUp = Path(canvas, "PopUps/PopUpRate");
    AddAnimator(popUp);
    popUp->AddComponent<Menu>();
    auto* rate = popUp->AddComponent<Rate>();
    rate->rateUrlHost = "https://store.example/";
    for (int n = 1; n <= 5; ++n)
        Path(popUp, "AnimationHolder/Body/StarsHolder/Star" + std::to_string(n) + "/Star")->SetActive(false);
    return rate;
}
// Counts the inner "Star" objects that are active. All five begin inactive, so the count is what
// the tap has lit.
int LitStars() {
    int lit = 0;
    for (int n = 1; n <= 5; ++n)
        lit += GameObject::Find("Canvas/PopUps/PopUpRate/AnimationHolder/Body/StarsHolder/Star" + std::to_string(n) +
                                "/Star")
                   ->activeSelf();
    return lit;
}
}  // namespace

TEST_F(MenuManagerTest, EveryStarOpensTheStorePageAndOnlyTheFirstTapCounts) {
    struct Case {
        int star;
        int lit;
        bool opens;
    };
    // 0 and 6 lie outside the five stars: they light nothing, open no page and leave the pop-up on
    // screen, yet still count as the one answer and store alreadyRated.
    const Case cases[] = {{1, 1, true}, {3, 3, true}, {4, 4, true}, {5, 5, true}, {0, 0, false}, {6, 0, false}};
    AddScenes({"HomeScene"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        // Removes the answer stored by the previous case, which would otherwise make this pop-up
        // ignore its first tap.
        PlayerPrefs::DeleteAll();
        Enter("HomeScene");
        Rate* rate = BuildRatePopUp();
        MenuManager::OfScene()->ShowPopUpMenu(rate->gameObject());
        Frames(1);
        EXPECT_EQ(rate->rateURL, "https://store.example/store/apps/details?id=" + std::string(Rate::kApplicationIdentifier));

        rate->RateClicked(c.star);
        // If this tap counted, the case with one star would show two lit, and a second page would
        // be opened.
        rate->RateClicked(2);  // ignored
        EXPECT_EQ(PlayerPrefs::GetInt("alreadyRated"), 1);
        EXPECT_EQ(LitStars(), c.lit);
        auto opened = Application::TakeOpenedURLs();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        // After a valid tap the pop-up stays visible for at least 0.45 s, so the lit stars can be
        // seen, and is hidden by 0.75 s.
        Seconds(0.45f);
        EXPECT_EQ(rate->gameObject()->activeSelf(), true);
        Seconds(0.3f);
        EXPECT_EQ(rate->gameObject()->activeSelf(), !c.opens);
    }
}

TEST_F(MenuManagerTest, NoThanksRemembersTheAnswerAndCloses) {
    AddScenes({"HomeScene"});
    Enter("HomeScene");
    Rate* rate = BuildRatePopUp();
    MenuManager::OfScene()->ShowPopUpMenu(rate->gameObject());
    // No frame passes between building the pop-up and this call, so the refusal must not depend on
    // anything Rate prepares at its start.
    rate->NoThanks();
    EXPECT_EQ(PlayerPrefs::GetInt("alreadyRated"), 1);
    // The static copy is updated together with the stored value, so the answer also holds without
    // reading the store again.
    EXPECT_EQ(Rate::alreadyRated, 1);
    EXPECT_FALSE(rate->GetComponent<Menu>()->IsOpen());
    Seconds(0.25f);
    EXPECT_FALSE(rate->gameObject()->activeSelf());
    EXPECT_TRUE(Application::TakeOpenedURLs().empty());
}

TEST_F(MenuManagerTest, TheStoreAddressIsBuiltFromTheConfiguredHost) {
    EXPECT_EQ(Rate::StoreAddress("https://play.google.com", "com.chick.style"),
              "https://play.google.com/store/apps/details?id=com.chick.style");
    // All slashes at the end of the host are dropped, so the path does not begin with a double
    // one. The id is percent-encoded: a bare "&" would end it and begin another query parameter.
    EXPECT_EQ(Rate::StoreAddress("https://store.example//", "a b&c"),
              "https://store.example/store/apps/details?id=a%20b%26c");
}
