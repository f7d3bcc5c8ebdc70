#pragma once
// Rows of pixels between our byte orders (RGBA32, RGB24: bytes R G B [A])
// and SDL's ARGB8888 words, several pixels at a time: uploads convert every
// picture a scene shows in its first frames, captures and screenshots read
// the screen back.
#include <cstdint>

namespace platform {

class PixelRows {
public:
    // RGBA bytes to ARGB words; `first`/`last` become the first and last
    // pixel of the row with alpha above 0 (left as they are without one),
    // `opaque` false if a pixel's alpha is below 255.
    static void RgbaToArgb(const uint8_t* in, uint32_t* out, int n, int& first, int& last, bool& opaque);
    static void ArgbToRgba(const uint32_t* in, uint8_t* out, int n);
    static void ArgbToRgb(const uint32_t* in, uint8_t* out, int n);
};

}  // namespace platform
