#include "shell/state/CurrencyHolder.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/SceneError.h"
#include "platform/ui/Text.h"
#include "shell/state/GameBalance.h"

using namespace platform;

void CurrencyHolder::Reflect(Fields& f) { f.Field("text", text); }

void CurrencyHolder::Start() {
    // A scene without the coin service would show a wrong number: hide instead.
    if (!GameBalance::Instance()) {
        gameObject()->SetActive(false);
        return;
    }
    GameBalance::AddHolder(RefBase(this), [self = Ref<CurrencyHolder>(this)] {
        if (CurrencyHolder* holder = self.get()) holder->UpdateWithFill();
    });
    UpdateWithoutFill();
}

Text& CurrencyHolder::Label() {
    if (!text) throw SceneError("There is no 'text' label on the coin counter '" + gameObject()->name + "'!");
    return *text;
}

void CurrencyHolder::UpdateWithoutFill() { Label().text = std::to_string(GameBalance::currentCoins); }

void CurrencyHolder::UpdateWithFill() { StartCoroutine(FillHolder()); }

int CurrencyHolder::ShownCoins() {
    const std::string& shown = Label().text;
    int value = 0;
    auto [end, err] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    if (err != std::errc() || end != shown.data() + shown.size()) {
        Debug::LogWarning("Coin counter '" + gameObject()->name + "' shows '" + shown +
                          "', not a number; counting from 0.");
        return 0;
    }
    return value;
}

float CurrencyHolder::FillValue(int startCoins, int coins, float t) {
    float c = std::clamp(t, 0.0f, 1.0f);
    float a = static_cast<float>(startCoins);
    float b = static_cast<float>(coins);
    return a + (b - a) * c;
}

Routine CurrencyHolder::FillHolder() {
    int startCoins = ShownCoins();
    int coins = GameBalance::currentCoins;
    // Single precision on purpose: 0.01f added up reaches 1 only on the 101st
    // step (1.0099994), and that last step shows exactly `coins`.
    float t = 0;
    do {
        co_await WaitForSeconds{kStepSeconds};
        t += kStepSeconds;
        // Truncation toward zero, as the counter has always shown it, kept
        // between the two ends: near the top of an int a float overshoots
        // them, and a cast out of range would show -2147483648.
        const int shown = Mathf::TruncateSaturated(FillValue(startCoins, coins, t));
        Label().text = std::to_string(std::clamp(shown, std::min(startCoins, coins), std::max(startCoins, coins)));
    } while (t < 1.0f);
}
