#pragma once
// RawImage: a texture (a photo taken in the game, a render target) shown
// over its object's rectangle; `uvRect` picks the part of the texture.
// Without a texture it shows its plain colour.
#include <memory>

#include "platform/ui/Graphic.h"

namespace platform {

class Texture;

class RawImage : public Graphic {
public:
    CS_COMPONENT(RawImage)

    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Reflect(Fields& f) override;
    void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
    void Draw(RenderContext& context) override;
    void AddPictures(const RenderContext& context, std::vector<const Texture*>& out) override;
};

}  // namespace platform
