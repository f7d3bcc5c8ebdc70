#pragma once
// The grey filter: the mean of the three channels, fully opaque.
#include "photo/Filter.h"

class GrayScaleFilter : public Filter {
public:
    platform::Color Filtered(platform::Color c) const override {
        const float m = (c.b + c.r + c.g) / 3.0f;
        return {m, m, m, 1.0f};
    }

protected:
    void Execute32(platform::Color32* pixels, size_t count) const override;
};
