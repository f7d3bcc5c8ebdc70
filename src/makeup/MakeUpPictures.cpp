#include "makeup/MakeUpPictures.h"

#include <array>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Debug.h"
#include "platform/core/SceneError.h"

using namespace platform;

namespace {

// Byte to the float a texture read gives (b / 255).
const std::array<float, 256>& ByteFloats() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return t;
    }();
    return table;
}

// round(clamp01(v) * 255) exactly as the engine quantises, without a library
// call per channel: for 0 <= x <= 255 the fraction x - floor(x) is exact.
uint8_t Quantise(float v) {
    // Clamping keeps x within 0 to 255, so the cast cannot overflow and i + 1 never reaches 256:
    // at x = 255 the fraction is 0. Halves round up, so 0.5 gives 127.5 and then 128.
    const float x = Mathf::Clamp01(v) * 255.0f;
    const int i = static_cast<int>(x);
    return static_cast<uint8_t>(x - static_cast<float>(i) >= 0.5f ? i + 1 : i);
}

Color32 Quantise(const Color& c) { return {Quantise(c.r), Quantise(c.g), Quantise(c.b), Quantise(c.a)}; }

// An RGBA32 copy of any texture (the fast path copies the bytes).
std::shared_ptr<Texture2D> Rgba32Copy(const Texture2D& source) {
    if (source.format() == TextureFormat::RGBA32) {
        auto out = std::make_shared<Texture2D>(source);  // one pass over the bytes
        out->vectorSource = nullptr;
        return out;
    }
    auto out = std::make_shared<Texture2D>(source.width(), source.height(), TextureFormat::RGBA32, false);
    out->SetPixels32(source.GetPixels32());
    out->name = source.name;
    return out;
}

std::vector<Color32> Pixels32(const Texture2D& t) {
    if (t.format() == TextureFormat::RGBA32) {
        const Color32* p = t.Raw32();
        return {p, p + static_cast<size_t>(t.width()) * t.height()};
    }
    return t.GetPixels32();
}

void BlendOver(Color32& d, Color32 s) {
    // The float blend's two ends, exactly: with alpha 0 it gives back d's
    // bytes (v / 255 * 255 rounds to v), with alpha 1 the stamp's. Most of a
    // stamp is one or the other; only its soft edges need the arithmetic.
    if (s.a == 0) {
        d.a = 255;
        return;
    }
    if (s.a == 255) {
        d = {s.r, s.g, s.b, 255};
        return;
    }
    const auto& f = ByteFloats();
    const float a = f[s.a];
    const float keep = 1.0f - a;
    d.r = Quantise(f[s.r] * a + f[d.r] * keep);
    d.g = Quantise(f[s.g] * a + f[d.g] * keep);
    d.b = Quantise(f[s.b] * a + f[d.b] * keep);
    d.a = 255;
}

// A row of the stamp over the base; four pixels at once where all four are
// clear or all four opaque (the inside and the outside of a stamp).
void BlendRow(Color32* d, const Color32* s, size_t n) {
    size_t x = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= n; x += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i a = _mm_and_si128(src, alpha);
        auto* at = reinterpret_cast<__m128i*>(d + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {
            _mm_storeu_si128(at, src);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xFFFF) {
            _mm_storeu_si128(at, _mm_or_si128(_mm_loadu_si128(at), alpha));
        } else {
            for (size_t k = x; k < x + 4; ++k) BlendOver(d[k], s[k]);
        }
    }
#endif
    for (; x < n; ++x) BlendOver(d[x], s[x]);
}

// The index of the first pixel whose alpha is 0 (count if none), sixteen bytes a step.
size_t FirstClear(const Color32* p, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Alpha is every fourth byte.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(x, zero)) & 0x8888) break;
    }
#endif
    for (; i < count; ++i)
        if (p[i].a == 0) return i;
    return count;
}

void LogBrokenStamp(const std::string& why) {
    Debug::LogError(SceneError("The make-up stamp cannot be placed: " + why).what());
}

}  // namespace

std::optional<size_t> MakeUpPictures::AnchorOf(const Texture2D& mask) {
    const size_t count = static_cast<size_t>(mask.width()) * mask.height();
    if (mask.format() == TextureFormat::RGB24) return std::nullopt;  // no alpha: nothing transparent
    if (mask.format() == TextureFormat::RGBA32) {
        const size_t i = FirstClear(mask.Raw32(), count);
        if (i < count) return i;
        return std::nullopt;
    }
    const std::vector<Color> pixels = mask.GetPixels();
    for (size_t i = 0; i < count; ++i)
        if (pixels[i].a == 0) return i;
    return std::nullopt;
}

