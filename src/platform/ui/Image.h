#pragma once
// Image: a sprite stretched over its object's rectangle (or a plain colour
// when it has none), tinted by `color`. With preserveAspect the sprite keeps
// its proportions, centred in the rectangle. Scene sprites are rasterised at
// the object's pixel size when loaded (RegisterUiTypes tells the loader the
// size); a picture drawn at another size steadily is re-rasterised (SVG) or
// resampled by the renderer, so steady frames blit unscaled.
#include <memory>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;

class Image : public Graphic {
public:
    CS_COMPONENT(Image)
    Image() = default;
    Image(const Image& other);

    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;

    void Reflect(Fields& f) override;
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(RenderContext& context) override;
    void AddPictures(const RenderContext& context, std::vector<const Texture*>& out) override;

    // The part of `r` the sprite covers (all of it unless preserveAspect).
    Rect DrawRect(const Rect& r) const;
};

}  // namespace platform
