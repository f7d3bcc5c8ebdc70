#pragma once
// AnimatedProperty: one float-valued property of an object that tweens and
// animation clips drive, looked up by name:
//
//   "scale"          local scale x and y together (z left alone)
//   "scale.x|y|z"    one axis of the local scale
//   "position.x|y"   the anchored position of a RectTransform, else the
//                    local position
//   "position.z"     the local position's z
//   "rotation.z"     the local z rotation in degrees
//   "alpha"          the CanvasGroup's alpha on the object, else its
//                    graphic's colour alpha (Image, RawImage, Text)
//   "color.r|g|b|a"  a channel of the graphic's colour
//   "active"         the object's own active flag (>= 0.5 is shown)
//
// The binding holds weak handles: once the target is gone, Get() reads 0
// and Set() does nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace platform {

class GameObject;

class AnimatedProperty {
public:
    // nullopt (and `error` set) when the object lacks what the name needs.
    static std::optional<AnimatedProperty> Bind(GameObject* object, std::string_view name, std::string* error = nullptr);
    // Whether `name` is one of the names above (checked when data loads).
    static bool IsKnownName(std::string_view name);

    float Get() const { return alive() ? get_() : 0.0f; }
    void Set(float v) const {
        if (alive()) set_(v);
    }
    bool alive() const { return static_cast<bool>(owner_); }
    // Steps between values instead of blending (the active flag).
    bool isDiscrete() const { return discrete_; }
    Object* owner() const { return owner_.GetObject(); }

private:
    RefBase owner_;  // the component or object written to
    std::function<float()> get_;
    std::function<void(float)> set_;
    bool discrete_ = false;
};

}  // namespace platform
