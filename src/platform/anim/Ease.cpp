/*
 * Computes easing curves from closed formulas and finds a curve by its name. Both functions are
 * stateless.
 */
#include "platform/anim/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace platform {

float Easing::Evaluate(Ease ease, float t) {
    // Progress outside 0..1 is held at the ends, so the formulas below see only that range.
    t = Mathf::Clamp01(t);
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        // At t = 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1, about 1.088.
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
    }
    return t;
}

bool Easing::FromName(std::string_view name, Ease& out) {
    int i = 0;
    // The position in the list becomes the enum value, so names and enumerators must keep the same
    // order.
    for (std::string_view n : EnumNames<Ease>::names) {
        if (n == name) {
            out = static_cast<Ease>(i);
            return true;
        }
        ++i;
    }
    return false;
}

}  // namespace platform
