/*
 * Builds sprites from a texture region and converts that region to texture coordinates.
 */
#include "platform/render/Sprite.h"

namespace platform {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (texture && (rect.width <= 0 || rect.height <= 0))
        rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Must come before the move below, which leaves the local pointer null.
    if (texture) {
        s->name = texture->name;
        s->path = texture->path;
    }
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

Rect Sprite::uvRect() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // In a texture 128 wide, a rect with x 64 and width 32 gives u 0.5 and width 0.25.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace platform
