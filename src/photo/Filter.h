#pragma once
// A picture filter of the photo shoot: rewrites every pixel of a picture in
// place, one pixel at a time, and applies the picture once at the end.
//
// The arithmetic of each filter is single precision and written in the order
// the design gives it (float addition is not associative, so (b + r + g) / 3
// and (r + g + b) / 3 may differ in the last bit). Keep it that way.
#include <cstddef>
#include <memory>

#include "platform/core/Math.h"

namespace platform {
class Texture2D;
}

class Filter {
public:
    virtual ~Filter() = default;

    // The filtered value of one pixel (channels 0..1).
    virtual platform::Color Filtered(platform::Color c) const = 0;

    // Filters `picture` in place, applies it and returns it.
    std::shared_ptr<platform::Texture2D> Execute(std::shared_ptr<platform::Texture2D> picture) const;

protected:
    // The RGBA32 pass over the raw pixels. The default converts each byte to
    // float exactly as Texture2D::GetPixel does, runs Filtered and quantises
    // as SetPixel does, so both paths give the same bytes.
    virtual void Execute32(platform::Color32* pixels, size_t count) const;

    // Byte to float as the texture reads it: b / 255 in single precision.
    static float ByteToFloat(uint8_t b) { return ByteTable()[b]; }
    // Float to byte as the texture writes it: round(clamp01(v) * 255), halves
    // away from zero. The product is a float as there; adding 0.5 in double
    // is exact for it, so truncating rounds exactly, without a libm call.
    static uint8_t FloatToByte(float v) {
        const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        const float scaled = c * 255.0f;
        return static_cast<uint8_t>(static_cast<double>(scaled) + 0.5);
    }

    // Runs `f` (Color -> Color) over every pixel with the exact conversions.
    template <class F>
    static void ForEachPixel32(platform::Color32* pixels, size_t count, F f) {
        for (size_t i = 0; i < count; ++i) {
            platform::Color32& p = pixels[i];
            platform::Color out = f(platform::Color{ByteToFloat(p.r), ByteToFloat(p.g), ByteToFloat(p.b), ByteToFloat(p.a)});
            p = platform::Color32{FloatToByte(out.r), FloatToByte(out.g), FloatToByte(out.b), FloatToByte(out.a)};
        }
    }

private:
    static const float* ByteTable();
};
