#pragma once
// BoxCollider2D: a rectangle of `size` (local units) around `offset`,
// rotated with the object's z rotation.
#include "platform/physics2d/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
public:
    CS_COMPONENT(BoxCollider2D)
    Vector2 size{1, 1};

    void Reflect(Fields& f) override {
        Collider2D::Reflect(f);
        f.Field("size", size);
    }
    WorldShape2D GetWorldShape() const override;
};

}  // namespace platform
