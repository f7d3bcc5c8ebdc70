#include "platform/paint/BrushPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/paint/AreaLock.h"

namespace platform {
namespace {

// Nearest byte, halves up (the values are never negative once clamped).
inline uint8_t Round8(float v) {
    v = v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v);
    return static_cast<uint8_t>(static_cast<int>(v + 0.5f));
}

// The x interval (normalised brush units) where the row at height Y meets
// the capsule of radius 1 around the segment q0..q1. The capsule is convex,
// so the union of what the two end circles and the band between them give
// is one interval.
struct Interval {
    float lo = std::numeric_limits<float>::infinity();
    float hi = -std::numeric_limits<float>::infinity();
    bool empty() const { return lo > hi; }
    void Add(float a, float b) { lo = std::min(lo, a), hi = std::max(hi, b); }
};

// coef * x + c within [m, M]: the x interval (possibly all or nothing).
inline bool Solve(float coef, float c, float m, float M, float& lo, float& hi) {
    if (std::fabs(coef) < 1e-9f) {
        if (c < m || c > M) return false;
        return true;  // every x: leaves lo, hi as they are
    }
    float a = (m - c) / coef, b = (M - c) / coef;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
    return lo <= hi;
}

Interval RowInterval(Vector2 q0, Vector2 q1, float Y) {
    Interval out;
    for (Vector2 c : {q0, q1}) {
        float dy = Y - c.y;
        if (dy * dy <= 1.0f) {
            float h = std::sqrt(1.0f - dy * dy);
            out.Add(c.x - h, c.x + h);
        }
    }
    Vector2 d = q1 - q0;
    float len = d.Magnitude();
    if (len > 1e-6f) {
        Vector2 u = d / len;
        float dy = Y - q0.y;
        float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
        // Along the segment: 0 <= u . (P - q0) <= len; across it: |n . (P - q0)| <= 1.
        if (Solve(u.x, u.y * dy, 0.0f, len, lo, hi) && Solve(-u.y, u.x * dy, -1.0f, 1.0f, lo, hi))
            out.Add(lo + q0.x, hi + q0.x);
    }
    return out;
}

// Kept inline in the texel loop (see Blend).
inline Color32 BlendTexel(Color32 d, Color32 s, float k, bool additive, bool soft) {
    if (!soft) {
        if (!additive) return s;
        return {static_cast<uint8_t>(std::min(255, d.r + s.r)), static_cast<uint8_t>(std::min(255, d.g + s.g)),
                static_cast<uint8_t>(std::min(255, d.b + s.b)), std::max(d.a, s.a)};
    }
    Color32 o;
    if (additive) {
        o.r = Round8(d.r + s.r * k), o.g = Round8(d.g + s.g * k), o.b = Round8(d.b + s.b * k);
    } else {
        o.r = Round8(d.r + (s.r - d.r) * k), o.g = Round8(d.g + (s.g - d.g) * k), o.b = Round8(d.b + (s.b - d.b) * k);
    }
    o.a = Round8(d.a + (255 - d.a) * k);
    return o;
}

}  // namespace

Color32 BrushPainter::Blend(Color32 d, Color32 s, float k, bool additive, bool soft) {
    return BlendTexel(d, s, k, additive, soft);
}

bool BrushPainter::TexelOpen(const PaintBrush& brush, const PaintContext& ctx, int x, int y, int w, int h) {
    if (brush.confinedToMask) {
        if (!ctx.mask || !ctx.mask->valid()) return false;
        if (ctx.mask->At(x, y, w, h).a != 0) return false;
    }
    if (!brush.canDrawOnBlack && ctx.baseline && ctx.baseline->valid()) {
        const Color32& b = ctx.baseline->At(x, y, w, h);
        int t = ctx.blackThreshold;
        if (b.a != 0 && b.r <= t && b.g <= t && b.b <= t) return false;
    }
    return true;
}

RectInt BrushPainter::Reach(const PaintBrush& brush, Vector2 from, Vector2 to) {
    // Sweep writes only texels whose centre lies within half the brush of
    // the segment; one texel more each way covers its rounding.
    const float a = brush.width * 0.5f + 1.0f, b = brush.height * 0.5f + 1.0f;
    // Kept far inside int range whatever the caller passed (no texture is this big).
    auto whole = [](float v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -1.0e8f, 1.0e8f)); };
    const int x0 = whole(std::floor(std::min(from.x, to.x) - a));
    const int y0 = whole(std::floor(std::min(from.y, to.y) - b));
    const int x1 = whole(std::ceil(std::max(from.x, to.x) + a));
    const int y1 = whole(std::ceil(std::max(from.y, to.y) + b));
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

