/*
 * Turns a property name into a pair of closures that read and write one float. Bind picks the
 * branch by name, finds the Transform, CanvasGroup, Graphic or GameObject concerned, and stores it
 * weakly in owner_ next to get_ and set_. The closures capture raw pointers, so they may run only
 * while owner_ still resolves, which Get and Set check first.
 */
#include "platform/anim/AnimatedProperty.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// Bind does not read this list, so a new property needs both an entry here and a branch there.
constexpr std::array<std::string_view, 14> kNames = {
    "scale",      "scale.x",    "scale.y",    "scale.z", "position.x", "position.y", "position.z",
    "rotation.z", "alpha",      "color.r",    "color.g", "color.b",    "color.a",    "active"};

// Any letter other than 'x' and 'y' selects z.
float* Axis(Vector3& v, char axis) { return axis == 'x' ? &v.x : axis == 'y' ? &v.y : &v.z; }
float* Channel(Color& c, char ch) { return ch == 'r' ? &c.r : ch == 'g' ? &c.g : ch == 'b' ? &c.b : &c.a; }

}  // namespace

bool AnimatedProperty::IsKnownName(std::string_view name) {
    for (auto n : kNames)
        if (n == name) return true;
    return false;
}

std::optional<AnimatedProperty> AnimatedProperty::Bind(GameObject* go, std::string_view name, std::string* error) {
    // The error pointer is optional, so the reason is dropped when the caller passes none.
    auto fail = [&](std::string why) -> std::optional<AnimatedProperty> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!go) return fail("no object");
    AnimatedProperty p;
    Transform* t = go->transform();

    if (name == "scale") {
        p.owner_.SetObject(t);
        // Reads x alone, so an object whose x and y scales differ loses that difference at the
        // first write.
        p.get_ = [t] { return t->localScale.x; };
        p.set_ = [t](float v) { t->localScale.x = t->localScale.y = v; };
        return p;
    }
    if (name.size() == 7 && name.substr(0, 6) == "scale.") {
        char axis = name[6];
        p.owner_.SetObject(t);
        p.get_ = [t, axis] { return *Axis(t->localScale, axis); };
        p.set_ = [t, axis](float v) { *Axis(t->localScale, axis) = v; };
        return p;
    }
    if (name == "position.x" || name == "position.y") {
        // The letter after the nine characters of "position.".
        char axis = name[9];
        p.owner_.SetObject(t);
        if (auto* rt = dynamic_cast<RectTransform*>(t)) {
            p.get_ = [rt, axis] { return axis == 'x' ? rt->anchoredPosition.x : rt->anchoredPosition.y; };
            p.set_ = [rt, axis](float v) { (axis == 'x' ? rt->anchoredPosition.x : rt->anchoredPosition.y) = v; };
        } else {
            p.get_ = [t, axis] { return *Axis(t->localPosition, axis); };
            p.set_ = [t, axis](float v) { *Axis(t->localPosition, axis) = v; };
        }
        return p;
    }
    if (name == "position.z") {
        p.owner_.SetObject(t);
        p.get_ = [t] { return t->localPosition.z; };
        p.set_ = [t](float v) { t->localPosition.z = v; };
        return p;
    }
    if (name == "rotation.z") {
        p.owner_.SetObject(t);
        p.get_ = [t] {
            float z = t->localEulerAngles().z;
            // Reads 350 as -10, so a tween from a slight negative turn to 0 does not go the long
            // way round.
            return z > 180 ? z - 360 : z;
        };
        p.set_ = [t](float v) {
            // Rereads the angles so that x and y keep their current values.
            Vector3 e = t->localEulerAngles();
            t->SetLocalEulerAngles({e.x, e.y, v});
        };
        return p;
    }
    if (name == "alpha") {
        if (auto* group = go->GetComponent<CanvasGroup>()) {
            p.owner_.SetObject(group);
            p.get_ = [group] { return group->alpha; };
            p.set_ = [group](float v) { group->alpha = v; };
            return p;
        }
        if (auto* g = go->GetComponent<Graphic>()) {
            p.owner_.SetObject(g);
            p.get_ = [g] { return g->color.a; };
            p.set_ = [g](float v) { g->color.a = v; };
            return p;
        }
        return fail("'" + go->name + "' has neither a CanvasGroup nor a graphic to fade");
    }
    if (name.size() == 7 && name.substr(0, 6) == "color.") {
        auto* g = go->GetComponent<Graphic>();
        if (!g) return fail("'" + go->name + "' has no graphic");
        char ch = name[6];
        p.owner_.SetObject(g);
        p.get_ = [g, ch] { return *Channel(g->color, ch); };
        p.set_ = [g, ch](float v) { *Channel(g->color, ch) = v; };
        return p;
    }
    if (name == "active") {
        p.owner_.SetObject(go);
        // The animator then takes the curve's step value instead of a blended one.
        p.discrete_ = true;
        p.get_ = [go] { return go->activeSelf() ? 1.0f : 0.0f; };
        p.set_ = [go](float v) {
            bool on = v >= 0.5f;
            // A clip may write the same flag every frame; SetActive is called only on a change.
            if (go->activeSelf() != on) go->SetActive(on);
        };
        return p;
    }
    return fail("unknown property '" + std::string(name) + "'");
}

}  // namespace platform