std::shared_ptr<Texture2D> MakeUpPictures::combineTex(const Texture2D& base, const Texture2D& stamp,
                                                       const Texture2D& placementMask) {
    std::shared_ptr<Texture2D> result = Rgba32Copy(base);
    const size_t w = static_cast<size_t>(base.width());
    const size_t total = w * static_cast<size_t>(base.height());
    const size_t sw = static_cast<size_t>(stamp.width()), sh = static_cast<size_t>(stamp.height());
    std::optional<size_t> anchor = AnchorOf(placementMask);
    if (!anchor) {
        LogBrokenStamp("the placement mask '" + placementMask.name + "' has no fully transparent pixel");
    } else if (sw > 0 && sh > 0 && *anchor + (sw - 1) + (sh - 1) * w >= total) {
        LogBrokenStamp("'" + stamp.name + "' does not fit into '" + base.name + "' from pixel " +
                       std::to_string(*anchor));
    } else if (sw > 0 && sh > 0) {
        std::vector<Color32> converted;
        if (stamp.format() != TextureFormat::RGBA32) converted = stamp.GetPixels32();
        const Color32* s = converted.empty() ? stamp.Raw32() : converted.data();
        Color32* d = result->Raw32();
        for (size_t y = 0; y < sh; ++y) BlendRow(d + *anchor + y * w, s + y * sw, sw);
    }
    result->Apply();
    return result;
}

void MakeUpPictures::WriteEyeShadowPicture(const Texture2D& pattern, Color c, Texture2D& out) {
    // The format is tested along with the size because the loop writes through Raw32 as four-byte
    // pixels. A texture that already matches is reused without being reinitialised.
    if (out.width() != pattern.width() || out.height() != pattern.height() || out.format() != TextureFormat::RGBA32)
        out.Reinitialize(pattern.width(), pattern.height(), TextureFormat::RGBA32);
    const std::vector<Color32> p = Pixels32(pattern);
    const Color32 tone = Quantise(c);
    Color32* d = out.Raw32();
    for (size_t i = 0; i < p.size(); ++i) d[i] = {tone.r, tone.g, tone.b, p[i].a};
    out.Apply();
}

float MakeUpPictures::LipstickLightness(Color p) {
    // The weights are summed as the game always has: red and green in single
    // precision, blue added in double, rounded back, then brightened.
    const float redGreen = 0.2126f * p.r + 0.7152f * p.g;
    const float sum = static_cast<float>(static_cast<double>(redGreen) + 0.0722 * static_cast<double>(p.b));
    // The weights add up to 1, so a grey keeps its own value before brightening and the result
    // runs from 0 to about 1.35.
    return sum * 1.35f;
}

Color MakeUpPictures::LipstickPixel(Color p, Color c) {
    const float l = LipstickLightness(p);
    // Grey 100 has lightness 0.53 and gives about 53% of the colour; white has 1.35 and moves 35%
    // of the way to white. The blend also changes alpha, hence the pattern's alpha is restored
    // afterwards and the alpha of `c` has no effect.
    Color out = l < 1 ? Color::Lerp(Color::clear(), c, l) : Color::Lerp(c, Color::white(), l - 1);
    out.a = p.a;
    return out;
}

std::shared_ptr<Texture2D> MakeUpPictures::LipstickPicture(const Texture2D& pattern, Color c) {
    auto out = std::make_shared<Texture2D>(pattern.width(), pattern.height(), TextureFormat::RGBA32, false);
    const std::vector<Color32> p = Pixels32(pattern);
    Color32* d = out->Raw32();
    // The shading is grey: a pixel's colour depends on its grey level alone
    // (its alpha is copied through), so each level is worked out once.
    std::array<Color32, 256> grey{};
    std::array<bool, 256> known{};
    for (size_t i = 0; i < p.size(); ++i) {
        const Color32 q = p[i];
        if (q.r != q.g || q.g != q.b) {
            d[i] = Quantise(LipstickPixel(q.ToColor(), c));
            continue;
        }
        if (!known[q.r]) {
            grey[q.r] = Quantise(LipstickPixel(Color32{q.r, q.r, q.r, 255}.ToColor(), c));
            known[q.r] = true;
        }
        d[i] = {grey[q.r].r, grey[q.r].g, grey[q.r].b, q.a};
    }
    out->Apply();
    return out;
}

namespace {

// Texels where `now` differs from `clean`, inside the region of `regionMask`
// (alpha exactly 0) when there is one; 0 when the sizes do not match.
int ChangedTexels(const Texture2D& now, const Texture2D& clean, const Texture2D* regionMask) {
    const bool sameSize = now.width() == clean.width() && now.height() == clean.height();
    if (!sameSize || (regionMask && (now.width() != regionMask->width() || now.height() != regionMask->height())))
        return 0;
    // Read in place: three face-sized copies would be 12 MB at the busiest
    // moment of a visit.
    std::vector<Color32> copies[3];
    auto view = [&copies](const Texture2D& t, int k) -> const Color32* {
        if (t.format() == TextureFormat::RGBA32) return t.Raw32();
        copies[k] = t.GetPixels32();
        return copies[k].data();
    };
    const Color32* a = view(now, 0);
    const Color32* b = view(clean, 1);
    const Color32* m = regionMask ? view(*regionMask, 2) : nullptr;
    const size_t count = static_cast<size_t>(now.width()) * now.height();
    int changed = 0;
    for (size_t i = 0; i < count; ++i)
        if ((!m || m[i].a == 0) && !(a[i] == b[i])) ++changed;
    return changed;
}

}  // namespace

int MakeUpPictures::CountChanged(const Texture2D& now, const Texture2D& clean, const Texture2D& regionMask) {
    return ChangedTexels(now, clean, &regionMask);
}

int MakeUpPictures::CountChanged(const Texture2D& now, const Texture2D& clean) {
    return ChangedTexels(now, clean, nullptr);
}
