/*
 * Ties the names that scene data uses for screen components and their methods to the C++ classes
 * behind them. RegisterShellScreenTypes is the way in: it runs the two local helpers for the menu
 * classes, then registers the smaller screens itself. In each group the component comes first and
 * its methods follow under the same type name. The strings are the contract with the scenes, so a
 * C++ method may be renamed freely while its string has to stay.
 */
#include "shell/ShellScreenTypes.h"

// Method registrations with object arguments need GameObject.h for the
// argument conversion.
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Text.h"
#include "shell/menus/EscapeButtonManager.h"
#include "shell/menus/Menu.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/PopUpCloser.h"
#include "shell/menus/Rate.h"
#include "shell/screens/HomeSceneManager.h"
#include "shell/screens/NameInput.h"
#include "shell/screens/SplashScene.h"
#include "shell/screens/loading.h"

using platform::Registry;

namespace {

void RegisterMenuManager() {
    using M = MenuManager;
    // One shared name keeps the component and its methods together; a method registered under a
    // different spelling would not belong to this component.
    const std::string t = "MenuManager";
    Registry::RegisterComponent<M>(t);
    // Each method is passed by address, so giving one of them an overload makes its `&M::`
    // expression ambiguous until a cast picks the version meant.
    Registry::RegisterMethod(t, "ShowMenu", &M::ShowMenu);
    Registry::RegisterMethod(t, "CloseMenu", &M::CloseMenu);
    Registry::RegisterMethod(t, "ShowPopUpMenu", &M::ShowPopUpMenu);
    Registry::RegisterMethod(t, "ClosePopUpMenu", &M::ClosePopUpMenu);
    Registry::RegisterMethod(t, "ShowMessage", &M::ShowMessage);
    Registry::RegisterMethod(t, "ShowPopUpMessageTitleText", &M::ShowPopUpMessageTitleText);
    Registry::RegisterMethod(t, "StartLoading", &M::StartLoading);
    Registry::RegisterMethod(t, "ShowTransition", &M::ShowTransition);
    Registry::RegisterMethod(t, "ShowReverseTransition", &M::ShowReverseTransition);
    Registry::RegisterMethod(t, "LoadSceneWithComingTransition", &M::LoadSceneWithComingTransition);
    Registry::RegisterMethod(t, "LoadSceneWithComingTransitionAndInterstitial",
                             &M::LoadSceneWithComingTransitionAndInterstitial);
    Registry::RegisterMethod(t, "PlayTransitionStayOnScene", &M::PlayTransitionStayOnScene);
    Registry::RegisterMethod(t, "LoadScene", &M::LoadScene);
    Registry::RegisterMethod(t, "LoadSceneAsync", &M::LoadSceneAsync);
    Registry::RegisterMethod(t, "EnableObject", &M::EnableObject);
    Registry::RegisterMethod(t, "DisableObject", &M::DisableObject);
    Registry::RegisterMethod(t, "ShowVideoNotReadyPopUp", &M::ShowVideoNotReadyPopUp);
    Registry::RegisterMethod(t, "WatchVideoForCoins", &M::WatchVideoForCoins);
    Registry::RegisterMethod(t, "HireStylist", &M::HireStylist);
    Registry::RegisterMethod(t, "Play_ButtonClick", &M::Play_ButtonClick);
    Registry::RegisterMethod(t, "Play_ButtonClickDressUp", &M::Play_ButtonClickDressUp);
    Registry::RegisterMethod(t, "Play_ButtonClickMakeUp", &M::Play_ButtonClickMakeUp);
    Registry::RegisterMethod(t, "EscapeButton", &M::EscapeButton);
    Registry::RegisterMethod(t, "RateNoThanks", &M::RateNoThanks);
    Registry::RegisterMethod(t, "DeleteCurrentOutfit", &M::DeleteCurrentOutfit);
    Registry::RegisterMethod(t, "OpenPPLink", &M::OpenPPLink);
}

void RegisterMenu() {
    Registry::RegisterComponent<Menu>("Menu");
    Registry::RegisterMethod("Menu", "ResetObject", &Menu::ResetObject);
    // MenuManager registers a DisableObject too. The type name in the first argument keeps the two
    // apart, so a binding has to name the right component.
    Registry::RegisterMethod("Menu", "DisableObject", &Menu::DisableObject);
    // Animation events and buttons may set the flag directly.
    Registry::RegisterMethod("Menu", "SetIsOpen", &Menu::SetIsOpen);
}

}  // namespace

void RegisterShellScreenTypes() {
    RegisterMenuManager();
    RegisterMenu();

    Registry::RegisterComponent<PopUpCloser>("PopUpCloser");
    Registry::RegisterMethod("PopUpCloser", "Close", &PopUpCloser::Close);

    Registry::RegisterComponent<EscapeButtonManager>("EscapeButtonManager");
    Registry::RegisterMethod("EscapeButtonManager", "Escape", &EscapeButtonManager::Escape);

    // These two get no method entries, so scenes can hold the components but have no method of
    // theirs to bind by name.
    Registry::RegisterComponent<loading>("loading");
    Registry::RegisterComponent<SplashScene>("SplashScene");

    Registry::RegisterComponent<HomeSceneManager>("HomeSceneManager");
    // The bound argument is the Text label holding the typed name; SaveName throws SceneError when
    // it is null.
    Registry::RegisterMethod("HomeSceneManager", "SaveName", &HomeSceneManager::SaveName);

    Registry::RegisterComponent<NameInput>("NameInput");
    // The input field's change event reaches ValueChanged through this name. Without it the
    // confirm button would keep the state that Start gave it, and typed names would not be cleaned
    // as they change.
    Registry::RegisterMethod("NameInput", "ValueChanged", &NameInput::ValueChanged);

    Registry::RegisterComponent<Rate>("Rate");
    Registry::RegisterMethod("Rate", "ShowRateMenu", &Rate::ShowRateMenu);
    Registry::RegisterMethod("Rate", "RateClicked", &Rate::RateClicked);
    Registry::RegisterMethod("Rate", "HideRateMenu", &Rate::HideRateMenu);
    Registry::RegisterMethod("Rate", "NoThanks", &Rate::NoThanks);
}
