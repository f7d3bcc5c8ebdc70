/*
 * Turns controller JSON into an AnimatorController in which clip and state names have become
 * indices. Parse hands the JSON to Build, which reads clips, parameters, states and transitions in
 * that order, because states name clips and transitions name states and parameters. A failed check
 * throws out of the nested parsers, and Parse turns it into null plus a message, so a half-built
 * controller never gets out. Load puts a file read and a cache of weak pointers in front of Parse,
 * while Check runs the same parse just for its error.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/anim/AnimatedProperty.h"
#include "platform/core/Debug.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"

namespace platform {
namespace {

using J = Json::Value;

// Carries a message about wrong data from any depth of the parsers up to Parse, which puts the
// source name in front of it.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message is an argument, so it is built even when the check passes; whatever it reads must
// already be known to be valid.
void Require(bool ok, const std::string& what) {
    if (!ok) throw Bad(what);
}

float Number(const J& v, const std::string& what) {
    Require(v.is_number(), what + " must be a number");
    return v.get<float>();
}

// Rejecting unknown keys makes a misspelt optional key an error instead of a silently used
// default. Callers check first that obj is an object.
void CheckKeys(const J& obj, std::initializer_list<std::string_view> allowed, const std::string& where) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool known = std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end();
        Require(known, where + ": unknown key '" + it.key() + "'");
    }
}

// Fills k.interpolation, and k.ease too when s is an ease name; an unknown name leaves k as it
// was. Matching is case-sensitive: "linear" selects Linear, while "Linear" is found among the ease
// names and gives Eased.
bool ParseInterpolation(const std::string& s, Keyframe& k) {
    if (s == "linear") k.interpolation = KeyInterpolation::Linear;
    else if (s == "smooth") k.interpolation = KeyInterpolation::Smooth;
    else if (s == "step") k.interpolation = KeyInterpolation::Step;
    else if (Easing::FromName(s, k.ease)) k.interpolation = KeyInterpolation::Eased;
    else return false;
    return true;
}

ClipCurve ParseCurve(const J& c, const std::string& where, int index) {
    const std::string cw = where + " curve " + std::to_string(index);
    Require(c.is_object(), cw + " must be an object");
    CheckKeys(c, {"path", "property", "interpolation", "relative", "keys"}, cw);
    ClipCurve curve;
    if (c.contains("path")) {
        Require(c["path"].is_string(), cw + ": path must be text");
        curve.path = c["path"].get<std::string>();
    }
    Require(c.contains("property") && c["property"].is_string(), cw + ": property is missing");
    curve.property = c["property"].get<std::string>();
    Require(AnimatedProperty::IsKnownName(curve.property), cw + ": unknown property '" + curve.property + "'");
    if (c.contains("relative")) {
        Require(c["relative"].is_boolean(), cw + ": relative is true or false");
        curve.relative = c["relative"].get<bool>();
    }
    // Holds the curve-wide interpolation; each key starts as a copy of it and may then override
    // it.
    Keyframe defaults;
    if (c.contains("interpolation")) {
        Require(c["interpolation"].is_string() && ParseInterpolation(c["interpolation"].get<std::string>(), defaults),
                cw + ": interpolation must be linear, smooth, step or an ease name");
    }
    // An on/off value has nothing between its keys, so the curve-wide setting is overridden here.
    // A key that names its own interpolation still gets that one.
    if (curve.property == "active") defaults.interpolation = KeyInterpolation::Step;
    Require(c.contains("keys") && c["keys"].is_array() && !c["keys"].empty(), cw + ": keys are missing");
    for (const J& k : c["keys"]) {
        Require(k.is_array() && (k.size() == 2 || k.size() == 3),
                cw + ": a key is [time, value] or [time, value, \"interpolation\"]");
        Keyframe key = defaults;
        key.time = Number(k[0], cw + ": key time");
        // Lets keys be written as true or false, stored as 1 and 0, which suits the "active"
        // property.
        if (k[1].is_boolean())
            key.value = k[1].get<bool>() ? 1.0f : 0.0f;
        else
            key.value = Number(k[1], cw + ": key value");
        if (k.size() == 3) {
            Require(k[2].is_string() && ParseInterpolation(k[2].get<std::string>(), key),
                    cw + ": a key's interpolation must be linear, smooth, step or an ease name");
        }
        Require(key.time >= 0, cw + ": key times start at 0");
        // Strictly increasing times keep the keys sorted and the gap between neighbours above
        // zero: times 0, 0.5, 0.5 fail at the third key. The first key may lie later than 0.
        Require(curve.curve.keys.empty() || key.time > curve.curve.keys.back().time,
                cw + ": key times must increase");
        curve.curve.keys.push_back(key);
    }
    return curve;
}

ClipEvent ParseEvent(const J& e, const std::string& where) {
    Require(e.is_object(), where + ": an event must be an object");
    CheckKeys(e, {"time", "function", "argument"}, where + " event");
    ClipEvent ev;
    Require(e.contains("time"), where + ": an event needs a time");
    ev.time = Number(e["time"], where + ": event time");
    Require(e.contains("function") && e["function"].is_string(), where + ": an event needs a function");
    ev.function = e["function"].get<std::string>();
    if (e.contains("argument")) {
        const J& a = e["argument"];
        // The integer test must come before the general number test, which integers pass as well:
        // 2 is stored as an int, 2.5 as a float. Without an argument key, ev.argument keeps its
        // default.
        if (a.is_string()) ev.argument = a.get<std::string>();
        else if (a.is_boolean()) ev.argument = a.get<bool>();
        else if (a.is_number_integer()) ev.argument = a.get<int>();
        else if (a.is_number()) ev.argument = a.get<float>();
        else Require(false, where + ": an event argument is text, a number or true/false");
    }
    return ev;
}

AnimationClip ParseClip(const std::string& name, const J& j) {
    const std::string where = "clip '" + name + "'";
    Require(j.is_object(), where + " must be an object");
    CheckKeys(j, {"length", "loop", "curves", "events"}, where);
    AnimationClip clip;
    clip.name = name;
    if (j.contains("loop")) {
        Require(j["loop"].is_boolean(), where + ": loop must be true or false");
        clip.loop = j["loop"].get<bool>();
    }
    // Latest time used by a curve or an event, which becomes the clip's length if the data gives
    // none. Curves ending at 0.8 with an event at 1.2 give 1.2.
    float end = 0;
    if (j.contains("curves")) {
        Require(j["curves"].is_array(), where + ": curves must be a list");
        int index = 0;
        for (const J& c : j["curves"]) {
            ClipCurve curve = ParseCurve(c, where, index++);
            end = std::max(end, curve.curve.endTime());
            clip.curves.push_back(std::move(curve));
        }
    }
    if (j.contains("events")) {
        Require(j["events"].is_array(), where + ": events must be a list");
        for (const J& e : j["events"]) {
            ClipEvent ev = ParseEvent(e, where);
            end = std::max(end, ev.time);
            clip.events.push_back(std::move(ev));
        }
        // Events may be listed in any order in the data. The stable sort keeps those with equal
        // times in their listed order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    // A given length wins over the computed end, even when it is shorter. A clip with no curves,
    // events or length gets length 0, which is accepted.
    clip.length = j.contains("length") ? Number(j["length"], where + ": length") : end;
    Require(clip.length >= 0, where + ": length must not be negative");
    return clip;
}

// Here c is the controller still being built and holds just the parameters read so far, which is
// how a second declaration of a name is noticed. The type is bool when left out.
AnimatorParameter ParseParameter(const J& p, const AnimatorController& c) {
    Require(p.is_object() && p.contains("name") && p["name"].is_string(), "a parameter needs a name");
    CheckKeys(p, {"name", "type", "default"}, "parameter");
    AnimatorParameter param;
    param.name = p["name"].get<std::string>();
    std::string type = p.value("type", std::string("bool"));
    Require(type == "bool" || type == "trigger", "parameter '" + param.name + "': type is bool or trigger");
    param.type = type == "bool" ? AnimatorParameterType::Bool : AnimatorParameterType::Trigger;
    if (p.contains("default")) {
        Require(p["default"].is_boolean(), "parameter '" + param.name + "': default is true or false");
        param.defaultValue = p["default"].get<bool>();
    }
    Require(!c.FindParameter(param.name), "parameter '" + param.name + "' is declared twice");
    return param;
}

// Resolves the clip name to its index through clipIndex, so the clips must have been read before.
// A missing or null clip leaves the index at -1.
AnimatorState ParseState(const J& s, const AnimatorController& c, const std::map<std::string, int>& clipIndex) {
    Require(s.is_object() && s.contains("name") && s["name"].is_string(), "a state needs a name");
    CheckKeys(s, {"name", "clip", "speed"}, "state");
    AnimatorState state;
    state.name = s["name"].get<std::string>();
    Require(c.FindState(state.name) < 0, "state '" + state.name + "' is declared twice");
    if (s.contains("clip") && !s["clip"].is_null()) {
        Require(s["clip"].is_string(), "state '" + state.name + "': clip is a clip name");
        auto it = clipIndex.find(s["clip"].get<std::string>());
        // The message reads the clip as text even when the clip was found, so the check that it is
        // a string has to come first.
        Require(it != clipIndex.end(), "state '" + state.name + "': no clip named '" + s["clip"].get<std::string>() + "'");
        state.clip = it->second;
    }
    if (s.contains("speed")) state.speed = Number(s["speed"], "state '" + state.name + "': speed");
    return state;
}

// Reads one condition, on a trigger if that key is present and otherwise on a bool. Without "is",
// a bool condition waits for true.
AnimatorCondition ParseCondition(const J& k, const AnimatorController& c, const std::string& where) {
    Require(k.is_object(), where + ": a condition is an object");
    CheckKeys(k, {"bool", "is", "trigger"}, where + " condition");
    AnimatorCondition cond;
    if (k.contains("trigger")) {
        Require(k["trigger"].is_string(), where + ": trigger names a parameter");
        cond.parameter = k["trigger"].get<std::string>();
        cond.isTrigger = true;
    } else {
        Require(k.contains("bool") && k["bool"].is_string(), where + ": a condition names a bool or a trigger");
        cond.parameter = k["bool"].get<std::string>();
        if (k.contains("is")) {
            Require(k["is"].is_boolean(), where + ": 'is' is true or false");
            cond.value = k["is"].get<bool>();
        }
    }
    const AnimatorParameter* p = c.FindParameter(cond.parameter);
    Require(p != nullptr, where + ": no parameter '" + cond.parameter + "'");
    // The condition must use the kind the parameter was declared with. On a mismatch the real kind
    // is the opposite of the one asked for, hence the swapped words in the message.
    Require((p->type == AnimatorParameterType::Trigger) == cond.isTrigger,
            where + ": '" + cond.parameter + "' is a " + (cond.isTrigger ? "bool" : "trigger"));
    return cond;
}

AnimatorTransition ParseTransition(const J& t, const AnimatorController& c) {
    Require(t.is_object(), "a transition is an object");
    CheckKeys(t, {"from", "to", "conditions", "exitTime"}, "transition");
    AnimatorTransition tr;
    Require(t.contains("from") && t["from"].is_string(), "a transition needs 'from' (a state or \"Any\")");
    Require(t.contains("to") && t["to"].is_string(), "a transition needs 'to'");
    std::string from = t["from"].get<std::string>(), to = t["to"].get<std::string>();
    const std::string where = "transition " + from + " -> " + to;
    // -1 means any state here but "not found" from FindState, so the next check looks at the text
    // as well. "Any" is tested first, so a state of that name cannot be a source, though it can
    // still be a target.
    tr.from = from == "Any" ? -1 : c.FindState(from);
    Require(from == "Any" || tr.from >= 0, where + ": no state '" + from + "'");
    tr.to = c.FindState(to);
    Require(tr.to >= 0, where + ": no state '" + to + "'");
    if (t.contains("exitTime")) {
        tr.hasExitTime = true;
        tr.exitTime = Number(t["exitTime"], where + ": exitTime");
    }
    if (t.contains("conditions")) {
        Require(t["conditions"].is_array(), where + ": conditions must be a list");
        for (const J& k : t["conditions"]) tr.conditions.push_back(ParseCondition(k, c, where));
    }
    // With neither conditions nor an exit time, the transition would have nothing to wait for.
    Require(tr.hasExitTime || !tr.conditions.empty(), where + ": needs conditions or an exit time");
    return tr;
}

std::shared_ptr<AnimatorController> Build(const J& j) {
    Require(j.is_object(), "a controller is a JSON object");
    CheckKeys(j, {"parameters", "states", "defaultState", "transitions", "clips", "comment"}, "controller");
    auto c = std::make_shared<AnimatorController>();

    std::map<std::string, int> clipIndex;
    if (j.contains("clips")) {
        Require(j["clips"].is_object(), "clips must be an object of named clips");
        for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) {
            // Taken before the push, so the size is the index the new clip will have.
            clipIndex[it.key()] = static_cast<int>(c->clips.size());
            c->clips.push_back(ParseClip(it.key(), it.value()));
        }
    }

    if (j.contains("parameters")) {
        Require(j["parameters"].is_array(), "parameters must be a list");
        for (const J& p : j["parameters"]) c->parameters.push_back(ParseParameter(p, *c));
    }

    // Requiring one state keeps the initial defaultState of 0 a valid index, so the first state is
    // the default unless the data names another.
    Require(j.contains("states") && j["states"].is_array() && !j["states"].empty(), "a controller needs states");
    for (const J& s : j["states"]) c->states.push_back(ParseState(s, *c, clipIndex));
    if (j.contains("defaultState")) {
        Require(j["defaultState"].is_string(), "defaultState is a state name");
        c->defaultState = c->FindState(j["defaultState"].get<std::string>());
        Require(c->defaultState >= 0, "defaultState names no state");
    }

    // Transitions from any state are tried before the current state's own.
    std::vector<AnimatorTransition> fromAny, fromStates;
    if (j.contains("transitions")) {
        Require(j["transitions"].is_array(), "transitions must be a list");
        for (const J& t : j["transitions"]) {
            AnimatorTransition tr = ParseTransition(t, *c);
            (tr.from < 0 ? fromAny : fromStates).push_back(std::move(tr));
        }
    }
    // Each group keeps its file order: A -> B, Any -> C, B -> A ends up as Any -> C, A -> B, B ->
    // A.
    c->transitions = std::move(fromAny);
    c->transitions.insert(c->transitions.end(), fromStates.begin(), fromStates.end());
    return c;
}

// Weak pointers let a controller be freed once its last user drops it. The expired entry stays
// until the same path is loaded again.
std::map<std::string, std::weak_ptr<AnimatorController>>& Cache() {
    static std::map<std::string, std::weak_ptr<AnimatorController>> c;
    return c;
}

}  // namespace

// The source is used for messages and the stored path; nothing is read from it. The name is left
// for Load to set, and error may be null.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view source,
                                                              std::string* error) {
    auto json = Json::Parse(text, source);
    if (!json) {
        if (error) *error = std::string(source) + ": not valid JSON";
        return nullptr;
    }
    // Bad has to be caught before its base std::exception. The second handler covers other
    // standard exceptions, so those also end as null and a message.
    try {
        auto c = Build(*json);
        c->path = std::string(source);
        return c;
    } catch (const Bad& e) {
        if (error) *error = std::string(source) + ": " + e.what();
        return nullptr;
    } catch (const std::exception& e) {
        if (error) *error = std::string(source) + ": " + e.what();
        return nullptr;
    }
}

// Bypasses the cache and drops the parsed controller. A parse error already begins with the path,
// so it is returned unchanged.
std::optional<std::string> AnimatorController::Check(std::string_view path) {
    auto text = Resources::LoadAssetText(path);
    if (!text) return "animator controller '" + std::string(path) + "' cannot be read";
    std::string error;
    if (!Parse(*text, path, &error)) return error;
    return std::nullopt;
}

// The cache key is the path exactly as written. Failures are not cached, so another call for a bad
// file reads it and logs the error again.
std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view path) {
    std::string key(path);
    // An expired entry fails to lock and falls through to a fresh read, which then replaces it.
    if (auto it = Cache().find(key); it != Cache().end())
        if (auto live = it->second.lock()) return live;
    auto text = Resources::LoadAssetText(path);
    if (!text) {
        Debug::LogError("Animator controller '" + key + "' cannot be read");
        return nullptr;
    }
    std::string error;
    auto c = Parse(*text, path, &error);
    if (!c) {
        Debug::LogError("Animator controller " + error);
        return nullptr;
    }
    // The name is the file name without its last extension: "anim/door.json" gives "door". Cutting
    // the folders first keeps a dot in a folder name from being taken for the extension, and a
    // name without a dot is kept whole.
    auto slash = key.find_last_of('/');
    std::string file = slash == std::string::npos ? key : key.substr(slash + 1);
    c->name = file.substr(0, file.find_last_of('.'));
    Cache()[key] = c;
    return c;
}

// Exact match, or -1. While parsing it sees just the states added so far, which ParseState relies
// on to find duplicates.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer refers into the parameters vector and is valid until that vector changes.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Both indices are range-checked, so a state of -1, as an animator has before entering one, and a
// state without a clip both give null.
const AnimationClip* AnimatorController::ClipOf(int state) const {
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    int c = states[state].clip;
    return c >= 0 && c < static_cast<int>(clips.size()) ? &clips[c] : nullptr;
}

}  // namespace platform
