#pragma once
// TurnedPicture: a picture drawn turned (and scaled) as an upright copy made
// on the CPU and blitted. SDL's software renderer draws a turned quad through
// its triangle blitter, which costs several milliseconds for a picture the
// size of the photo shoot's chick; walking the turned rows of the picture and
// blitting the result costs a fraction of that.
//
// While the picture moves, every pixel takes its nearest texel, as SDL's
// triangles do; once the picture holds still for a frame, the copy is made
// again with bilinear filtering, so that a picture at rest has smooth edges.
// A copy that only moved by whole pixels is blitted as it is.
#include <cstdint>
#include <memory>

#include "platform/render/RenderContext.h"
#include "platform/render/Texture2D.h"

namespace platform {

class TurnedPicture {
public:
    // `toTarget` maps picture pixels (origin bottom left) to target pixels.
    // False when the copy would be unreasonably large (nothing drawn).
    bool Draw(RenderContext& context, const Texture2D& picture, const Affine2& toTarget);

    // Copies made so far, and whether the last one was filtered (tests).
    int copiesMade() const { return copiesMade_; }
    bool smooth() const { return smooth_; }

private:
    // What a copy depends on: the picture and the map but for whole pixels.
    struct Key {
        uint64_t picture = 0, version = 0;
        Vector2 x, y, fraction;
        bool operator==(const Key&) const = default;
    };
    void UpdateContent(const Texture2D& picture);
    RectInt CopyBox(const Affine2& toTarget) const;
    void Fill(const Texture2D& picture, const Affine2& toCopy, bool smooth);

    std::shared_ptr<Texture2D> copy_;
    Key key_;
    RectInt box_;       // the copy's place on the target when it was made
    Vector2 origin_;    // the map's origin then
    bool smooth_ = false;
    int copiesMade_ = 0;
    RectInt content_;   // the picture's texels that are not transparent
    uint64_t contentOf_ = 0, contentVersion_ = 0;
};

}  // namespace platform
