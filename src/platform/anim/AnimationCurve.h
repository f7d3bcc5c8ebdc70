#pragma once
// AnimationCurve: keyframes of one float over time. Each key says how the
// value travels to the next key: in a straight line, smoothly (eased in and
// out), by a named ease (OutBack for an overshoot), or not at all until the
// next key (a step: used for active flags).
#include <vector>

#include "platform/anim/Ease.h"

namespace platform {

enum class KeyInterpolation { Linear, Smooth, Step, Eased };

struct Keyframe {
    float time = 0;
    float value = 0;
    KeyInterpolation interpolation = KeyInterpolation::Linear;  // towards the next key
    Ease ease = Ease::Linear;                                     // when Eased
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;  // sorted by time

    // Before the first key: its value; after the last: the last value.
    float Evaluate(float time) const;
    // The value of the last key at or before `time` (the step reading).
    float EvaluateStep(float time) const;
    float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }
};

}  // namespace platform
