#pragma once
// The tint filter: each channel plus its offset, clamped to 0..1; alpha kept.
#include <array>

#include "photo/Filter.h"

class ColorFilter : public Filter {
public:
    ColorFilter(float r, float g, float b);

    const float r, g, b;

    platform::Color Filtered(platform::Color c) const override {
        return {platform::Mathf::Clamp01(c.r + r), platform::Mathf::Clamp01(c.g + g), platform::Mathf::Clamp01(c.b + b),
                c.a};
    }

protected:
    // Each output channel depends on its own input byte only, so a table per
    // channel built with the exact float arithmetic gives the same bytes.
    void Execute32(platform::Color32* pixels, size_t count) const override;

private:
    std::array<std::array<uint8_t, 256>, 3> tables_{};
    bool shifts_ = false;  // every table is a clamped shift by shift_
    int shift_[3] = {};
};
