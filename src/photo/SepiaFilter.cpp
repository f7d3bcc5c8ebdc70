#include "photo/SepiaFilter.h"

#include <vector>

#include "photo/WideVectors.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

// Eight pixels at a time where the CPU has AVX2 (elsewhere the exact path for
// all: a one-off 4 ms a tap), each channel estimated as 0.393 r + 0.769 g +
// 0.189 b straight on the bytes (no division by 255 and back). The estimate
// and the exact float arithmetic agree within 2e-4 of a step, so wherever
// the estimate's fraction is not within 1e-3 of one half both round to the
// same byte; the few pixels that close (about 1 in 250) take the exact path,
// Filtered itself. FilterTest holds the fast path to the exact one for
// every colour.
namespace {

constexpr float kWeights[3][3] = {{0.393f, 0.769f, 0.189f}, {0.349f, 0.686f, 0.168f}, {0.272f, 0.534f, 0.131f}};

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels a step; returns how many were done and lists in `doubtful`
// the pixels left, input unchanged, for the exact path.
__attribute__((target("avx2"))) size_t SepiaEight(platform::Color32* pixels, size_t count, std::vector<size_t>& doubtful) {
    const __m256i low = _mm256_set1_epi32(0xFF);
    const __m256 half = _mm256_set1_ps(0.5f), close = _mm256_set1_ps(1e-3f), top = _mm256_set1_ps(255.0f);
    const __m256 sign = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        const __m256i x = _mm256_loadu_si256(at);
        const __m256 r = _mm256_cvtepi32_ps(_mm256_and_si256(x, low));
        const __m256 g = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(x, 8), low));
        const __m256 b = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(x, 16), low));
        __m256i out = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        __m256 unsure = _mm256_setzero_ps();
        for (int ch = 0; ch < 3; ++ch) {
            __m256 y = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(kWeights[ch][0]), r),
                                                   _mm256_mul_ps(_mm256_set1_ps(kWeights[ch][1]), g)),
                                     _mm256_mul_ps(_mm256_set1_ps(kWeights[ch][2]), b));
            y = _mm256_min_ps(y, top);
            const __m256i whole = _mm256_cvttps_epi32(y);
            const __m256 fraction = _mm256_sub_ps(y, _mm256_cvtepi32_ps(whole));
            unsure = _mm256_or_ps(unsure, _mm256_cmp_ps(_mm256_and_ps(_mm256_sub_ps(fraction, half), sign), close, _CMP_LT_OQ));
            const __m256i up = _mm256_srli_epi32(_mm256_castps_si256(_mm256_cmp_ps(fraction, half, _CMP_GE_OQ)), 31);
            out = _mm256_or_si256(out, _mm256_slli_epi32(_mm256_add_epi32(whole, up), 8 * ch));
        }
        if (int lanes = _mm256_movemask_ps(unsure)) {
            // Those pixels keep their input for the exact path.
            alignas(32) platform::Color32 in[8], done[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(in), x);
            _mm256_store_si256(reinterpret_cast<__m256i*>(done), out);
            for (int l = 0; l < 8; ++l)
                if (lanes & (1 << l)) done[l] = in[l], doubtful.push_back(i + static_cast<size_t>(l));
            out = _mm256_load_si256(reinterpret_cast<const __m256i*>(done));
        }
        _mm256_storeu_si256(at, out);
    }
    return i;
}
#endif

}  // namespace

void SepiaFilter::Execute32(platform::Color32* pixels, size_t count) const {
    auto exact = [this](platform::Color32 p) {
        const platform::Color c = SepiaFilter::Filtered({ByteToFloat(p.r), ByteToFloat(p.g), ByteToFloat(p.b), 1.0f});
        return platform::Color32{FloatToByte(c.r), FloatToByte(c.g), FloatToByte(c.b), 255};
    };
    size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (WideVectors::Use()) {
        std::vector<size_t> doubtful;
        i = SepiaEight(pixels, count, doubtful);
        for (size_t k : doubtful) pixels[k] = exact(pixels[k]);
    }
#endif
    for (; i < count; ++i) pixels[i] = exact(pixels[i]);
}
