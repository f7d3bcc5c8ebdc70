/*
 * Evaluate finds the two keys around a time and blends by the earlier key's interpolation;
 * EvaluateStep holds key values without blending. Both count on keys being sorted by time.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace platform {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The time is strictly between the first and last key here, so next is neither begin() nor
    // end() and next - 1 is valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1.0f;
    switch (a.interpolation) {
        case KeyInterpolation::Linear: break;
        // Slow at both ends: 0.25 becomes about 0.156, while 0.5 stays 0.5.
        case KeyInterpolation::Smooth: u = u * u * (3 - 2 * u); break;
        case KeyInterpolation::Step: return a.value;
        case KeyInterpolation::Eased: u = Easing::Evaluate(a.ease, u); break;
    }
    return a.value + (b.value - a.value) * u;
}

float AnimationCurve::EvaluateStep(float time) const {
    if (keys.empty()) return 0;
    float v = keys.front().value;
    for (const Keyframe& k : keys) {
        if (k.time > time) break;
        v = k.value;
    }
    return v;
}

}  // namespace platform
