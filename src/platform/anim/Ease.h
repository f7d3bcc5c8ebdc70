#pragma once
// Easing curves shared by tweens and animation keyframes. `t` runs 0..1;
// OutBack overshoots past 1 before settling, which is what makes a pop-up
// "pop".
#include <string_view>

#include "platform/core/Fields.h"

namespace platform {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InOutSine, InSine, OutSine, InBack, OutCubic, InOutCubic };

template <>
struct EnumNames<Ease> {
    static constexpr std::string_view names[] = {"Linear", "InQuad",  "OutQuad", "InOutQuad", "OutBack",   "InOutSine",
                                                 "InSine", "OutSine", "InBack",  "OutCubic",  "InOutCubic"};
};

struct Easing {
    static float Evaluate(Ease ease, float t);
    // By name ("OutBack"); false when the name is unknown.
    static bool FromName(std::string_view name, Ease& out);
};

}  // namespace platform
