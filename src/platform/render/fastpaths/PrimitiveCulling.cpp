#include "platform/render/fastpaths/PrimitiveCulling.h"

#include <algorithm>
#include <cmath>

namespace platform {

// SDL's software renderer (SDL_SW_RenderGeometryRaw, 2.26) walks a triangle
// list keeping one triangle pending: when the next one shares two of its
// vertices and the pair is an axis-aligned, evenly coloured rectangle, the
// pair is drawn as one scaled blit; otherwise the pending triangle is drawn on
// its own and the next one waits. A scaled blit that crosses the target's edge
// is first scaled whole into a temporary surface, even when none of it shows,
// so a big mesh hanging over the screen's edge (the make-up salon's chick is
// 1024 px wide on a 576 px screen) or redrawn inside a small clip (a brush
// stroke) spent most of its time on blits that leave no pixel. The pieces
// below find the primitives exactly as SDL pairs them, so that the ones
// wholly outside the clip can be left out; what remains goes to SDL in runs
// of whole primitives, which SDL pairs again the same way (a run starts where
// its pairing starts afresh), so every pixel drawn is the one SDL would have
// drawn.
bool SdlPairsAsRectangle(const SDL_Vertex* v, const int prev[3], const int k[3]) {
    int shared = 0;
    for (int j = 0; j < 3; ++j)
        if (prev[j] == k[0] || prev[j] == k[1] || prev[j] == k[2]) ++shared;
    if (shared != 2) return false;
    auto x = [&](int i) { return v[i].position.x; };
    auto y = [&](int i) { return v[i].position.y; };
    const int k0 = k[0], k1 = k[1], k2 = k[2];
    int A, B, C, C2;
    if (x(k0) <= x(k1) && y(k0) <= y(k1)) A = (x(k0) <= x(k2) && y(k0) <= y(k2)) ? k0 : k2;
    else A = (x(k1) <= x(k2) && y(k1) <= y(k2)) ? k1 : k2;
    if (x(k0) >= x(k1) && y(k0) >= y(k1)) B = (x(k0) >= x(k2) && y(k0) >= y(k2)) ? k0 : k2;
    else B = (x(k1) >= x(k2) && y(k1) >= y(k2)) ? k1 : k2;
    if (k0 != A && k0 != B) C = k0;
    else if (k1 != A && k1 != B) C = k1;
    else C = k2;
    if (prev[0] != A && prev[0] != B) C2 = prev[0];
    else if (prev[1] != A && prev[1] != B) C2 = prev[1];
    else C2 = prev[2];
    auto rightAngle = [&](int c) { return (x(A) == x(c) && y(B) == y(c)) || (y(A) == y(c) && x(B) == x(c)); };
    if (!rightAngle(C) || !rightAngle(C2)) return false;
    auto colour = [&](int i) {
        const SDL_Color& c = v[i].color;
        return static_cast<uint32_t>(c.r) | c.g << 8 | c.b << 16 | static_cast<uint32_t>(c.a) << 24;
    };
    return colour(A) == colour(B) && colour(A) == colour(C) && colour(A) == colour(C2);
}

// The primitives of a triangle list (first index, index count: 6 for a pair
// SDL blits, 3 for a triangle) that can reach `visible` (SDL coordinates), in
// their order.
void VisiblePrimitives(const SDL_Vertex* v, const int* indices, int ni, const SDL_Rect& visible,
                       std::vector<std::pair<int, int>>& out) {
    out.clear();
    // Two pixels of margin cover SDL's rounding of blit rectangles and its
    // rasterisation rules at a triangle's edges.
    const float x0 = static_cast<float>(visible.x) - 2, x1 = static_cast<float>(visible.x + visible.w) + 2;
    const float y0 = static_cast<float>(visible.y) - 2, y1 = static_cast<float>(visible.y + visible.h) + 2;
    auto keep = [&](int first, int count) {
        float a = 1e30f, b = -1e30f, c = 1e30f, d = -1e30f;
        for (int i = first; i < first + count; ++i) {
            const SDL_FPoint& p = v[indices[i]].position;
            a = std::min(a, p.x), b = std::max(b, p.x), c = std::min(c, p.y), d = std::max(d, p.y);
        }
        if (b < x0 || a > x1 || d < y0 || c > y1) return;
        out.emplace_back(first, count);
    };
    int prev[3] = {-1, -1, -1};
    int pendingAt = 0;
    for (int i = 0; i + 2 < ni; i += 3) {
        const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
        if (prev[0] == -1) {
            std::copy(k, k + 3, prev);
            pendingAt = i;
            continue;
        }
        if (SdlPairsAsRectangle(v, prev, k)) {
            keep(pendingAt, 6);
            prev[0] = -1;
        } else {
            keep(pendingAt, 3);
            std::copy(k, k + 3, prev);
            pendingAt = i;
        }
    }
    if (prev[0] != -1) keep(pendingAt, 3);
}

// A blended triangle leaves the target as it was wherever it samples fully
// transparent texels, and SDL's triangle blitter spends the same time on
// every pixel of the triangle's box. The garment and hair pictures are
// frames with wide transparent borders, so a rotated chick (the photo
// shoot's hop) spent most of its time on pixels that change nothing. This
// finds the part of the target where the triangle can sample the texture's
// visible box: SDL picks each pixel's texel by interpolating the vertices'
// whole texel coordinates, within a few texels of the exact mapping, so
// clipping the triangle to that part (with margins for the rounding) leaves
// every pixel it draws the same.
Trim TrimToContent(const SDL_Vertex* v, const int* k, float texW, float texH, const SDL_FRect& content,
                   const SDL_Rect& visible, SDL_Rect& box) {
    const SDL_FPoint P[3] = {v[k[0]].position, v[k[1]].position, v[k[2]].position};
    const SDL_FPoint S[3] = {{v[k[0]].tex_coord.x * texW, v[k[0]].tex_coord.y * texH},
                             {v[k[1]].tex_coord.x * texW, v[k[1]].tex_coord.y * texH},
                             {v[k[2]].tex_coord.x * texW, v[k[2]].tex_coord.y * texH}};
    const float bx0 = std::min({P[0].x, P[1].x, P[2].x}), bx1 = std::max({P[0].x, P[1].x, P[2].x});
    const float by0 = std::min({P[0].y, P[1].y, P[2].y}), by1 = std::max({P[0].y, P[1].y, P[2].y});
    // Small triangles (a mesh's cells) cost little; leave them in their run.
    if ((bx1 - bx0) * (by1 - by0) < 128 * 128) return Trim::Whole;
    const float ex = S[1].x - S[0].x, ey = S[1].y - S[0].y, fx = S[2].x - S[0].x, fy = S[2].y - S[0].y;
    const float area = ex * fy - ey * fx;
    if (std::fabs(area) < 1.0f) return Trim::Whole;
    // The triangle in texel space, clipped to the texture's visible box (a
    // triangle cut by four lines keeps at most seven corners).
    SDL_FPoint poly[8] = {S[0], S[1], S[2]}, next[8];
    int count = 3;
    auto clip = [&](auto inside, auto cross) {
        int m = 0;
        for (int i = 0; i < count; ++i) {
            const SDL_FPoint a = poly[i], b = poly[(i + 1) % count];
            if (inside(a)) next[m++] = a;
            if (inside(a) != inside(b)) next[m++] = cross(a, b);
        }
        std::copy(next, next + m, poly);
        count = m;
    };
    auto at = [](SDL_FPoint a, SDL_FPoint b, float t) { return SDL_FPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    const float cx0 = content.x, cx1 = content.x + content.w, cy0 = content.y, cy1 = content.y + content.h;
    clip([&](SDL_FPoint p) { return p.x >= cx0; }, [&](SDL_FPoint a, SDL_FPoint b) { return at(a, b, (cx0 - a.x) / (b.x - a.x)); });
    clip([&](SDL_FPoint p) { return p.x <= cx1; }, [&](SDL_FPoint a, SDL_FPoint b) { return at(a, b, (cx1 - a.x) / (b.x - a.x)); });
    clip([&](SDL_FPoint p) { return p.y >= cy0; }, [&](SDL_FPoint a, SDL_FPoint b) { return at(a, b, (cy0 - a.y) / (b.y - a.y)); });
    clip([&](SDL_FPoint p) { return p.y <= cy1; }, [&](SDL_FPoint a, SDL_FPoint b) { return at(a, b, (cy1 - a.y) / (b.y - a.y)); });
    if (count == 0) return Trim::Nothing;
    // Back to the target through the same barycentric weights.
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint q = poly[i];
        const float qx = q.x - S[0].x, qy = q.y - S[0].y;
        const float a = (qx * fy - qy * fx) / area, b = (ex * qy - ey * qx) / area;
        const float x = P[0].x + a * (P[1].x - P[0].x) + b * (P[2].x - P[0].x);
        const float y = P[0].y + a * (P[1].y - P[0].y) + b * (P[2].y - P[0].y);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    SDL_Rect part{static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2, 0, 0};
    part.w = static_cast<int>(std::ceil(x1)) + 2 - part.x;
    part.h = static_cast<int>(std::ceil(y1)) + 2 - part.y;
    if (!SDL_IntersectRect(&part, &visible, &box)) return Trim::Nothing;
    // Not worth a call of its own unless it leaves out a good share of the box.
    SDL_Rect whole{static_cast<int>(std::floor(bx0)), static_cast<int>(std::floor(by0)), 0, 0};
    whole.w = static_cast<int>(std::ceil(bx1)) + 1 - whole.x;
    whole.h = static_cast<int>(std::ceil(by1)) + 1 - whole.y;
    SDL_Rect shown;
    if (!SDL_IntersectRect(&whole, &visible, &shown)) return Trim::Nothing;
    if (static_cast<long>(box.w) * box.h * 4 > static_cast<long>(shown.w) * shown.h * 3) return Trim::Whole;
    return Trim::Part;
}

}  // namespace platform
