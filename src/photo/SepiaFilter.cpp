#include "photo/SepiaFilter.h"

#include "photo/WideVectors.h"

#if defined(__x86_64__) && defined(__GNUC__)
// GCC 12's AVX-512 intrinsics seed their unused pass-through operand with an
// "undefined" value it then reports as maybe uninitialised.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif

// Sixteen pixels at a time where the CPU has AVX-512 (F, BW, VBMI), eight
// where it has AVX2 and FMA, elsewhere the exact path for all (a one-off 4 ms
// a tap). Each channel is estimated as 0.393 r + 0.769 g + 0.189 b straight
// on the bytes (no division by 255 and back), accumulated by fused
// multiply-adds onto 512.5 + a margin: the sum then stays in [512, 1024),
// where a float's bits are a fixed-point number with 14 fraction bits, so the
// byte and the rounding fraction are shifts and masks of the bits.
//
// Why the estimate's byte is Filtered's wherever its fraction lies outside
// the unsure window (in steps u = 2^-14 of a byte). Let S be the real sum of
// the float weights times the bytes.
// - Filtered divides each byte by 255, takes three products and two sums,
//   and the texture multiplies by 255: the red and green terms pass five
//   roundings, blue four, each a factor (1 + d) with |d| <= 2^-24. So that
//   value Y lies within 5.01 * 2^-24 * S of S, less than 1.26 u while
//   S < 256. Its byte is floor(Y + 1/2) capped at 255 (the clamp at 1 only
//   ever turns a Y of 255 or more into 255).
// - The estimate is E = 512 + S + 1/2 + kMargin u + e: its three fused steps
//   round once each on the grid u of [512, 1024), so |e| <= 1.5 u (the
//   scaled weights below give the same exact products).
// - Write E = 512 + k + F u with F the fraction field. Where F >= kWindow =
//   2 kMargin, S + 1/2 + e lies in [k + kMargin u, k + 1 - (kMargin + 1) u],
//   and Y + 1/2 differs from that by less than 1.26 u + 1.5 u < kMargin u,
//   so floor(Y + 1/2) = k. From S >= 256 on, Y > 255.5 and both give 255
//   (the estimate by saturating or by its clamp); a sum clamped at kTop
//   means S > 255 - 1.5 u, where both give 255 too.
// Only F < kWindow needs the exact path. The 3-digit weights put many sums
// within 1e-5 of a half (the exact roundings decide those), so about 1
// colour in 350 is unsure whatever the margin; the next sums lie 0.001
// (16 u) away, outside a window of 8 u. FilterTest holds every path to
// Filtered for all 2^24 colours.
namespace {

constexpr float kWeights[3][3] = {{0.393f, 0.769f, 0.189f}, {0.349f, 0.686f, 0.168f}, {0.272f, 0.534f, 0.131f}};

#if defined(__x86_64__) && defined(__GNUC__)
constexpr int kFractionBits = 14;
constexpr float kStep = 1.0f / (1 << kFractionBits);
constexpr int kMargin = 4;
// Fractions [0, kWindow) are unsure; a power of two, so that "sure" is one
// bit test of the fraction field.
constexpr int kWindow = 2 * kMargin;
constexpr int kSureBits = ((1 << kFractionBits) - 1) & ~(kWindow - 1);
// 512 + 0.5 (rounding to nearest becomes truncation) + the margin (so that
// "within the margin of a half" is one unsigned range, [0, kWindow)).
constexpr float kBias = 512.5f + kMargin * kStep;
// The largest sum kept: byte 255 with the fraction of a half plus the
// margin, sure. Red and green reach 345 and 307 and are clamped here as the
// exact path clamps at 1; blue tops out at 238.9.
constexpr float kTop = 512.0f + 255.5f + kMargin * kStep;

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
    const __m256i unsureBelow = _mm256_set1_epi32(kWindow);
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

#define SEPIA_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi,fma")))

// Sixteen opaque pixels from three registers of 32-bit lanes holding red,
// green and blue at bit `offset`. vpmultishiftqb gives each byte of a 64-bit
// lane the 8 bits at its control's offset; the masks let through byte 0, 1
// or 2 of each pixel.
SEPIA_AVX512 __m512i Interleave(const __m512i (&channel)[3], int offset) {
    const unsigned long long lane = 0x01010101ULL * static_cast<unsigned>(offset) |
                                    0x01010101ULL * static_cast<unsigned>(32 + offset) << 32;
    const __m512i control = _mm512_set1_epi64(static_cast<long long>(lane));
    constexpr __mmask64 kRed = 0x1111111111111111ULL;
    __m512i out = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    for (int ch = 0; ch < 3; ++ch) out = _mm512_mask_multishift_epi64_epi8(out, kRed << ch, control, channel[ch]);
    return out;
}

// Filtered's bytes for sixteen pixels, each step the scalar one: the byte
// over 255 by division (as the byte table holds it), products and sums in
// Filtered's order, the clamp at 1 (the sums are never below 0), times 255
// and the texture's round-half-up (a sum rounded down then truncated is
// floor(v + 1/2) exactly). The _round_ forms are builtins the compiler never
// fuses into multiply-adds, which would change the bytes.
SEPIA_AVX512 __m512i ExactSixteen(__m512i x) {
    constexpr int kNearest = _MM_FROUND_CUR_DIRECTION;
    const __m512 k255 = _mm512_set1_ps(255.0f);
    __m512 in[3];
    for (int k = 0; k < 3; ++k)
        in[k] = _mm512_div_ps(
            _mm512_cvtepi32_ps(_mm512_and_si512(_mm512_srli_epi32(x, 8 * k), _mm512_set1_epi32(0xFF))), k255);
    __m512i byte[3];
    for (int ch = 0; ch < 3; ++ch) {
        __m512 v[3];
        for (int k = 0; k < 3; ++k) v[k] = _mm512_mul_round_ps(_mm512_set1_ps(kWeights[ch][k]), in[k], kNearest);
        const __m512 sum = _mm512_add_round_ps(_mm512_add_round_ps(v[0], v[1], kNearest), v[2], kNearest);
        const __m512 scaled = _mm512_mul_round_ps(_mm512_min_ps(sum, _mm512_set1_ps(1.0f)), k255, kNearest);
        byte[ch] = _mm512_cvttps_epi32(
            _mm512_add_round_ps(scaled, _mm512_set1_ps(0.5f), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
    }
    return Interleave(byte, 0);
}

// Sixteen pixels a step. The bytes are masked in place (g as 256 g, b as
// 65536 b) and the weights scaled to match, which leaves the products, and
// so the sums, exactly those of the plain bytes. A step with any unsure
// pixel (about 1 in 22 of a noisy photo) is redone whole by ExactSixteen,
// inline, so the loop calls nothing and keeps its constants in registers.
SEPIA_AVX512 size_t SepiaSixteen(platform::Color32* pixels, size_t count) {
    const __m512i byteMask[3] = {_mm512_set1_epi32(0xFF), _mm512_set1_epi32(0xFF00), _mm512_set1_epi32(0xFF0000)};
    constexpr float kScale[3] = {1.0f, 1.0f / 256, 1.0f / 65536};
    __m512 w[3][3];
    for (int ch = 0; ch < 3; ++ch)
        for (int k = 0; k < 3; ++k) w[ch][k] = _mm512_set1_ps(kWeights[ch][k] * kScale[k]);
    const __m512 bias = _mm512_set1_ps(kBias), top = _mm512_set1_ps(kTop);
    const __m512i sureBits = _mm512_set1_epi32(kSureBits);
    size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m512i x = _mm512_loadu_si512(pixels + i);
        __m512 in[3];
        for (int k = 0; k < 3; ++k) in[k] = _mm512_cvtepi32_ps(_mm512_and_si512(x, byteMask[k]));
        __m512i sum[3];
        __mmask16 sure = 0xFFFF;
        for (int ch = 0; ch < 3; ++ch) {
            __m512 y = _mm512_fmadd_ps(w[ch][0], in[0], bias);
            y = _mm512_fmadd_ps(w[ch][1], in[1], y);
            y = _mm512_fmadd_ps(w[ch][2], in[2], y);
            if (ch < 2) y = _mm512_min_ps(y, top);
            sum[ch] = _mm512_castps_si512(y);
            sure = _mm512_mask_test_epi32_mask(sure, sum[ch], sureBits);
        }
        const __m512i out = __builtin_expect(sure == 0xFFFF, 1) ? Interleave(sum, kFractionBits) : ExactSixteen(x);
        _mm512_storeu_si512(pixels + i, out);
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
    if (fma && WideVectors::Use512())
        i = SepiaSixteen(pixels, count);
    else if (fma && WideVectors::Use())
        i = SepiaEight(pixels, count, &SepiaFilter::Exact);
#endif
    for (; i < count; ++i) pixels[i] = Exact(pixels[i]);
}
