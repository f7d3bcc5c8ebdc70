/*
 * Wraps looping time into the clip and holds other clips at their end: with length 2, looped 5
 * becomes 1 and -0.5 becomes 1.5.
 */
#include "platform/anim/AnimationClip.h"

#include <cmath>

namespace platform {

float AnimationClip::ClipTime(float stateTime) const {
    if (length <= 0) return 0;
    if (!loop) return std::min(stateTime, length);
    float t = std::fmod(stateTime, length);
    return t < 0 ? t + length : t;
}

}  // namespace platform
