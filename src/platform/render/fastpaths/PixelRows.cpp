#include "platform/render/fastpaths/PixelRows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <tmmintrin.h>
#endif

namespace platform {

void PixelRows::RgbaToArgb(const uint8_t* in, uint32_t* out, int n, int& first, int& last, bool& opaque) {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels a step: R and B trade places, alpha is looked at as a whole word.
    const __m128i keep = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u)), zero = _mm_setzero_si128();
    __m128i full = _mm_set1_epi32(-1);
    for (; i + 4 <= n; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * static_cast<size_t>(i)));
        const __m128i swapped = _mm_or_si128(_mm_and_si128(x, keep),
                                             _mm_or_si128(_mm_and_si128(_mm_srli_epi32(x, 16), low),
                                                          _mm_slli_epi32(_mm_and_si128(x, low), 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), swapped);
        const __m128i a = _mm_and_si128(x, alpha);
        const int seen = ~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, zero))) & 0xF;
        if (seen) {
            if (first < 0) first = i + __builtin_ctz(static_cast<unsigned>(seen));
            last = i + 31 - __builtin_clz(static_cast<unsigned>(seen));
        }
        full = _mm_and_si128(full, _mm_cmpeq_epi32(a, alpha));
    }
    if (_mm_movemask_epi8(full) != 0xFFFF) opaque = false;
#endif
    for (; i < n; ++i) {
        const uint8_t* p = in + 4 * static_cast<size_t>(i);
        out[i] = (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
                 (static_cast<uint32_t>(p[1]) << 8) | p[2];
        if (p[3]) {
            if (first < 0) first = i;
            last = i;
        }
        if (p[3] != 255) opaque = false;
    }
}

// SDL's ARGB8888 words to our byte orders. Whole-word arithmetic that the
// compiler turns into vector code; the RGB rows go four pixels (three
// words) at a time. A capture's read-back was mostly the old byte-by-byte loop.
void PixelRows::ArgbToRgba(const uint32_t* in, uint8_t* out, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t p = in[i];
        const uint32_t q = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);  // little-endian R G B A
        std::memcpy(out + 4 * static_cast<size_t>(i), &q, 4);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Sixteen pixels a step with a byte shuffle (every x86-64 CPU of the last
// fifteen years has it; the build's baseline does not, hence the check).
namespace {

__attribute__((target("ssse3"))) int ArgbToRgbShuffled(const uint32_t* in, uint8_t* out, int n) {
    // Each word's bytes are B G R A in memory; out: R G B, four pixels in the low 12 bytes.
    const __m128i pick = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int i = 0;
    for (; i + 16 <= n; i += 16, out += 48) {
        const __m128i* src = reinterpret_cast<const __m128i*>(in + i);
        const __m128i a = _mm_shuffle_epi8(_mm_loadu_si128(src), pick);
        const __m128i b = _mm_shuffle_epi8(_mm_loadu_si128(src + 1), pick);
        const __m128i c = _mm_shuffle_epi8(_mm_loadu_si128(src + 2), pick);
        const __m128i d = _mm_shuffle_epi8(_mm_loadu_si128(src + 3), pick);
        auto* dst = reinterpret_cast<__m128i*>(out);
        _mm_storeu_si128(dst, _mm_or_si128(a, _mm_slli_si128(b, 12)));
        _mm_storeu_si128(dst + 1, _mm_or_si128(_mm_srli_si128(b, 4), _mm_slli_si128(c, 8)));
        _mm_storeu_si128(dst + 2, _mm_or_si128(_mm_srli_si128(c, 8), _mm_slli_si128(d, 4)));
    }
    return i;
}

}  // namespace
#endif

void PixelRows::ArgbToRgb(const uint32_t* in, uint8_t* out, int n) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    if (shuffles) {
        const int done = ArgbToRgbShuffled(in, out, n);
        in += done, out += 3 * static_cast<size_t>(done), n -= done;
    }
#endif
    auto rgb = [](uint32_t p) { return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16); };  // R G B in the low bytes
    int i = 0;
    for (; i + 4 <= n; i += 4, out += 12) {
        const uint64_t a = rgb(in[i]), b = rgb(in[i + 1]), c = rgb(in[i + 2]), d = rgb(in[i + 3]);
        // Two stores straight from registers (a copy through a small array
        // stalled on store forwarding).
        const uint64_t first = a | (b << 24) | (c << 48);
        const uint32_t second = static_cast<uint32_t>((c >> 16) | (d << 8));
        std::memcpy(out, &first, 8);
        std::memcpy(out + 8, &second, 4);
    }
    for (; i < n; ++i, out += 3) {
        const uint32_t p = in[i];
        out[0] = static_cast<uint8_t>(p >> 16), out[1] = static_cast<uint8_t>(p >> 8), out[2] = static_cast<uint8_t>(p);
    }
}


}  // namespace platform
