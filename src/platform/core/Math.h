/*
 * Provides header-only arithmetic on plain value structs, which are compared exactly, component by
 * component. Mathf holds the scalar helpers, and its Clamp01 bounds the vector and colour Lerps as
 * well as the conversion to 8-bit colour. Quaternion builds its rotation of a Vector3 on the
 * vector cross product. Degenerate input such as a zero-length vector or quaternion gets a defined
 * result instead of a division by zero in Normalized and Inverse.
 */
#pragma once
// Small value types shared by the whole engine: vectors, quaternions, colours
// and rectangles, with the operations the game code expects of them.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Mathf {
    // NaN fails both comparisons and comes back unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    // t is held to 0..1, so Lerp(2, 6, 1.5) gives 6, where LerpUnclamped gives 8.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Sums that stop at the ends of int instead of wrapping (coins, scores).
    static int SaturatingAdd(int a, long long b) {
        // b is clamped first so that the sum itself cannot overflow.
        const long long step = std::clamp<long long>(b, -(1LL << 40), 1LL << 40);
        // The sum is formed in long long and only then cut to int: 2147483640 plus 100 gives
        // 2147483647.
        return static_cast<int>(std::clamp<long long>(a + step, INT32_MIN, INT32_MAX));
    }
    // Truncation toward zero, stopping at the ends of int (NaN gives 0).
    static int TruncateSaturated(double v) {
        // NaN must be caught first: it fails both range tests below, and casting it to int is
        // undefined.
        if (std::isnan(v)) return 0;
        if (v >= 2147483647.0) return INT32_MAX;
        if (v <= -2147483648.0) return INT32_MIN;
        // Only values inside the int range reach this cast, which drops the fraction: -3.7 gives
        // -3.
        return static_cast<int>(v);
    }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float MoveTowards(float cur, float target, float maxDelta) {
        // Landing exactly on the target when it is within reach prevents overshoot: from 1 towards
        // 5 by 1.5 gives 2.5, then 4, then 5. A negative maxDelta moves away from the target.
        if (std::fabs(target - cur) <= maxDelta) return target;
        return cur + (target > cur ? maxDelta : -maxDelta);
    }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude but never falls below 8e-6, so values near
        // zero can still match. Around 1000 it is about 0.001; the fixed floor applies up to a
        // magnitude of 8.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
    }
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The result must fit in int, as
    // nothing is saturated here.
    static int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
    // Rounds down, not toward zero: -1.2 gives -2, where TruncateSaturated gives -1.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
};

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; the limit must then be squared too.
    float SqrMagnitude() const { return x * x + y * y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Widening is implicit with z = 0, while the way back is explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    explicit operator Vector2() const { return {x, y}; }
    Vector2 xy() const { return {x, y}; }
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    // A vector too short to have a usable direction gives zero instead of huge or NaN components.
    Vector3 Normalized() const { float m = Magnitude(); return m > 1e-12f ? *this / m : Vector3{}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.Magnitude();
        // The m == 0 test keeps the division below valid even when maxDelta is negative. From the
        // origin towards (3, 4, 0) by 2, m is 5 and the result is (1.2, 1.6, 0).
        if (m <= maxDelta || m == 0) return target;
        return cur + d / m * maxDelta;
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    bool operator==(const Quaternion&) const = default;
    // The order matters: a * b applied to a vector rotates by b first, then by a.
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const {
        // v' = q v q^-1, expanded.
        Vector3 u{x, y, z};
        // This short form holds for unit quaternions only. For 90 degrees about z, q is about (0,
        // 0, 0.707, 0.707); with v = (1, 0, 0), t is (0, 1.414, 0) and the result is (0, 1, 0).
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    Quaternion Inverse() const {
        float n = x * x + y * y + z * z + w * w;
        if (n <= 0) return identity();
        // Dividing the conjugate by the squared length makes this a true inverse for quaternions
        // that are not of unit length too.
        return {-x / n, -y / n, -z / n, w / n};
    }
    Quaternion Normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        return n > 0 ? Quaternion{x / n, y / n, z / n, w / n} : identity();
    }
    // Rotation order z, then x, then y (as a make-over artist's tools expect).
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    Vector3 eulerAngles() const;
};

struct Color {
    // Alpha starts at 1, so a default Color is opaque black, not clear().
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    // Alpha is scaled along with the channels, and results may leave 0..1; the Color operators do
    // not clamp.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static Color Lerp(const Color& a, const Color& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// 8-bit colour as stored in RGBA32 textures.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c) {
        // Clamping comes first because a value outside 0..255 would wrap in uint8_t. 0.5 becomes
        // 127.5 and rounds to 128, which ToColor turns into about 0.502.
        auto q = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    bool operator==(const Rect&) const = default;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges are inside and the maximum edges outside, so rectangles side by side never
    // both claim a point: (0, 0, 10, 10) contains (0, 5) but not (10, 5). Zero or negative sizes
    // contain nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        // Strict comparisons mean that rectangles which merely touch along an edge do not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
};

}  // namespace platform
