#pragma once
// The texture arithmetic behind a make-up choice, done once per tap:
// stamping a picture into a full-size copy of a face texture at a placement
// mask's anchor, and the coloured pictures of eye shadow and lipstick.
// Pixels are in the engine's order (bottom row first, left to right); the
// results are new 8-bit RGBA textures without mip levels, applied for upload.
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Texture2D.h"

class MakeUpPictures {
public:
    // An exact copy of `base` with `stamp` blended over it (stamp alpha; the
    // result is opaque), the stamp's lower-left pixel on the anchor of
    // `placementMask`; its rows continue at the next row of the base, so a
    // stamp wider than the space right of the anchor wraps. A mask without a
    // fully transparent pixel, or a stamp that does not fit from the anchor,
    // is broken scene data: the copy is returned unstamped and the error is
    // logged. Never writes outside the copy.
    static std::shared_ptr<platform::Texture2D> combineTex(const platform::Texture2D& base,
                                                           const platform::Texture2D& stamp,
                                                           const platform::Texture2D& placementMask);

    // Index of the first pixel whose alpha is exactly 0; none if there is none.
    static std::optional<size_t> AnchorOf(const platform::Texture2D& mask);

    // Writes into `out` (resized to the pattern's size) the shape `pattern`
    // with its colour replaced by `c`, its alpha kept.
    static void WriteEyeShadowPicture(const platform::Texture2D& pattern, platform::Color c, platform::Texture2D& out);

    // The lip shading toned by `c`: dark greys give deeper shades of the
    // colour, grey 189 the colour itself, brighter greys move towards white.
    static std::shared_ptr<platform::Texture2D> LipstickPicture(const platform::Texture2D& pattern, platform::Color c);
    // One pixel of it, with the exact arithmetic the picture uses.
    static platform::Color LipstickPixel(platform::Color p, platform::Color c);
    static float LipstickLightness(platform::Color p);

    // Texels of the region (mask alpha exactly 0) where `now` differs from
    // `clean`: how much make-up a region carries.
    static int CountChanged(const platform::Texture2D& now, const platform::Texture2D& clean,
                            const platform::Texture2D& regionMask);
    // The same over the whole picture.
    static int CountChanged(const platform::Texture2D& now, const platform::Texture2D& clean);
};
