#include "photo/ColorFilter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

ColorFilter::ColorFilter(float r_, float g_, float b_) : r(r_), g(g_), b(b_) {
    const float offsets[3] = {r, g, b};
    for (size_t ch = 0; ch < 3; ++ch)
        for (int v = 0; v < 256; ++v)
            tables_[ch][static_cast<size_t>(v)] =
                FloatToByte(platform::Mathf::Clamp01(ByteToFloat(static_cast<uint8_t>(v)) + offsets[ch]));
    // A table that is a clamped shift of its byte by a whole step count (any
    // offset whose product with 255 is not near one half from a whole) is
    // the same as a saturating byte addition, which runs sixteen bytes at once.
    shifts_ = true;
    for (size_t ch = 0; ch < 3; ++ch) {
        const int k = tables_[ch][128] - 128;
        shift_[ch] = k;
        for (int v = 0; v < 256; ++v) {
            const int want = v + k < 0 ? 0 : (v + k > 255 ? 255 : v + k);
            if (tables_[ch][static_cast<size_t>(v)] != want) shifts_ = false;
        }
    }
}

void ColorFilter::Execute32(platform::Color32* pixels, size_t count) const {
    size_t i = 0;
#if defined(__SSE2__)
    if (shifts_) {
        // Per byte of a pixel (r, g, b, a): what is added and what is taken away.
        uint8_t add[16] = {}, sub[16] = {};
        for (int p = 0; p < 4; ++p)
            for (int ch = 0; ch < 3; ++ch) {
                add[4 * p + ch] = static_cast<uint8_t>(shift_[ch] > 0 ? shift_[ch] : 0);
                sub[4 * p + ch] = static_cast<uint8_t>(shift_[ch] < 0 ? -shift_[ch] : 0);
            }
        const __m128i plus = _mm_loadu_si128(reinterpret_cast<const __m128i*>(add));
        const __m128i minus = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sub));
        for (; i + 4 <= count; i += 4) {
            auto* at = reinterpret_cast<__m128i*>(pixels + i);
            _mm_storeu_si128(at, _mm_subs_epu8(_mm_adds_epu8(_mm_loadu_si128(at), plus), minus));
        }
    }
#endif
    for (; i < count; ++i) {
        platform::Color32& p = pixels[i];
        p.r = tables_[0][p.r];
        p.g = tables_[1][p.g];
        p.b = tables_[2][p.b];
    }
}