RectInt BrushPainter::Sweep(Texture2D& target, const PaintBrush& brush, Vector2 from, Vector2 to,
                            const PaintContext& ctx) {
    const int W = target.width(), H = target.height();
    const Color32* read = std::as_const(target).Raw32();
    if (!read || W <= 0 || H <= 0 || brush.width <= 0 || brush.height <= 0) return {};
    if (brush.confinedToMask && (!ctx.mask || !ctx.mask->valid())) return {};  // no region to paint in
    const bool usePattern = brush.pattern && ctx.pattern && ctx.pattern->valid();
    if (brush.pattern && !usePattern) return {};  // a pattern brush whose picture is missing paints nothing

    const float a = brush.width * 0.5f, b = brush.height * 0.5f;
    const Vector2 q0{from.x / a, from.y / b}, q1{to.x / a, to.y / b};
    const Vector2 d = q1 - q0;
    const float dd = Vector2::Dot(d, d);
    const Color32 plain = Color32::From(brush.color);
    const bool soft = brush.useBrushAlpha, additive = brush.additiveColors;
    const bool checkBlack = !brush.canDrawOnBlack && ctx.baseline && ctx.baseline->valid();
    const bool checkLock = ctx.lock && ctx.lock->locked();
    const bool confined = brush.confinedToMask;
    const int black = ctx.blackThreshold;
    // Locals only in the loop: texel stores are byte stores, which may alias
    // anything the compiler cannot see is separate.
    const TexelView* const mask = ctx.mask;
    const TexelView* const pattern = ctx.pattern;
    const TexelView* const baseline = ctx.baseline;
    const AreaLock* const lock = ctx.lock;
    constexpr float kEps = 1e-4f;

    int row0 = static_cast<int>(std::ceil(std::min(from.y, to.y) - b - 0.5f - kEps));
    int row1 = static_cast<int>(std::floor(std::max(from.y, to.y) + b - 0.5f + kEps));
    row0 = std::max(row0, 0);
    row1 = std::min(row1, H - 1);

    const float invA = 1.0f / a, invDD = dd > 0.0f ? 1.0f / dd : 0.0f;
    const float plainK = plain.a / 255.0f;
    Color32* write = nullptr;  // taken at the first write, so an empty step marks nothing
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int j = row0; j <= row1; ++j) {
        const float Y = (j + 0.5f) / b;
        Interval span = RowInterval(q0, q1, Y);
        if (span.empty()) continue;
        // The span is exact: a hard brush needs no distances, only a soft one
        // (for its edge). The tolerance keeps texels on the rim either way.
        const float tol = soft ? kEps : 0.0f;
        int c0 = std::max(0, static_cast<int>(std::ceil(span.lo * a - 0.5f - tol)));
        int c1 = std::min(W - 1, static_cast<int>(std::floor(span.hi * a - 0.5f + tol)));
        if (c1 < c0) continue;
        const size_t rowBase = static_cast<size_t>(j) * W;
        const Color32* maskRow = nullptr;
        const Color32* patternRow = nullptr;
        const Color32* baseRow = nullptr;
        // Same-size pictures are read by row pointer; others per texel.
        if (confined && mask->SameSize(W, H)) maskRow = mask->Row(j);
        if (usePattern && pattern->SameSize(W, H)) patternRow = pattern->Row(j);
        if (checkBlack && baseline->SameSize(W, H)) baseRow = baseline->Row(j);
        const float ry = Y - q0.y;
        int first = -1, last = -1;
        for (int i = c0; i <= c1; ++i) {
            if (confined && (maskRow ? maskRow[i] : mask->At(i, j, W, H)).a != 0) continue;
            if (checkBlack) {
                const Color32 bl = baseRow ? baseRow[i] : baseline->At(i, j, W, H);
                if (bl.a != 0 && bl.r <= black && bl.g <= black && bl.b <= black) continue;
            }
            if (checkLock && !lock->Allows(i, j, W, H)) continue;
            const Color32 src = !usePattern ? plain : (patternRow ? patternRow[i] : pattern->At(i, j, W, H));
            float k = 1.0f;
            if (soft) {
                const float rx = (i + 0.5f) * invA - q0.x;
                const float t = std::clamp((rx * d.x + ry * d.y) * invDD, 0.0f, 1.0f);
                const float ex = rx - d.x * t, ey = ry - d.y * t;
                const float dist2 = ex * ex + ey * ey;
                if (dist2 > 1.0f) continue;
                k = SoftEdge(std::sqrt(dist2)) * (usePattern ? src.a / 255.0f : plainK);
                if (k <= 0.0f) continue;
            }
            if (!write) write = target.Raw32();
            write[rowBase + i] = BlendTexel(read[rowBase + i], src, k, additive, soft);
            if (first < 0) first = i;
            last = i;
        }
        if (first < 0) continue;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, j), y1 = std::max(y1, j);
    }
    if (x1 < x0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace platform
