/*
 * Renders a label into a picture and draws that picture, with an optional shadow, over the
 * object's rectangle. Settings turns the fields into a render request in target pixels;
 * UpdatePictures compares it with the cached one and renders only on a difference. AddPictures and
 * Draw both go through it with the same scale, so pictures made by the first are reused by the
 * second. Alpha and press tint stay out of the main picture and are applied while drawing.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/render/RenderContext.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// The images of the last draw, kept while the settings stay the same.
struct Text::Cache {
    TextSettings settings;
    std::shared_ptr<const TextImage> image;
    // The colour shadowImage was rendered for; a different one makes UpdatePictures render the
    // shadow again.
    Color shadowColor;
    std::shared_ptr<const TextImage> shadowImage;
};

Text::Text() = default;
// The cache and caretVisible are left out on purpose of the copy: it starts without pictures and
// without a caret, and renders its own on first use.
Text::Text(const Text& other)
    : Graphic(other), text(other.text), fontSize(other.fontSize), fontStyle(other.fontStyle),
      alignment(other.alignment), horizontalOverflow(other.horizontalOverflow),
      verticalOverflow(other.verticalOverflow), lineSpacing(other.lineSpacing),
      resizeTextForBestFit(other.resizeTextForBestFit), resizeTextMinSize(other.resizeTextMinSize),
      resizeTextMaxSize(other.resizeTextMaxSize), outline(other.outline), outlineColor(other.outlineColor),
      shadow(other.shadow), shadowColor(other.shadowColor), effectDistance(other.effectDistance) {}
// Defined here because the unique_ptr needs the complete Cache type to delete it.
Text::~Text() = default;

void Text::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f.Field("text", text);
    f.Field("fontSize", fontSize);
    f.Field("fontStyle", fontStyle);
    f.Field("alignment", alignment);
    f.Field("horizontalOverflow", horizontalOverflow);
    f.Field("verticalOverflow", verticalOverflow);
    f.Field("lineSpacing", lineSpacing);
    f.Field("resizeTextForBestFit", resizeTextForBestFit);
    f.Field("resizeTextMinSize", resizeTextMinSize);
    f.Field("resizeTextMaxSize", resizeTextMaxSize);
    f.Field("outline", outline);
    f.Field("outlineColor", outlineColor);
    f.Field("shadow", shadow);
    f.Field("shadowColor", shadowColor);
    f.Field("effectDistance", effectDistance);
}

// While the scene loads, not in the frame that first draws a label.
void Text::Awake() { Font::Prepare(Font::DefaultPath()); }

TextSettings Text::Settings(float ppu) const {
    TextSettings s;
    // The caret is part of the rendered string, so showing or hiding it changes the settings and
    // causes a new render.
    s.text = caretVisible ? text + "|" : text;
    // Local units to whole target pixels, at least 1: a font size of 28 at 1.5 pixels per unit
    // becomes 42.
    auto px = [ppu](float v) { return std::max(1, static_cast<int>(std::lround(v * ppu))); };
    s.fontSize = px(static_cast<float>(fontSize));
    Vector2 size{};  // zero: unbounded
    if (RectTransform* rt = rectTransform()) {
        Rect r = rt->rect();
        if (r.width > 0) size = {r.width, std::max(0.0f, r.height)};
    }
    s.width = size.x * ppu;
    s.height = size.y * ppu;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    s.style = fontStyle;
    s.lineSpacing = lineSpacing;
    Color c = color;
    c.a = 1;  // alpha is applied when drawing, so fades reuse the picture
    s.color = c;
    if (outline) {
        // The outline takes its thickness from the shadow's x distance, sign ignored and at least
        // one unit: the default 2 gives 3 pixels at 1.5 pixels per unit.
        s.outlineWidth = px(std::max(1.0f, std::fabs(effectDistance.x)));
        s.outlineColor = outlineColor;
    }
    s.bestFit = resizeTextForBestFit;
    s.minSize = px(static_cast<float>(resizeTextMinSize));
    s.maxSize = px(static_cast<float>(resizeTextMaxSize));
    return s;
}

namespace {
// The text picture is in target pixels; `ppu` target pixels make one local unit.
void Place(RenderContext& context, const Transform& t, const TextImage& image, const Rect& r, float ppu,
           const Color& tint) {
    // Dividing by `ppu` brings the picture back to local units: 300 pixels at 1.5 cover 200 units.
    Rect local{r.x + image.offset.x / ppu, r.y + image.offset.y / ppu, image.size.x / ppu, image.size.y / ppu};
    context.DrawTextureInLocalRect(*image.texture, t, local, {0, 0, 1, 1}, tint * image.tint);
}
}  // namespace

float Text::PixelsPerUnit(const RenderContext& context) const {
    RectTransform* rt = rectTransform();
    if (!rt || (text.empty() && !caretVisible)) return 0;
    const Affine2 m = context.LocalToTarget(*rt);
    // The root of the determinant's size is the mean scale of both axes: 4 by 1 gives 2. Rotation
    // does not alter it, mirroring is evened out by fabs, and a collapsed transform gives 0.
    return std::sqrt(std::fabs(m.x.x * m.y.y - m.x.y * m.y.x));
}

void Text::UpdatePictures(float ppu) {
    TextSettings settings = Settings(ppu);
    if (!cache_) cache_ = std::make_unique<Cache>();
    if (!cache_->image || !(cache_->settings == settings)) {
        cache_->settings = settings;
        cache_->image = TextRenderer::Render(settings);
        // The shadow is built from the same settings, so it is out of date too; the next block
        // renders it again if it is wanted.
        cache_->shadowImage.reset();
    }
    if (shadow && shadowColor.a > 0 && (!cache_->shadowImage || !(cache_->shadowColor == shadowColor))) {
        TextSettings ss = settings;
        Color sc = shadowColor;
        // Rendered opaque, since Draw applies the shadow's alpha, and without the outline.
        sc.a = 1;
        ss.color = sc;
        ss.outlineWidth = 0;
        cache_->shadowColor = shadowColor;
        cache_->shadowImage = TextRenderer::Render(ss);
    }
}

void Text::AddPictures(const RenderContext& context, std::vector<const Texture*>& out) {
    const float ppu = PixelsPerUnit(context);
    // Nothing to render: no rectangle, no text or a collapsed transform. It also keeps Place from
    // dividing by zero later.
    if (ppu <= 0) return;
    UpdatePictures(ppu);
    // These are borrowed pointers; the cache holds the images until the settings call for new
    // ones.
    if (cache_->image && cache_->image->texture) out.push_back(cache_->image->texture.get());
    if (shadow && shadowColor.a > 0 && cache_->shadowImage && cache_->shadowImage->texture)
        out.push_back(cache_->shadowImage->texture.get());
}

void Text::Draw(RenderContext& context) {
    RectTransform* rt = rectTransform();
    if (!rt || (text.empty() && !caretVisible)) return;
    Color c = DrawColor();
    // Leaving before UpdatePictures spares a fully faded label the rendering.
    if (c.a * context.alpha() <= 0) return;
    Rect r = rt->rect();
    Affine2 m = context.LocalToTarget(*rt);
    float ppu = std::sqrt(std::fabs(m.x.x * m.y.y - m.x.y * m.y.x));
    if (ppu <= 0) return;
    // Only wrapped and truncated text is sure to stay inside the rectangle; overflowing text may
    // still be visible when the rectangle is not.
    if (verticalOverflow == VerticalWrapMode::Truncate && horizontalOverflow == HorizontalWrapMode::Wrap &&
        IsHidden(context, TargetBounds(m, r)))
        return;

    UpdatePictures(ppu);
    const TextImage& image = *cache_->image;
    if (!image.texture) return;
    // The colour is in the picture; the press tint and the alpha are applied here.
    Color tt = TransitionTint();
    Color tint{tt.r, tt.g, tt.b, c.a};
    if (shadow && shadowColor.a > 0 && cache_->shadowImage && cache_->shadowImage->texture) {
        Rect shifted{r.x + effectDistance.x, r.y + effectDistance.y, r.width, r.height};
        // Drawn before the label so that it lies underneath. Its alpha is the product of both: a
        // label at 0.8 with a shadow at 0.5 gives 0.4.
        Place(context, *rt, *cache_->shadowImage, shifted, ppu, Color{1, 1, 1, c.a * shadowColor.a});
    }
    Place(context, *rt, image, r, ppu, tint);
}

}  // namespace platform
