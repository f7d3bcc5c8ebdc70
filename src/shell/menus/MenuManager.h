#pragma once
// The per-scene service on "Canvas": menus, pop-ups, the standard message and
// yes/no dialogs, the screen transition, scene loads, the home scene's
// start-up bookkeeping and the two coin offers any screen can wire to a button.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

class Menu;

class MenuManager : public platform::Component {
    // The scene left through the last transition; changed only by the methods below.
    static inline std::string lastScene_;

public:
    CS_COMPONENT(MenuManager)
    MenuManager() { wantsUpdate = false; }

    using Action = std::function<void()>;

    platform::Ref<Menu> currentMenu;
    std::vector<platform::Ref<platform::GameObject>> disabledObjects;
    static inline const std::string& lastScene = lastScene_;
    // The scene to go back to, when it is known otherwise (the stylist's salon).
    static void SetLastScene(std::string scene) { lastScene_ = std::move(scene); }

    // The MenuManager on this scene's "Canvas" (throws SceneError when absent).
    static MenuManager* OfScene();

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void ShowMenu(platform::GameObject* menu);
    void CloseMenu(platform::GameObject* menu);
    void ShowPopUpMenu(platform::GameObject* menu);
    void ClosePopUpMenu(platform::GameObject* menu);

    void ShowMessage(const std::string& message);
    void ShowPopUpMessageTitleText(const std::string& text);
    void ShowPopUpMessage(const std::string& title, const std::string& text);
    void ShowPopUpDialog(const std::string& title, const std::string& text);
    void ShowPopUpDialog(const std::string& title, const std::string& text, Action yes, Action no);
    void ShowPopUpDialogNoCoins(const std::string& title, const std::string& text);
    void ShowPopUpDialogNoCoins(const std::string& title, const std::string& text, Action yes, Action no);

    void StartLoading();
    void ShowTransition();
    void ShowReverseTransition();
    void LoadSceneWithComingTransition(std::string sceneName);
    void LoadSceneWithComingTransitionAndInterstitial(std::string sceneName);
    void PlayTransitionStayOnScene();
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);

    void EnableObject(platform::GameObject* object);
    void DisableObject(platform::GameObject* object);
    void ShowVideoNotReadyPopUp();
    void WatchVideoForCoins();
    void HireStylist();
    void Play_ButtonClick();
    void Play_ButtonClickDressUp();
    void Play_ButtonClickMakeUp();
    void EscapeButton();
    void RateNoThanks();
    void DeleteCurrentOutfit();
    void OpenPPLink() {}

private:
    platform::Routine HidePopUpC(platform::Ref<platform::GameObject> menu);
    platform::Routine LoadSceneWithComingTransitionC(std::string sceneName);
    platform::Routine LoadSceneWithComingTransitionAndInterstitialC(std::string sceneName);
    void ShowDialogAt(const std::string& path, const std::string& title, const std::string& text, Action yes,
                      Action no, bool wire);
};
