/*
 * Scales a region of a texture in two passes, first along the rows and then down the columns. Taps
 * works out once per axis which source pixels feed each destination pixel and how strongly, and
 * both passes then only sum weighted floats. Colours are premultiplied by alpha on the way in and
 * divided by it again on the way out, so that transparent pixels do not bleed their hidden colour
 * into their neighbours.
 */
#include "platform/render/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {
namespace {

struct Tap {
    int index;
    float weight;
};

// For each destination index, the source indices (relative to the region)
// and their weights, which sum to 1.
std::vector<std::vector<Tap>> Taps(int srcLen, int dstLen, FilterMode filter) {
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(dstLen));
    const double s = static_cast<double>(srcLen) / dstLen;
    for (int i = 0; i < dstLen; ++i) {
        auto& t = taps[static_cast<size_t>(i)];
        if (filter == FilterMode::Point) {
            // The source pixel under the destination pixel's centre: 4 to 2 gives s = 2 and picks
            // 1 and 3. The min guards the last index against rounding.
            t.push_back({std::min(srcLen - 1, static_cast<int>((i + 0.5) * s)), 1.0f});
        } else if (s > 1.0) {
            // Shrinking averages all the source pixels that the destination pixel covers. For 5 to
            // 2, s = 2.5: pixel 0 spans 0 to 2.5 and takes sources 0, 1 and 2 with weights 0.4,
            // 0.4 and 0.2.
            double a = i * s, b = (i + 1) * s;
            for (int k = static_cast<int>(std::floor(a)); k < b && k < srcLen; ++k) {
                double cover = std::min<double>(b, k + 1) - std::max<double>(a, k);
                if (cover > 1e-9) t.push_back({k, static_cast<float>(cover / s)});
            }
        } else {
            // Enlarging blends the two nearest pixel centres. For 2 to 4, s = 0.5: pixel 1 has c =
            // 0.25 and takes 0.75 of source 0 and 0.25 of source 1. Pixel 0 has c = -0.25, where
            // both indices clamp to 0 and become one full tap.
            double c = (i + 0.5) * s - 0.5;
            int k0 = static_cast<int>(std::floor(c));
            float f = static_cast<float>(c - k0);
            int a = std::clamp(k0, 0, srcLen - 1), b = std::clamp(k0 + 1, 0, srcLen - 1);
            if (a == b) {
                t.push_back({a, 1.0f});
            } else {
                t.push_back({a, 1.0f - f});
                t.push_back({b, f});
            }
        }
    }
    return taps;
}

// One source row as premultiplied floats, with the format chosen once per
// row so that the loops over the pixels stay plain.
void PremultipliedRow(const Texture2D& src, int x0, int y, int count, const float* unit, float* out) {
    const size_t at = static_cast<size_t>(y) * src.width() + x0;
    if (src.format() == TextureFormat::RGBA32) {
        const Color32* p = src.Raw32() + at;
        for (int x = 0; x < count; ++x, out += 4) {
            const float a = unit[p[x].a];
            out[0] = unit[p[x].r] * a, out[1] = unit[p[x].g] * a, out[2] = unit[p[x].b] * a, out[3] = a;
        }
    } else if (src.format() == TextureFormat::RGB24) {
        // Captured photos: the bytes read directly, converted as GetPixel converts them.
        const uint8_t* p = src.bytes() + at * 3;
        for (int x = 0; x < count; ++x, out += 4, p += 3)
            out[0] = unit[p[0]], out[1] = unit[p[1]], out[2] = unit[p[2]], out[3] = 1.0f;
    } else {
        for (int x = 0; x < count; ++x, out += 4) {
            const Color c = src.GetPixel(x0 + x, y);
            out[0] = c.r * c.a, out[1] = c.g * c.a, out[2] = c.b * c.a, out[3] = c.a;
        }
    }
}

}  // namespace

// The region is clipped to the texture first, and what remains is stretched over the whole width
// and height.
Texture2D ResampleTexture(const Texture2D& src, const RectInt& region, int width, int height, FilterMode filter) {
    Texture2D out(width, height, TextureFormat::RGBA32);
    RectInt r = region.Intersect({0, 0, src.width(), src.height()});
    // Must come before Taps, which divides by the destination length and sizes its list with it.
    if (r.empty() || width <= 0 || height <= 0) return out;
    auto tx = Taps(r.width, width, filter);
    auto ty = Taps(r.height, height, filter);

    // Source rows of the region as premultiplied floats; a byte's value
    // comes from a table (the same floats as dividing it by 255).
    static const auto unit = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    const int sw = r.width, sh = r.height;
    std::vector<float> row(static_cast<size_t>(sw) * 4);
    std::vector<float> mid(static_cast<size_t>(width) * sh * 4);  // horizontally resampled rows
    for (int y = 0; y < sh; ++y) {
        PremultipliedRow(src, r.x, r.y + y, sw, unit.data(), row.data());
        float* m = &mid[static_cast<size_t>(y) * width * 4];
        for (int i = 0; i < width; ++i) {
            float acc[4] = {0, 0, 0, 0};
            for (const Tap& t : tx[static_cast<size_t>(i)]) {
                const float* s = &row[static_cast<size_t>(t.index) * 4];
                for (int k = 0; k < 4; ++k) acc[k] += s[k] * t.weight;
            }
            for (int k = 0; k < 4; ++k) m[i * 4 + k] = acc[k];
        }
    }
    Color32* dst = out.Raw32();
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            float acc[4] = {0, 0, 0, 0};
            for (const Tap& t : ty[static_cast<size_t>(j)]) {
                const float* s = &mid[(static_cast<size_t>(t.index) * width + i) * 4];
                for (int k = 0; k < 4; ++k) acc[k] += s[k] * t.weight;
            }
            float a = acc[3];
            // Half opaque red and half clear sums to (0.5, 0, 0, 0.5) and divides back to full red
            // at alpha 0.5. Near-zero alpha becomes clear black instead of a division by zero.
            Color c = a > 1e-6f ? Color{acc[0] / a, acc[1] / a, acc[2] / a, a} : Color{0, 0, 0, 0};
            dst[static_cast<size_t>(j) * width + i] = Color32::From(c);
        }
    }
    out.Apply();
    return out;
}

}  // namespace platform
