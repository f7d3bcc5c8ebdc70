#pragma once
// AnimatorController: the data of an animator — parameters, states, the
// transitions between them and the clips the states play — read from a JSON
// file under assets/ (the format is described in docs/architecture.md,
// "Animation"). Shared by every animator that names the same file.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Asset.h"

namespace platform {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into clips, -1 for a state that moves nothing
    float speed = 1;
};

struct AnimatorCondition {
    std::string parameter;
    bool isTrigger = false;
    bool value = true;  // for bools: the value it must have
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    bool UsesTrigger() const {
        for (auto& c : conditions)
            if (c.isTrigger) return true;
        return false;
    }
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // any-state ones first, then in file order
    std::vector<AnimationClip> clips;
    int defaultState = 0;

    // Reads assets/<path>; null and an error line naming the file when it
    // is missing or wrong. Shared per path.
    static std::shared_ptr<AnimatorController> Load(std::string_view path);
    // Parses controller JSON text; null and `error` set when it is wrong.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string_view source,
                                                     std::string* error);
    // What is wrong with the file, or nullopt (start-up checks).
    static std::optional<std::string> Check(std::string_view path);

    int FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    const AnimationClip* ClipOf(int state) const;
};

}  // namespace platform
