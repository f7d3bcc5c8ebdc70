/*
 * Draws a sprite, or a plain colour, into the object's rectangle. Draw fits the local rectangle
 * through DrawRect, drops it if it is transparent or hidden, and hands the rest to the render
 * context.
 */
#include "platform/ui/Image.h"

#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// The copy shares the sprite instead of duplicating it.
Image::Image(const Image& other) : Graphic(other), sprite(other.sprite), preserveAspect(other.preserveAspect) {}

void Image::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f.Field("sprite", sprite);
    f.Field("preserveAspect", preserveAspect);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->size();
}

Rect Image::DrawRect(const Rect& r) const {
    // A zero width or height would break the divisions below, so such rectangles come back
    // unchanged.
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    float aspect = sprite->rect.width / sprite->rect.height;
    // A 200x100 sprite has aspect 2: in a 300x100 rectangle it becomes 200 wide, inset by 50 at
    // each side; in 100x100 it becomes 50 high, inset by 25.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

void Image::AddPictures(const RenderContext&, std::vector<const Texture*>& out) {
    if (sprite && sprite->texture) out.push_back(sprite->texture.get());
}

void Image::Draw(RenderContext& context) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor();
    if (c.a * context.alpha() <= 0) return;
    Rect r = DrawRect(rt->rect());
    Affine2 m = context.LocalToTarget(*rt);
    if (IsHidden(context, TargetBounds(m, r))) return;
    // A sprite without a texture is filled with colour too.
    if (!sprite || !sprite->texture) {
        context.FillLocalRect(*rt, r, c);
        return;
    }
    context.DrawTextureInLocalRect(*sprite->texture, *rt, r, sprite->uvRect(), c);
}

}  // namespace platform
