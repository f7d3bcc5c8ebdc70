#pragma once
// The home scene's rate-us pop-up ("PopUpRate", this component's object):
// five stars, each opening the game's store page, and a no-thanks button.
// Either answer is remembered under "alreadyRated".
#include <string>

#include "platform/core/Component.h"
#include "shell/state/RatePrompt.h"

class Rate : public platform::Component {
public:
    CS_COMPONENT(Rate)
    Rate() { wantsUpdate = false; }

    // The store page, built when the pop-up starts from `rateUrlHost`.
    std::string rateURL;
    // Scheme and host of the store; the page path and the game's id are added.
    std::string rateUrlHost = "https://play.google.com";
    // Per-platform addresses kept with the scene; this game only needs rateURL.
    std::string rateUrlAndroid, rateUrlIOS, rateUrlWinPhone, rateUrlWinStore, rateUrlMAC;
    bool rateClicked = false;

    // Process-wide, read-only here: 1 once the player answered; the home
    // scene's start counter.
    static inline const int& alreadyRated = RatePrompt::alreadyRated;
    static inline const int& appStartedNumber = RatePrompt::appStartedNumber;
    // The counter as a stored one would give it (a prepared start).
    static void SetStartCounter(int count) { RatePrompt::SetStartCounter(count); }

    // The package name the store lists the game under.
    static constexpr const char* kApplicationIdentifier = "com.chickstyle.game";

    void Reflect(platform::Fields& f) override;
    void Start() override;

    // The store page for `host` ("https://play.google.com") and `identifier`.
    static std::string StoreAddress(const std::string& host, const std::string& identifier);

    void ShowRateMenu();
    void RateClicked(int number);
    void HideRateMenu(platform::GameObject* menu);
    void NoThanks();

    static void ResetState() { RatePrompt::ResetState(); }

private:
    platform::Routine ActivateStars(int number);
    void RememberAnswer();
};
