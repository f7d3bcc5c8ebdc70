#pragma once
// AnimationClip: curves that move properties of the animated object or of
// objects below it (by relative path), and events that call a registered
// method on the animated object's components at a given time.
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/SceneEvent.h"

namespace platform {

struct ClipCurve {
    std::string path;      // "" for the animated object, else "Body/Icon" below it
    std::string property;  // an AnimatedProperty name ("scale", "alpha", "active", ...)
    AnimationCurve curve;
    // Keys are offsets added to the value the property had before the
    // animator first moved it, so a slide works wherever the layout put
    // the object.
    bool relative = false;
};

struct ClipEvent {
    float time = 0;
    std::string function;     // a method registered for the object's component types
    MethodArgument argument;  // none, text, int, float or bool
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;  // sorted by time

    // Where in the clip `stateTime` seconds since the start fall.
    float ClipTime(float stateTime) const;
};

}  // namespace platform
