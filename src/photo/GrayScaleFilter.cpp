#include "photo/GrayScaleFilter.h"

#include "photo/WideVectors.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

// The byte of the mean depends only on the sum S of the three bytes: the
// float mean times 255 lies within 1e-4 of S / 3, whose fraction is 0, 1/3
// or 2/3, never near the rounding point one half, so Filtered's bytes are
// round(S / 3) = (S + 1) / 3 for every colour (FilterTest checks all 2^24).
// That takes eight or four pixels at a time; (x * 21846) >> 16 == x / 3 for
// x <= 766, and the high halves of the words stay 0.
namespace {

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) size_t GreyEight(platform::Color32* pixels, size_t count) {
    const __m256i low = _mm256_set1_epi32(0xFF), one = _mm256_set1_epi32(1), third = _mm256_set1_epi32(21846);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        const __m256i x = _mm256_loadu_si256(at);
        const __m256i s = _mm256_add_epi32(_mm256_add_epi32(_mm256_and_si256(x, low), _mm256_and_si256(_mm256_srli_epi32(x, 8), low)),
                                           _mm256_add_epi32(_mm256_and_si256(_mm256_srli_epi32(x, 16), low), one));
        const __m256i v = _mm256_mulhi_epu16(s, third);
        _mm256_storeu_si256(at, _mm256_or_si256(_mm256_or_si256(v, _mm256_slli_epi32(v, 8)),
                                                _mm256_or_si256(_mm256_slli_epi32(v, 16), opaque)));
    }
    return i;
}
#endif

}  // namespace

void GrayScaleFilter::Execute32(platform::Color32* pixels, size_t count) const {
    size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (WideVectors::Use()) i = GreyEight(pixels, count);
#endif
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi32(0xFF), one = _mm_set1_epi32(1), third = _mm_set1_epi32(21846);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const __m128i x = _mm_loadu_si128(at);
        const __m128i r = _mm_and_si128(x, low);
        const __m128i g = _mm_and_si128(_mm_srli_epi32(x, 8), low);
        const __m128i b = _mm_and_si128(_mm_srli_epi32(x, 16), low);
        const __m128i s = _mm_add_epi32(_mm_add_epi32(r, g), _mm_add_epi32(b, one));
        const __m128i v = _mm_mulhi_epu16(s, third);
        const __m128i out = _mm_or_si128(_mm_or_si128(v, _mm_slli_epi32(v, 8)), _mm_or_si128(_mm_slli_epi32(v, 16), opaque));
        _mm_storeu_si128(at, out);
    }
#endif
    for (; i < count; ++i) {
        platform::Color32& p = pixels[i];
        const auto v = static_cast<uint8_t>((p.r + p.g + p.b + 1) / 3);
        p = platform::Color32{v, v, v, 255};
    }
}
