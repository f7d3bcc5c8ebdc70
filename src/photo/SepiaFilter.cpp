#include "photo/SepiaFilter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Filtered per pixel, with the opaque alpha written directly: the exact
// definition, and the answer wherever the fast estimate below is too close
// to call.
platform::Color32 Exact(const SepiaFilter& f, platform::Color32 p, float (*toFloat)(uint8_t), uint8_t (*toByte)(float)) {
    const platform::Color c = f.SepiaFilter::Filtered({toFloat(p.r), toFloat(p.g), toFloat(p.b), 1.0f});
    return platform::Color32{toByte(c.r), toByte(c.g), toByte(c.b), 255};
}

}  // namespace

// Four pixels at a time, each channel estimated as 0.393 r + 0.769 g + 0.189 b
// straight on the bytes (no division by 255 and back). The estimate and the
// exact float arithmetic agree within 2e-4 of a step, so wherever the
// estimate's fraction is not within 1e-3 of one half both round to the same
// byte; the few pixels that close (about 1 in 250) take the exact path.
// FilterTest holds it to the exact path for every colour.
void SepiaFilter::Execute32(platform::Color32* pixels, size_t count) const {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi32(0xFF);
    const __m128 half = _mm_set1_ps(0.5f), close = _mm_set1_ps(1e-3f), top = _mm_set1_ps(255.0f);
    const __m128 sign = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 k[3][3] = {{_mm_set1_ps(0.393f), _mm_set1_ps(0.769f), _mm_set1_ps(0.189f)},
                            {_mm_set1_ps(0.349f), _mm_set1_ps(0.686f), _mm_set1_ps(0.168f)},
                            {_mm_set1_ps(0.272f), _mm_set1_ps(0.534f), _mm_set1_ps(0.131f)}};
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i x = _mm_loadu_si128(at);
        const __m128 r = _mm_cvtepi32_ps(_mm_and_si128(x, low));
        const __m128 g = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(x, 8), low));
        const __m128 b = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(x, 16), low));
        __m128i out = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        __m128 doubtful = _mm_setzero_ps();
        for (int ch = 0; ch < 3; ++ch) {
            __m128 y = _mm_add_ps(_mm_add_ps(_mm_mul_ps(k[ch][0], r), _mm_mul_ps(k[ch][1], g)), _mm_mul_ps(k[ch][2], b));
            y = _mm_min_ps(y, top);
            const __m128i whole = _mm_cvttps_epi32(y);
            const __m128 fraction = _mm_sub_ps(y, _mm_cvtepi32_ps(whole));
            doubtful = _mm_or_ps(doubtful, _mm_cmplt_ps(_mm_and_ps(_mm_sub_ps(fraction, half), sign), close));
            const __m128i up = _mm_srli_epi32(_mm_castps_si128(_mm_cmpge_ps(fraction, half)), 31);
            out = _mm_or_si128(out, _mm_slli_epi32(_mm_add_epi32(whole, up), 8 * ch));
        }
        _mm_storeu_si128(at, out);
        if (int lanes = _mm_movemask_ps(doubtful)) {
            alignas(16) platform::Color32 in[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(in), x);
            for (int l = 0; l < 4; ++l)
                if (lanes & (1 << l)) pixels[i + l] = Exact(*this, in[l], ByteToFloat, FloatToByte);
        }
    }
#endif
    for (; i < count; ++i) pixels[i] = Exact(*this, pixels[i], ByteToFloat, FloatToByte);
}
