/*
 * Runs the canvas's menus, pop-ups, dialogs and scene changes. Messages and dialogs set their
 * texts, then go through ShowPopUpMenu, which activates the object, opens its Menu and sends the
 * ad controls; closing one hides it later, from a coroutine. The transition variants start the
 * animation, wait, note the scene being left in lastScene_ and then call LoadScene. Callbacks that
 * need the manager later hold a Ref, so they do nothing once it is gone.
 */
#include "shell/menus/MenuManager.h"

#include "ads/ClientIdeSystem.h"
#include "common/SceneObjects.h"
#include "common/Timer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/data/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/menus/BackRequest.h"
#include "shell/menus/Menu.h"
#include "shell/menus/VideoReward.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GameBalance.h"
#include "shell/state/GlobalVariables.h"
#include "shell/state/RatePrompt.h"

using namespace platform;

namespace {

// Paths below the object that carries this manager.
constexpr const char* kMessage = "PopUps/PopUpMessage";
constexpr const char* kDialog = "PopUps/PopUpDialog";
constexpr const char* kDialogNoCoins = "PopUps/PopUpDialogNoCoins";

// Gives null both for a null object and for one without a Menu, so callers need a single check.
Menu* MenuOf(GameObject* go) { return go ? go->GetComponent<Menu>() : nullptr; }

// The path starts at root, so the same inner paths serve both dialogs.
void SetLabel(GameObject* root, const std::string& path, const std::string& value) {
    SceneObjects::ComponentOf<Text>(SceneObjects::Under(root, path))->text = value;
}

Button* ButtonAt(GameObject* root, const std::string& path) {
    return SceneObjects::ComponentOf<Button>(SceneObjects::Under(root, path));
}

}  // namespace

// Throws instead of returning null when the canvas has no manager, so callers can use the result
// directly.
MenuManager* MenuManager::OfScene() {
    GameObject* canvas = SceneObjects::Canvas();
    auto* menu = canvas->GetComponent<MenuManager>();
    if (!menu) throw SceneError("There is no 'MenuManager' component on 'Canvas'!");
    return menu;
}

void MenuManager::Reflect(Fields& f) { f.Field("disabledObjects", disabledObjects); }

void MenuManager::Start() {
    for (auto& ref : disabledObjects)
        if (GameObject* go = ref.get()) go->SetActive(false);

    // The listed objects are switched off in whatever scene this starts in; the rest is for
    // HomeScene alone.
    if (SceneManager::ActiveSceneName() != "HomeScene") return;

    // A new look starts on every return home.
    GlobalVariables::SetItemsUsed(0);

    RatePrompt::ReadAtHomeStart();

    // The key's presence decides, not its text. RateNoThanks writes it, so the object is hidden
    // from the next home start on.
    if (PlayerPrefs::HasKey("RateNoThanks")) SceneObjects::Under(gameObject(), "HomeScene/RateUs")->SetActive(false);
}

// ---- menus and pop-ups ---------------------------------------------------

void MenuManager::ShowMenu(GameObject* menu) {
    // The old menu is hidden at once, without time for a closing animation. A null menu therefore
    // just closes the current one.
    if (Menu* current = currentMenu.get()) {
        current->SetIsOpen(false);
        current->gameObject()->SetActive(false);
    }
    if (!menu) return;
    currentMenu = MenuOf(menu);
    menu->SetActive(true);
    if (Menu* m = currentMenu.get()) m->SetIsOpen(true);
}

// Hides the menu in the same call, unlike ClosePopUpMenu, which waits before it hides.
void MenuManager::CloseMenu(GameObject* menu) {
    if (!menu) return;
    if (Menu* m = MenuOf(menu)) m->SetIsOpen(false);
    menu->SetActive(false);
}

void MenuManager::ShowPopUpMenu(GameObject* menu) {
    if (!menu) return;
    menu->SetActive(true);
    // Shown first so that a pop-up's Menu has taken its animator (Awake).
    if (Menu* m = MenuOf(menu)) m->SetIsOpen(true);
    // Messages and dialogs are shown through here, so each of them sends these two controls as
    // well.
    ClientIdeSystem::Control(ClientIde::Native, "101");
    ClientIdeSystem::Control(ClientIde::Interstitial, "", true);
}

void MenuManager::ClosePopUpMenu(GameObject* menu) {
    if (!menu) return;
    // The coroutine gets a Ref because the pop-up may be destroyed during its wait.
    StartCoroutine(HidePopUpC(Ref<GameObject>(menu)));
}

Routine MenuManager::HidePopUpC(Ref<GameObject> menu) {
    if (GameObject* go = menu.get())
        if (Menu* m = MenuOf(go)) m->SetIsOpen(false);
    // Leaves the closing animation 0.2 seconds before the object goes inactive. If the pop-up is
    // opened again after 0.1 seconds, IsOpen is true when the wait ends and the object is left
    // active.
    co_await WaitForSeconds{0.2f};
    // Opened again while it was closing (a dialog answered and asked again
    // at once): it stays.
    GameObject* go = menu.get();
    // Resolved again after the wait; the pointer from before it may no longer be valid.
    if (!go) co_return;
    if (Menu* m = MenuOf(go); m && m->IsOpen()) co_return;
    go->SetActive(false);
}

