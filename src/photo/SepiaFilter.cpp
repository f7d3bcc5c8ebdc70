#include "photo/SepiaFilter.h"

void SepiaFilter::Execute32(platform::Color32* pixels, size_t count) const {
    ForEachPixel32(pixels, count, [this](platform::Color c) { return SepiaFilter::Filtered(c); });
}
