#pragma once
// CircleCollider2D: a circle of `radius` (local units) around `offset`; the
// larger of the x and y scales scales the radius.
#include "platform/physics2d/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    CS_COMPONENT(CircleCollider2D)
    float radius = 0.5f;

    void Reflect(Fields& f) override {
        Collider2D::Reflect(f);
        f.Field("radius", radius);
    }
    WorldShape2D GetWorldShape() const override;
};

}  // namespace platform
