#pragma once
// An on-screen coin counter; counts from its shown value to the balance.
#include "platform/core/Component.h"

namespace platform {
class Text;
}

class CurrencyHolder : public platform::Component {
public:
    CS_COMPONENT(CurrencyHolder)
    CurrencyHolder() { wantsUpdate = false; }

    platform::Ref<platform::Text> text;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void UpdateWithoutFill();
    void UpdateHolder() { UpdateWithFill(); }
    void UpdateWithFill();

    // One step of the fill animation lasts this long (at least one frame).
    static constexpr float kStepSeconds = 0.01f;
    // What the counter shows at fill parameter `t` (before truncation):
    // Lerp(startCoins, coins, t) with t clamped to [0, 1], in single precision.
    static float FillValue(int startCoins, int coins, float t);

private:
    platform::Routine FillHolder();
    platform::Text& Label();
    // The label's number; 0 (with a warning) when it shows something else.
    int ShownCoins();
};
