#include "photo/GrayScaleFilter.h"

void GrayScaleFilter::Execute32(platform::Color32* pixels, size_t count) const {
    // Inlined instead of the virtual call per pixel; same arithmetic.
    ForEachPixel32(pixels, count, [this](platform::Color c) { return GrayScaleFilter::Filtered(c); });
}
