/*
 * Builds the oriented world box that the overlap and point tests work on.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

WorldShape2D BoxCollider2D::GetWorldShape() const {
    WorldShape2D s;
    s.kind = WorldShape2D::Kind::Box;
    s.center = WorldCenterOf(offset);
    Vector3 scale = transform() ? transform()->lossyScale() : Vector3::one();
    // A mirrored scale still gives positive extents: size 2 at scale -3 gives 3.
    s.halfExtents = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
    s.angleDegrees = transform() ? transform()->eulerAngles().z : 0.0f;
    return s;
}

}  // namespace platform
