/*
 * Draws a texture, or a plain colour fill when there is none to show, over the object's rectangle,
 * and skips the work when the result would be fully transparent or hidden.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/RenderContext.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f.Field("texture", texture);
    f.Field("uvRect", uvRect);
}

void RawImage::AddPictures(const RenderContext&, std::vector<const Texture*>& out) {
    if (texture) out.push_back(texture.get());
}

void RawImage::Draw(RenderContext& context) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor();
    if (c.a * context.alpha() <= 0) return;
    Rect r = rt->rect();
    if (IsHidden(context, TargetBounds(context.LocalToTarget(*rt), r))) return;
    // A texture with no width or height counts as missing, so `uvRect` is not applied to an empty
    // picture.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        context.FillLocalRect(*rt, r, c);  // no picture yet: the plain colour
        return;
    }
    context.DrawTextureInLocalRect(*texture, *rt, r, uvRect, c);
}

}  // namespace platform
