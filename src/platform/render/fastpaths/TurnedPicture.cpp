/*
 * Draws a turned picture by rasterising it into an upright copy and blitting that copy at
 * whole-pixel offsets. Draw refreshes the bounds of the visible texels, then compares a key
 * (picture id and version, linear part of the map, fraction of its origin) with the key of the
 * copy it holds. A new key makes a nearest-texel copy, the same key on the next call makes a
 * filtered one, and later calls with it only blit. The bounds must be current before CopyBox and
 * Fill run, since both size their work from them.
 */
#include "platform/render/fastpaths/TurnedPicture.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Longest side of a copy in pixels; Draw gives up on a larger box before it allocates anything.
constexpr int kMaxCopy = 4096;

// The part [first, last) of a row of `count` pixels whose sample point,
// q + step * i, lies within [lo, hi) on one axis.
void Clip(float q, float step, float lo, float hi, int count, int& first, int& last) {
    // The sample hardly moves along the row, so the whole row is in or out, and the division below
    // would blow up.
    if (std::fabs(step) < 1e-9f) {
        if (q < lo || q >= hi) first = last = 0;
        return;
    }
    // With q = -3, step = 0.5 and [0, 4), a = 6 and b = 14, so pixels 6 to 14 stay. The ends are
    // rounded outwards, and a pixel too many does no harm because the samplers check bounds
    // themselves. A negative step gives the ends in reverse, hence the swap.
    float a = (lo - q) / step, b = (hi - q) / step;
    if (a > b) std::swap(a, b);
    first = std::max(first, static_cast<int>(std::floor(a)));
    last = std::min(last, std::min(count, static_cast<int>(std::ceil(b)) + 1));
}

Color32 Nearest(const Color32* src, int w, int h, float x, float y) {
    // floor, not a bare cast, which would pull -0.3 to 0 and smear the edge texel outwards.
    const int tx = static_cast<int>(std::floor(x)), ty = static_cast<int>(std::floor(y));
    if (tx < 0 || ty < 0 || tx >= w || ty >= h) return {0, 0, 0, 0};
    return src[static_cast<size_t>(ty) * w + tx];
}

// Weighted in premultiplied alpha, so that transparent texels lend no colour.
Color32 Bilinear(const Color32* src, int w, int h, float x, float y) {
    // Texel centres lie at halves: x = 2.25 gives sx = 1.75, so texel 1 weighs 0.25 and texel 2
    // weighs 0.75.
    const float sx = x - 0.5f, sy = y - 0.5f;
    const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
    const float fx = sx - x0, fy = sy - y0;
    float r = 0, g = 0, b = 0, a = 0;
    auto tap = [&](int tx, int ty, float wt) {
        // A tap outside adds no alpha and the weights are not rescaled, so edges fade: at x = 0 an
        // opaque picture gives alpha 128.
        if (tx < 0 || ty < 0 || tx >= w || ty >= h || wt <= 0) return;
        const Color32 c = src[static_cast<size_t>(ty) * w + tx];
        const float wa = wt * c.a;
        r += wa * c.r, g += wa * c.g, b += wa * c.b, a += wa;
    };
    tap(x0, y0, (1 - fx) * (1 - fy));
    tap(x0 + 1, y0, fx * (1 - fy));
    tap(x0, y0 + 1, (1 - fx) * fy);
    tap(x0 + 1, y0 + 1, fx * fy);
    // Such an alpha would round to 0, and the divisions by `a` below need it above zero.
    if (a < 0.5f) return {0, 0, 0, 0};
    auto q = [](float v) { return static_cast<uint8_t>(std::min(255.0f, v + 0.5f)); };
    return {q(r / a), q(g / a), q(b / a), q(a)};
}

}  // namespace

