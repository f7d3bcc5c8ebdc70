#pragma once
// Resampling of a texture region to another size, on the CPU: an exact area
// average when shrinking, bilinear when growing, in premultiplied alpha so
// that transparent edges do not darken. Used to turn stable scaled draws
// into unscaled ones and to fit pictures to the size they are shown at.
#include "platform/render/Texture2D.h"

namespace platform {

// `region` is in src pixels (origin bottom left). Point filtering picks the
// nearest source pixel instead.
Texture2D ResampleTexture(const Texture2D& src, const RectInt& region, int width, int height,
                          FilterMode filter = FilterMode::Bilinear);

}  // namespace platform
