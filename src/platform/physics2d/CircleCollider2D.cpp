/*
 * Builds the world circle that the overlap and point tests work on.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

WorldShape2D CircleCollider2D::GetWorldShape() const {
    WorldShape2D s;
    s.kind = WorldShape2D::Kind::Circle;
    s.center = WorldCenterOf(offset);
    Vector3 scale = transform() ? transform()->lossyScale() : Vector3::one();
    // Radius 0.5 at scale (-4, 2) gives 2, so the circle stays round under uneven scale.
    s.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

}  // namespace platform
