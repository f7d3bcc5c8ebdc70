/*
 * Blends one constant colour over a rectangle of ARGB8888 pixels in place. The inverse alpha and
 * four channel addends are worked out once, then each row goes through SSE2 four pixels at a time,
 * with a scalar loop for the remainder or for builds without SSE2. Both paths truncate alike, so a
 * pixel's result does not depend on its column.
 */
#include "platform/render/fastpaths/SurfaceBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// x / 255 truncated, exact for x <= 255 * 255.
inline unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

void BlendRowScalar(uint8_t* p, int width, unsigned inva, const unsigned add[4]) {
    // Cannot pass 255: the scaled target is at most 255 - a, the addend at most a. With a = 128,
    // red 200 over 50 gives 24 + 100 = 124.
    for (int i = 0; i < width * 4; ++i) p[i] = static_cast<uint8_t>(Div255(inva * p[i]) + add[i & 3]);
}

#if defined(__SSE2__)
// Eight channels (two pixels) widened to 16 bits: d * inva / 255 + add.
inline __m128i BlendHalf(__m128i d, __m128i inva, __m128i add) {
    const __m128i x = _mm_mullo_epi16(d, inva);
    // The largest product, 65025, plus 1 plus 254 is 65280, which still fits 16 bits; the shifts
    // must be logical because products above 32767 set the sign bit.
    const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
    return _mm_add_epi16(q, add);
}

void BlendRow(uint8_t* p, int width, unsigned inva, const unsigned add[4]) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i vinva = _mm_set1_epi16(static_cast<short>(inva));
    // Memory order of an ARGB8888 pixel on a little-endian machine: B, G, R, A.
    const __m128i vadd = _mm_setr_epi16(static_cast<short>(add[0]), static_cast<short>(add[1]),
                                        static_cast<short>(add[2]), static_cast<short>(add[3]),
                                        static_cast<short>(add[0]), static_cast<short>(add[1]),
                                        static_cast<short>(add[2]), static_cast<short>(add[3]));
    int i = 0;
    for (; i + 4 <= width; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(p + i * 4);
        const __m128i v = _mm_loadu_si128(at);
        const __m128i lo = BlendHalf(_mm_unpacklo_epi8(v, zero), vinva, vadd);
        const __m128i hi = BlendHalf(_mm_unpackhi_epi8(v, zero), vinva, vadd);
        _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
    }
    // Zero to three pixels remain here, or the whole row when it is narrower than four.
    BlendRowScalar(p + i * 4, width - i, inva, add);
}
#else
void BlendRow(uint8_t* p, int width, unsigned inva, const unsigned add[4]) { BlendRowScalar(p, width, inva, add); }
#endif

}  // namespace

void BlendFillArgb8888(uint8_t* pixels, int pitch, int width, int height, uint8_t r, uint8_t g, uint8_t b,
                       uint8_t a) {
    if (width <= 0 || height <= 0) return;
    const unsigned inva = 255u - a;
    // SDL premultiplies the colour once, truncating, then adds it to every pixel.
    const unsigned add[4] = {b * a / 255u, g * a / 255u, r * a / 255u, a};
    // The pitch counts bytes, so padding after a row's last pixel stays untouched.
    for (int y = 0; y < height; ++y) BlendRow(pixels + static_cast<long>(y) * pitch, width, inva, add);
}

}  // namespace platform
