#pragma once
// Translucent fills straight into a 32-bit ARGB8888 surface (the headless
// screen), with the very arithmetic of SDL 2.26's software renderer, so the
// pixels are the same byte for byte. SDL blends a fill one pixel at a time
// in plain C (about 34 instructions a pixel: a full-screen dim was 2.5 to
// 3 ms a frame); this runs four pixels per step.
#include <cstdint>

namespace platform {

// Over `width` x `height` pixels from `pixels` (rows `pitch` bytes apart),
// each channel d becomes d * (255 - a) / 255 + c * a / 255, and alpha
// d * (255 - a) / 255 + a, every division truncated (SDL's blended fill).
void BlendFillArgb8888(uint8_t* pixels, int pitch, int width, int height, uint8_t r, uint8_t g, uint8_t b,
                       uint8_t a);

}  // namespace platform
