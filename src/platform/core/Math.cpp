/*
 * Builds rotations from angles in degrees and reads the angles back, each in the range 0 up to
 * 360.
 */
#include "platform/core/Math.h"

namespace platform {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    Quaternion qx = AngleAxis(ex, {1, 0, 0});
    Quaternion qy = AngleAxis(ey, {0, 1, 0});
    Quaternion qz = AngleAxis(ez, {0, 0, 1});
    return (qy * qx * qz).Normalized();
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): y * x * z order.
    Quaternion q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // With x at 90 degrees up or down, y and z turn about the same line and can't be told apart,
    // so z is set to 0 and y carries the whole turn.
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
    }
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        if (a < 0) a += 360.0f;
        // Keeps rounding noise from showing as a full turn: -0.0001 becomes 359.9999 and then 0.
        if (a >= 359.9995f) a = 0;
        return a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace platform
