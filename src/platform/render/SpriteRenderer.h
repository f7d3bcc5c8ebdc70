#pragma once
// SpriteRenderer: a sprite in the world, its pivot at the object's origin,
// sized by the sprite's pixelsPerUnit.
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
public:
    CS_COMPONENT(SpriteRenderer)
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    void Draw(RenderContext& context) override;
    void AddPictures(const RenderContext& context, std::vector<const Texture*>& out) override;
    void Reflect(Fields& f) override;
};

}  // namespace platform