void MenuManager::ShowMessage(const std::string& message) { Debug::Log(message); }

void MenuManager::ShowPopUpMessageTitleText(const std::string& text) {
    SetLabel(gameObject(), std::string(kMessage) + "/AnimationHolder/Body/HeaderHolder/TextHeader", text);
}

void MenuManager::ShowPopUpMessage(const std::string& title, const std::string& text) {
    GameObject* popUp = SceneObjects::Under(gameObject(), kMessage);
    SetLabel(popUp, "AnimationHolder/Body/Header/Text", title);
    SetLabel(popUp, "AnimationHolder/Body/Content/Text", text);
    ShowPopUpMenu(popUp);
}

// Shared by both dialogs. Sets the texts, takes the previous question's handlers off the buttons,
// shows the dialog and, if wire is true, adds the new ones. Without the removal an old answer
// would run along with the new one. When wire is false, yes and no are ignored.
void MenuManager::ShowDialogAt(const std::string& path, const std::string& title, const std::string& text,
                               Action yes, Action no, bool wire) {
    GameObject* dialog = SceneObjects::Under(gameObject(), path);
    SetLabel(dialog, "AnimationHolder/Body/Header/Text", title);
    SetLabel(dialog, "AnimationHolder/Body/Content/Text", text);
    Button* yesButton = ButtonAt(dialog, "AnimationHolder/Body/ButtonYes");
    Button* noButton = ButtonAt(dialog, "AnimationHolder/Body/ButtonNo");
    // Only the handlers added by code go: the scene's own handler, which
    // closes the dialog, stays on both buttons.
    yesButton->onClick.RemoveAllListeners();
    noButton->onClick.RemoveAllListeners();
    ShowPopUpMenu(dialog);
    if (!wire) return;
    yesButton->onClick.RemoveAllListeners();
    noButton->onClick.RemoveAllListeners();
    // An empty action is not added, so that button only does what the scene bound to it.
    if (yes) yesButton->onClick.AddListener(std::move(yes));
    if (no) noButton->onClick.AddListener(std::move(no));
}

// For dialogs whose buttons need nothing beyond their scene-set handlers.
void MenuManager::ShowPopUpDialog(const std::string& title, const std::string& text) {
    ShowDialogAt(kDialog, title, text, nullptr, nullptr, false);
}

void MenuManager::ShowPopUpDialog(const std::string& title, const std::string& text, Action yes, Action no) {
    ShowDialogAt(kDialog, title, text, std::move(yes), std::move(no), true);
}

void MenuManager::ShowPopUpDialogNoCoins(const std::string& title, const std::string& text) {
    ShowDialogAt(kDialogNoCoins, title, text, nullptr, nullptr, false);
}

void MenuManager::ShowPopUpDialogNoCoins(const std::string& title, const std::string& text, Action yes, Action no) {
    ShowDialogAt(kDialogNoCoins, title, text, std::move(yes), std::move(no), true);
}

// ---- loading screen and transitions ----------------------------------------

void MenuManager::StartLoading() {
    SceneObjects::Under(gameObject(), "LoadingMenu")->SetActive(true);
    GameObject* holder = SceneObjects::Under(gameObject(), "LoadingMenu/AnimationHolder");
    SceneObjects::ComponentOf<Animator>(holder)->Play("Arriving");
}

void MenuManager::ShowTransition() {
    GameObject* transition = SceneObjects::UnderCanvas("Transition");
    transition->SetActive(true);
    SceneObjects::ComponentOf<Animator>(transition)->Play("Transition");
}

// Relies on ShowTransition having activated the object; it does not do so itself.
void MenuManager::ShowReverseTransition() {
    GameObject* transition = SceneObjects::UnderCanvas("Transition");
    SceneObjects::ComponentOf<Animator>(transition)->Play("TransitionReverse");
}

void MenuManager::LoadSceneWithComingTransition(std::string sceneName) {
    StartCoroutine(LoadSceneWithComingTransitionC(sceneName));
    ClientIdeSystem::Control(ClientIde::Native, "108");
}

// The name is taken by value: the coroutine keeps its own copy across the wait, while a reference
// could dangle after the caller returns.
Routine MenuManager::LoadSceneWithComingTransitionC(std::string sceneName) {
    ShowTransition();
    co_await WaitForSeconds{1.3f};
    // Read before the load, while the scene being left is still the active one.
    lastScene_ = SceneManager::ActiveSceneName();
    LoadScene(sceneName);
}

void MenuManager::LoadSceneWithComingTransitionAndInterstitial(std::string sceneName) {
    StartCoroutine(LoadSceneWithComingTransitionAndInterstitialC(sceneName));
    ClientIdeSystem::Control(ClientIde::Native, "102");
}

