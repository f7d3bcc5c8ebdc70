#pragma once
// The sepia filter: the classic brown-tone matrix, channels capped at 1,
// fully opaque.
#include "photo/Filter.h"

class SepiaFilter : public Filter {
public:
    platform::Color Filtered(platform::Color c) const override {
        float r = 0.393f * c.r + 0.769f * c.g + 0.189f * c.b;
        float g = 0.349f * c.r + 0.686f * c.g + 0.168f * c.b;
        float b = 0.272f * c.r + 0.534f * c.g + 0.131f * c.b;
        if (r > 1.0f) r = 1.0f;
        if (g > 1.0f) g = 1.0f;
        if (b > 1.0f) b = 1.0f;
        return {r, g, b, 1.0f};
    }

protected:
    void Execute32(platform::Color32* pixels, size_t count) const override;

private:
    // One pixel by the definition, with the texture's conversions.
    static platform::Color32 Exact(platform::Color32 p);
};