void TurnedPicture::UpdateContent(const Texture2D& picture) {
    if (contentOf_ == picture.uniqueId() && contentVersion_ == picture.version()) return;
    contentOf_ = picture.uniqueId(), contentVersion_ = picture.version();
    const Color32* p = picture.Raw32();
    const int w = picture.width(), h = picture.height();
    // The box starts inside out; x1 stays -1 when no texel is visible or there are no pixels,
    // which yields the empty rectangle.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; p && y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (p[static_cast<size_t>(y) * w + x].a) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // The maxima are inclusive: columns 3 to 7 make a width of 5.
    content_ = x1 < 0 ? RectInt{} : RectInt{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

RectInt TurnedPicture::CopyBox(const Affine2& m) const {
    // The visible texels and one more round them, for the filter's reach.
    const float cx0 = content_.x - 1.0f, cy0 = content_.y - 1.0f;
    const float cx1 = content_.xMax() + 1.0f, cy1 = content_.yMax() + 1.0f;
    const Vector2 c[4] = {m.Apply({cx0, cy0}), m.Apply({cx0, cy1}), m.Apply({cx1, cy1}), m.Apply({cx1, cy0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& v : c) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    // Rounded outwards to cover partly touched pixels: 2.3 to 7.1 becomes start 2, width 6.
    const int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
    return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

bool TurnedPicture::Draw(RenderContext& ctx, const Texture2D& picture, const Affine2& m) {
    // Fill divides by this determinant, so a map that flattens the picture is refused.
    if (!picture.Raw32() || std::fabs(m.x.x * m.y.y - m.y.x * m.x.y) < 1e-6f) return false;
    UpdateContent(picture);
    if (content_.empty()) return true;
    // Origins 12.75 and 13.75 share the fraction 0.75 and so the key; floor keeps the fraction
    // positive for negative origins too.
    const Vector2 whole{std::floor(m.origin.x), std::floor(m.origin.y)};
    const Key key{picture.uniqueId(), picture.version(), m.x, m.y, m.origin - whole};
    const bool same = copy_ && key == key_;
    if (!same || !smooth_) {
        // A new look moving: nearest texels; the same look a frame later: filtered.
        const RectInt box = CopyBox(m);
        if (box.empty() || box.width > kMaxCopy || box.height > kMaxCopy) return false;
        if (!copy_ || copy_->width() != box.width || copy_->height() != box.height)
            copy_ = std::make_shared<Texture2D>(box.width, box.height, TextureFormat::RGBA32);
        // The same map with its origin measured from the copy's corner, as Fill works in the
        // copy's own pixels.
        const Affine2 toCopy{m.origin - Vector2{static_cast<float>(box.x), static_cast<float>(box.y)}, m.x, m.y};
        Fill(picture, toCopy, same);
        key_ = key, box_ = box, origin_ = m.origin, smooth_ = same;
        ++copiesMade_;
    }
    // Whole pixels moved since the copy was made: from origin 10.25 to 13.25 the shift is 3.
    const Vector2 shift = whole - Vector2{std::floor(origin_.x), std::floor(origin_.y)};
    ctx.DrawTexture(*copy_, {box_.x + shift.x, box_.y + shift.y, static_cast<float>(box_.width),
                             static_cast<float>(box_.height)});
    return true;
}

void TurnedPicture::Fill(const Texture2D& picture, const Affine2& m, bool smooth) {
    const int w = copy_->width(), h = copy_->height(), pw = picture.width(), ph = picture.height();
    Color32* out = copy_->Raw32();
    // The rows below write only their clipped span, so a reused copy would otherwise show old
    // pixels.
    std::fill(out, out + static_cast<size_t>(w) * h, Color32{0, 0, 0, 0});
    const Color32* src = picture.Raw32();
    // Copy pixel centres back to picture coordinates.
    const float det = m.x.x * m.y.y - m.y.x * m.x.y;
    // Columns of the inverse map: the step in the picture for one copy pixel along x and along y.
    // At scale 2, ix is (0.5, 0).
    const Vector2 ix{m.y.y / det, -m.x.y / det}, iy{-m.y.x / det, m.x.x / det};
    const float reach = smooth ? 1.0f : 0.0f;
    const float lx = content_.x - reach, hx = content_.xMax() + reach;
    const float ly = content_.y - reach, hy = content_.yMax() + reach;
    for (int j = 0; j < h; ++j) {
        const Vector2 p{0.5f - m.origin.x, j + 0.5f - m.origin.y};
        const Vector2 q = ix * p.x + iy * p.y;
        int first = 0, last = w;
        Clip(q.x, ix.x, lx, hx, w, first, last);
        Clip(q.y, ix.y, ly, hy, w, first, last);
        Color32* row = out + static_cast<size_t>(j) * w;
        for (int i = std::max(first, 0); i < last; ++i) {
            const float x = q.x + ix.x * i, y = q.y + ix.y * i;
            row[i] = smooth ? Bilinear(src, pw, ph, x, y) : Nearest(src, pw, ph, x, y);
        }
    }
    copy_->Apply();
}

}  // namespace platform
