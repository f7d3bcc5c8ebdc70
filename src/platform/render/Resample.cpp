#include "platform/render/Resample.h"

#include <algorithm>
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
            t.push_back({std::min(srcLen - 1, static_cast<int>((i + 0.5) * s)), 1.0f});
        } else if (s > 1.0) {
            double a = i * s, b = (i + 1) * s;
            for (int k = static_cast<int>(std::floor(a)); k < b && k < srcLen; ++k) {
                double cover = std::min<double>(b, k + 1) - std::max<double>(a, k);
                if (cover > 1e-9) t.push_back({k, static_cast<float>(cover / s)});
            }
        } else {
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

}  // namespace

Texture2D ResampleTexture(const Texture2D& src, const RectInt& region, int width, int height, FilterMode filter) {
    Texture2D out(width, height, TextureFormat::RGBA32);
    RectInt r = region.Intersect({0, 0, src.width(), src.height()});
    if (r.empty() || width <= 0 || height <= 0) return out;
    auto tx = Taps(r.width, width, filter);
    auto ty = Taps(r.height, height, filter);

    // Source rows of the region as premultiplied floats.
    const int sw = r.width, sh = r.height;
    std::vector<float> row(static_cast<size_t>(sw) * 4);
    std::vector<float> mid(static_cast<size_t>(width) * sh * 4);  // horizontally resampled rows
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < sw; ++x) {
            Color c;
            if (src.format() == TextureFormat::RGBA32) {
                const Color32 p = src.Raw32()[static_cast<size_t>(r.y + y) * src.width() + r.x + x];
                c = {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
            } else {
                c = src.GetPixel(r.x + x, r.y + y);
            }
            float* d = &row[static_cast<size_t>(x) * 4];
            d[0] = c.r * c.a, d[1] = c.g * c.a, d[2] = c.b * c.a, d[3] = c.a;
        }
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
            Color c = a > 1e-6f ? Color{acc[0] / a, acc[1] / a, acc[2] / a, a} : Color{0, 0, 0, 0};
            dst[static_cast<size_t>(j) * width + i] = Color32::From(c);
        }
    }
    out.Apply();
    return out;
}

}  // namespace platform
