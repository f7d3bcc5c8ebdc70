#include "photo/SepiaFilter.h"

// Filtered per pixel, with the opaque alpha written directly.
void SepiaFilter::Execute32(platform::Color32* pixels, size_t count) const {
    for (size_t i = 0; i < count; ++i) {
        platform::Color32& p = pixels[i];
        const platform::Color c = SepiaFilter::Filtered({ByteToFloat(p.r), ByteToFloat(p.g), ByteToFloat(p.b), 1.0f});
        p = platform::Color32{FloatToByte(c.r), FloatToByte(c.g), FloatToByte(c.b), 255};
    }
}
