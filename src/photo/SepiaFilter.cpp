#include "photo/SepiaFilter.h"

#include "photo/WideVectors.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

// Eight pixels at a time where the CPU has AVX2 and FMA (elsewhere the exact
// path for all: a one-off 4 ms a tap), each channel estimated as
// 0.393 r + 0.769 g + 0.189 b straight on the bytes (no division by 255 and
// back), accumulated onto 512.5 + a margin: the sum then stays in [512, 1024),
// where a float's bits are a fixed-point number with 14 fraction bits, so the
// byte and the rounding fraction are shifts and masks of the bits. The
// estimate and the exact float arithmetic agree within 2e-4 of a step, so
// wherever the fraction is not within kMargin of one half both round to the
// same byte; the few pixels that close (about 1 in 300) take the exact path,
// Filtered itself. FilterTest holds the fast path to the exact one for every
// colour.
namespace {

constexpr float kWeights[3][3] = {{0.393f, 0.769f, 0.189f}, {0.349f, 0.686f, 0.168f}, {0.272f, 0.534f, 0.131f}};

#if defined(__x86_64__) && defined(__GNUC__)
constexpr int kFractionBits = 14;
constexpr int kMargin = 8;  // in 1/16384 of a step: 4.9e-4
// 512 + 0.5 (rounding to nearest becomes truncation) + the margin (so that
// "within the margin of a half" is one unsigned range, [0, 2 kMargin]).
constexpr float kBias = 512.5f + static_cast<float>(kMargin) / (1 << kFractionBits);

// Eight pixels a step; the pixels too close to a half are finished by
// `exact` at once (their input kept aside for it). `exact` must not be
// inlined here: in this function the compiler may fuse its multiplies and
// adds, which would change its bytes.
__attribute__((target("avx2,fma"))) size_t SepiaEight(platform::Color32* pixels, size_t count,
                                                      platform::Color32 (*exact)(platform::Color32)) {
    // Bytes 0, 1 and 2 of each pixel, each spread to a 32-bit lane.
    const __m256i spread[3] = {_mm256_setr_epi8(0, -1, -1, -1, 4, -1, -1, -1, 8, -1, -1, -1, 12, -1, -1, -1, 0, -1, -1,
                                                -1, 4, -1, -1, -1, 8, -1, -1, -1, 12, -1, -1, -1),
                               _mm256_setr_epi8(1, -1, -1, -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1, 1, -1, -1,
                                                -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1),
                               _mm256_setr_epi8(2, -1, -1, -1, 6, -1, -1, -1, 10, -1, -1, -1, 14, -1, -1, -1, 2, -1, -1,
                                                -1, 6, -1, -1, -1, 10, -1, -1, -1, 14, -1, -1, -1)};
    // Each 32-bit lane of a sum's bits shifted right by 14 is 0x11000 + the
    // byte (up to 345 before clamping): its low 16 bits less 0x1000. Red and
    // green share one register of 16-bit words, blue and alpha another, so
    // one saturating pack clamps them all at 255 as the exact path clamps at
    // 1. Each 128-bit half then holds r0 g0 r1 g1 r2 g2 r3 g3 b0 a0 ... b3 a3.
    const __m256i interleave = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3,
                                                10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i exponentWord = _mm256_set1_epi16(0x1000);
    const __m256i opaqueWord = _mm256_set1_epi32(static_cast<int>((0x1000u + 255u) << 16));
    const __m256i fractionMask = _mm256_set1_epi32((1 << kFractionBits) - 1);
    const __m256i unsureBelow = _mm256_set1_epi32(2 * kMargin + 1);
    const __m256 bias = _mm256_set1_ps(kBias);
    __m256 w[3][3];
    for (int ch = 0; ch < 3; ++ch)
        for (int k = 0; k < 3; ++k) w[ch][k] = _mm256_set1_ps(kWeights[ch][k]);
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + i);
        const __m256i x = _mm256_loadu_si256(at);
        __m256 in[3];
        for (int k = 0; k < 3; ++k) in[k] = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(x, spread[k]));
        __m256i sum[3];
        for (int ch = 0; ch < 3; ++ch) {
            __m256 y = _mm256_fmadd_ps(w[ch][0], in[0], bias);
            y = _mm256_fmadd_ps(w[ch][1], in[1], y);
            sum[ch] = _mm256_castps_si256(_mm256_fmadd_ps(w[ch][2], in[2], y));
        }
        const __m256i redGreen = _mm256_blend_epi16(_mm256_srli_epi32(sum[0], kFractionBits),
                                                    _mm256_slli_epi32(sum[1], 16 - kFractionBits), 0xAA);
        const __m256i blueAlpha = _mm256_blend_epi16(_mm256_srli_epi32(sum[2], kFractionBits), opaqueWord, 0xAA);
        const __m256i packed =
            _mm256_packus_epi16(_mm256_sub_epi16(redGreen, exponentWord), _mm256_sub_epi16(blueAlpha, exponentWord));
        _mm256_storeu_si256(at, _mm256_shuffle_epi8(packed, interleave));
        __m256i closest = _mm256_and_si256(sum[0], fractionMask);
        closest = _mm256_min_epu32(closest, _mm256_and_si256(sum[1], fractionMask));
        closest = _mm256_min_epu32(closest, _mm256_and_si256(sum[2], fractionMask));
        const __m256i unsure = _mm256_cmpgt_epi32(unsureBelow, closest);
        if (int lanes = _mm256_movemask_ps(_mm256_castsi256_ps(unsure))) {
            alignas(32) platform::Color32 kept[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(kept), x);
            for (int l = 0; l < 8; ++l)
                if (lanes & (1 << l)) pixels[i + static_cast<size_t>(l)] = exact(kept[l]);
        }
    }
    return i;
}
#endif

}  // namespace

__attribute__((noinline)) platform::Color32 SepiaFilter::Exact(platform::Color32 p) {
    const platform::Color c =
        SepiaFilter().SepiaFilter::Filtered({ByteToFloat(p.r), ByteToFloat(p.g), ByteToFloat(p.b), 1.0f});
    return platform::Color32{FloatToByte(c.r), FloatToByte(c.g), FloatToByte(c.b), 255};
}

void SepiaFilter::Execute32(platform::Color32* pixels, size_t count) const {
    size_t i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool fma = __builtin_cpu_supports("fma");
    if (WideVectors::Use() && fma) i = SepiaEight(pixels, count, &SepiaFilter::Exact);
#endif
    for (; i < count; ++i) pixels[i] = Exact(pixels[i]);
}
