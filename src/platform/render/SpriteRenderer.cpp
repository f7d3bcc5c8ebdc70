/*
 * Draws a sprite as a textured rectangle in the object's local space, tinted by its colour times
 * that of the first material, if any.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderContext.h"

namespace platform {

void SpriteRenderer::AddPictures(const RenderContext&, std::vector<const Texture*>& out) {
    if (sprite && sprite->texture) out.push_back(sprite->texture.get());
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite || !sprite->texture) return;
    Vector2 size = sprite->worldSize();
    // At 2 by 1 units, pivot (0.5, 0) puts the lower left corner at (-1, 0).
    Rect local{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
    Rect uv = sprite->uvRect();
    // Flipping mirrors the picture inside an unmoved rectangle: u from 0.25 to 0.75 becomes start
    // 0.75, width -0.5.
    if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    Color tint = color;
    if (auto m = sharedMaterial()) tint = tint * m->color();
    ctx.DrawTextureInLocalRect(*sprite->texture, *transform(), local, uv, tint);
}

void SpriteRenderer::Reflect(Fields& f) {
    Renderer::Reflect(f);
    f.Field("sprite", sprite);
    f.Field("color", color);
    f.Field("flipX", flipX);
    f.Field("flipY", flipY);
}

}  // namespace platform
