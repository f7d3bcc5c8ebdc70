#pragma once
// A 2D affine map (2 x 2 linear part and a translation): how the UI walk
// carries an object's local space to screen pixels. Header only.
#include <cmath>

#include "platform/core/Math.h"

namespace platform {

struct Affine2D {
    // screen = [a c; b d] * p + (tx, ty)
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyLinear(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    bool IsAxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }

    // this * o (o applied first).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False when the map collapses the plane (a zero scale).
    bool Inverse(Affine2D& out) const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return false;
        float id = 1 / det;
        out.a = d * id;
        out.b = -b * id;
        out.c = -c * id;
        out.d = a * id;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Local position, rotation (projected along the view axis) and scale.
    static Affine2D FromTransform(Vector2 position, const Quaternion& rotation, Vector3 scale) {
        Affine2D m;
        if (rotation == Quaternion::identity()) {
            m.a = scale.x;
            m.d = scale.y;
        } else {
            Vector3 ex = rotation * Vector3{scale.x, 0, 0};
            Vector3 ey = rotation * Vector3{0, scale.y, 0};
            m.a = ex.x;
            m.b = ex.y;
            m.c = ey.x;
            m.d = ey.y;
        }
        m.tx = position.x;
        m.ty = position.y;
        return m;
    }
    // The screen rectangle enclosing the image of a local rectangle.
    Rect Bounds(const Rect& r) const {
        Vector2 p0 = Apply({r.xMin(), r.yMin()}), p1 = Apply({r.xMin(), r.yMax()});
        Vector2 p2 = Apply({r.xMax(), r.yMax()}), p3 = Apply({r.xMax(), r.yMin()});
        float x0 = std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x));
        float x1 = std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x));
        float y0 = std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y));
        float y1 = std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y));
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace platform
