/*
 * Works out the tint of all 256 byte values per channel once, so that filtering raw pixels is a
 * table lookup.
 */
#include "photo/ColorFilter.h"

// With an offset of 0.5, byte 0 becomes 128 (127.5 rounded up) and byte 200 clamps to 255.
ColorFilter::ColorFilter(float r_, float g_, float b_) : r(r_), g(g_), b(b_) {
    const float offsets[3] = {r, g, b};
    for (size_t ch = 0; ch < 3; ++ch)
        for (int v = 0; v < 256; ++v)
            tables_[ch][static_cast<size_t>(v)] =
                FloatToByte(platform::Mathf::Clamp01(ByteToFloat(static_cast<uint8_t>(v)) + offsets[ch]));
}

void ColorFilter::Execute32(platform::Color32* pixels, size_t count) const {
    for (size_t i = 0; i < count; ++i) {
        platform::Color32& p = pixels[i];
        p.r = tables_[0][p.r];
        p.g = tables_[1][p.g];
        p.b = tables_[2][p.b];
    }
}
