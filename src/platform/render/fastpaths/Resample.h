#pragma once
// Resampling of a texture region to another size, on the CPU: an exact area
// average when shrinking, bilinear when growing, in premultiplied alpha so
// that transparent edges do not darken. Used to turn stable scaled draws
// into unscaled ones and to fit pictures to the size they are shown at.
#include <memory>
#include <vector>

#include "platform/render/Texture2D.h"

namespace platform {

class HorizontalRows;
struct Tap;

// The same resample made a band of output rows at a time, so that a large
// copy can be spread over several frames: the bytes are those of
// ResampleTexture whatever the bands. The source is passed to every step (it
// is not held between them) and must be the same unchanged picture each
// time; the caller makes sure of that (the backend's copies are keyed by the
// picture and its version).
class BandedResample {
public:
    BandedResample(const RectInt& sourceSize, const RectInt& region, int width, int height, FilterMode filter);
    ~BandedResample();
    BandedResample(const BandedResample&) = delete;
    BandedResample& operator=(const BandedResample&) = delete;

    // Makes up to `rows` more output rows from `src`; true once all are made.
    bool Continue(const Texture2D& src, int rows);
    bool done() const { return next_ >= height_; }
    int rowsMade() const { return next_; }
    // The finished copy (call once done).
    Texture2D Take();

private:
    RectInt region_;
    int width_, height_;
    int next_ = 0;
    std::vector<std::vector<Tap>> rowTaps_;
    std::unique_ptr<HorizontalRows> rows_;
    std::vector<float> acc_;
    Texture2D out_;
};

// `region` is in src pixels (origin bottom left). Point filtering picks the
// nearest source pixel instead.
Texture2D ResampleTexture(const Texture2D& src, const RectInt& region, int width, int height,
                          FilterMode filter = FilterMode::Bilinear);

}  // namespace platform
