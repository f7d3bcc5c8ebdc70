#pragma once
// Rigidbody2D: makes the colliders on its object and below it a moving body
// for trigger contacts. The game only drags its bodies by hand, so there is
// no integration, no gravity and no collision response: a body is a flag
// that says "these colliders move and want contacts".
#include <string_view>

#include "platform/core/Component.h"

namespace platform {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::string_view names[] = {"Dynamic", "Kinematic", "Static"};
};

class Rigidbody2D : public Component {
public:
    CS_COMPONENT(Rigidbody2D)
    Rigidbody2D() { wantsUpdate = false; }

    // Out of the simulation (false) its colliders neither touch anything
    // nor answer point queries; their contacts end at the next fixed step.
    bool simulated = true;
    RigidbodyType2D bodyType = RigidbodyType2D::Kinematic;

    // A static body's colliders only meet moving ones.
    bool IsMoving() const { return simulated && bodyType != RigidbodyType2D::Static; }

    void Reflect(Fields& f) override {
        f.Field("simulated", simulated);
        f.Field("bodyType", bodyType);
    }
};

}  // namespace platform