Routine MenuManager::LoadSceneWithComingTransitionAndInterstitialC(std::string sceneName) {
    ShowTransition();
    // The two waits, 1.0 and 0.3 seconds, add up to the 1.3 of the plain variant; the interstitial
    // is requested between them, 0.3 seconds before the scene changes.
    co_await WaitForSeconds{1.0f};
    lastScene_ = SceneManager::ActiveSceneName();
    ClientIdeSystem::Control(ClientIde::Native, "108");
    ClientIdeSystem::Control(ClientIde::Interstitial, "", true);
    co_await WaitForSeconds{0.3f};
    LoadScene(sceneName);
}

void MenuManager::PlayTransitionStayOnScene() {
    ShowTransition();
    // The scene stays loaded: the transition runs for 0.8 seconds and is then played in reverse.
    Timer::Schedule(this, 0.8f, [self = Ref<MenuManager>(this)] {
        if (MenuManager* m = self.get()) m->ShowReverseTransition();
    });
}

// An empty name or a refused load ends in a log line; the caller gets no result to check.
void MenuManager::LoadScene(const std::string& levelName) {
    if (levelName.empty()) {
        Debug::Log("Can't load scene: Level name to set");
        return;
    }
    if (!SceneManager::LoadScene(levelName)) Debug::Log("Can't load scene: '" + levelName + "' is not in the build");
}

void MenuManager::LoadSceneAsync(const std::string& levelName) {
    if (levelName.empty()) {
        Debug::Log("Can't load scene: Level name to set");
        return;
    }
    if (!SceneManager::LoadSceneAsync(levelName))
        Debug::Log("Can't load scene: '" + levelName + "' is not in the build");
}

// ---- small scene-bound helpers ---------------------------------------------

void MenuManager::EnableObject(GameObject* object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}

void MenuManager::DisableObject(GameObject* object) {
    Debug::Log("Disable Object");
    if (object && object->activeSelf()) object->SetActive(false);
}

void MenuManager::ShowVideoNotReadyPopUp() { ShowPopUpMessage("视频未就绪.", "视频未准备好,请稍后再试."); }

void MenuManager::WatchVideoForCoins() {
    // Read once and captured by value, so the amount offered in the text is the amount passed on
    // after a yes, even if the balance data changes while the dialog is open.
    const int coins = GameBalance::Required().videoRewardCoins;
    ShowPopUpDialog("观看广告?", "观看广告获得 " + std::to_string(coins) + "金币?",
                    [coins] { VideoReward::WatchForCoins(coins); }, [] {});
}

void MenuManager::HireStylist() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
    // Having exactly the price is enough: at a price of 100, a player with 100 coins goes on to
    // the scene and one with 99 gets the video offer.
    if (GameBalance::currentCoins >= GameBalance::Required().hireStylistPrice) {
        // The like/dislike choice takes the price, not the hiring.
        LoadSceneWithComingTransition("HireStylist");
        return;
    }
    Ref<MenuManager> self = this;
    // VideoReward supplies the texts and both actions; this callback only chooses the dialog that
    // shows them.
    VideoReward::OfferForCoins([self](const std::string& title, const std::string& text, Action yes, Action no) {
        if (MenuManager* m = self.get()) m->ShowPopUpDialogNoCoins(title, text, std::move(yes), std::move(no));
    });
}

void MenuManager::Play_ButtonClick() {
    // With no sound manager the click simply stays silent; the two variants below do the same.
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_ButtonClick();
}

void MenuManager::Play_ButtonClickDressUp() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_DressUpButtonClick();
}

void MenuManager::Play_ButtonClickMakeUp() {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_MakeUpButtonClick();
}

void MenuManager::EscapeButton() {
    // Takes the same way as the system back key, so the on-screen arrow follows the same scene
    // rules.
    BackRequest::Ask();
}

void MenuManager::RateNoThanks() {
    // Start looks for this key. Saving at once keeps the choice even if the game is closed right
    // after.
    PlayerPrefs::SetString("RateNoThanks", "clicked");
    PlayerPrefs::Save();
}

void MenuManager::DeleteCurrentOutfit() {
    // The default record itself, not a copy: the dress-up salon writes into
    // whatever record is current.
    GlobalVariables::SetCurrentOutfit(GlobalVariables::sdefaultOutfit);
    // The default record takes the type held in GlobalVariables; being the current outfit as well,
    // it shows the change there too.
    if (GlobalVariables::sdefaultOutfit) GlobalVariables::sdefaultOutfit->type = GlobalVariables::outfitType;
    // Hair, make-up and the stylist's outfit are held apart from the outfit record, so each is
    // cleared on its own; otherwise the old ones would stay with the default garments.
    GlobalVariables::SetStylistOutfit(nullptr);
    GlobalVariables::SetChosenHair(nullptr);
    GlobalVariables::SetMakeUpSkinTex(nullptr);
    GlobalVariables::SetEyebrowTex(nullptr);
    GlobalVariables::SetEyeLashMaterial(nullptr);
    GlobalVariables::SetEyesTexture(nullptr);
}
