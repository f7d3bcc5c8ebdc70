#include "photo/GrayScaleFilter.h"

// The same arithmetic as Filtered, with the channel quantised once (all
// three are the mean) and alpha written opaque.
void GrayScaleFilter::Execute32(platform::Color32* pixels, size_t count) const {
    for (size_t i = 0; i < count; ++i) {
        platform::Color32& p = pixels[i];
        const float m = (ByteToFloat(p.b) + ByteToFloat(p.r) + ByteToFloat(p.g)) / 3.0f;
        const uint8_t v = FloatToByte(m);
        p = platform::Color32{v, v, v, 255};
    }
}
