/*
 * Builds the store address once in Start, then takes the player's answer to the rating pop-up. A
 * star tap lights the stars, opens the store and closes the pop-up after a short wait; a refusal
 * closes it at once. Both record the answer through RatePrompt first and close through
 * MenuManager. Start must run before a tap, because the coroutine opens the address built there.
 */
#include "shell/menus/Rate.h"

#include <cctype>
#include <string>

#include "common/SceneObjects.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "shell/menus/MenuManager.h"

using namespace platform;

namespace {
// Keeps an identifier to the characters a query value may carry as they are.
std::string QueryValue(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep isalnum's argument valid and both table indexes within 0 to 15 for
    // non-ASCII text. A space, 0x20, becomes hex[2] and hex[0], so "%20".
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

void Rate::Reflect(Fields& f) {
    f.Field("rateUrlHost", rateUrlHost);
    f.Field("rateUrlAndroid", rateUrlAndroid);
    f.Field("rateUrlIOS", rateUrlIOS);
    f.Field("rateUrlWinPhone", rateUrlWinPhone);
    f.Field("rateUrlWinStore", rateUrlWinStore);
    f.Field("rateUrlMAC", rateUrlMAC);
}

std::string Rate::StoreAddress(const std::string& host, const std::string& identifier) {
    std::string base = host;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/store/apps/details?id=" + QueryValue(identifier);
}

void Rate::Start() { rateURL = StoreAddress(rateUrlHost, kApplicationIdentifier); }

void Rate::ShowRateMenu() {
    if (auto* animator = GetComponent<Animator>()) animator->Play("Open");
}

void Rate::RememberAnswer() {
    RatePrompt::Answered();
}

void Rate::RateClicked(int number) {
    // Only the first tap counts; the flag is set before the coroutine starts, so a second tap
    // during its wait cannot open the store again.
    if (rateClicked) return;
    RememberAnswer();
    rateClicked = true;
    StartCoroutine(ActivateStars(number));
}

void Rate::HideRateMenu(GameObject* menu) { MenuManager::OfScene()->ClosePopUpMenu(menu); }

void Rate::NoThanks() {
    RememberAnswer();
    HideRateMenu(gameObject());
}

Routine Rate::ActivateStars(int number) {
    if (number >= 1 && number <= 5) {
        // Stars fill up to the one tapped: 3 lights Star1, Star2 and Star3.
        for (int n = 1; n <= number; ++n)
            SceneObjects::Under(gameObject(), "AnimationHolder/Body/StarsHolder/Star" + std::to_string(n) + "/Star")
                ->SetActive(true);
        // Opened straight, never through a shell.
        Application::OpenURL(rateURL);
        co_await WaitForSeconds{0.5f};
        HideRateMenu(gameObject());
        if (number >= 4) co_await WaitForSeconds{0.5f};
    }
    co_await NextFrame{};
    RememberAnswer();
}
