/*
 * Holds what drawn UI elements share: the cached rectangle, the press tint and the visibility
 * test. A Draw method maps its rectangle with TargetBounds and passes the result to IsHidden
 * before it paints.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

void Graphic::Reflect(Fields& f) {
    f.Field("color", color);
    f.Field("raycastTarget", raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    // A failed cast is remembered as null too; without an object nothing is stored, so the next
    // call looks again.
    if (!rectTransformKnown_ && gameObject()) {
        rectTransform_ = dynamic_cast<RectTransform*>(gameObject()->transform());
        rectTransformKnown_ = true;
    }
    return rectTransform_;
}

Color Graphic::TransitionTint() const {
    const Selectable* s = tintSource.get();
    // A selectable that has since moved to another target graphic no longer tints this one.
    if (!s || s->targetGraphic.get() != this) return Color::white();
    return s->CurrentTint();
}

Rect Graphic::TargetBounds(const Affine2& m, const Rect& r) {
    Vector2 p[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                    m.Apply({r.xMax(), r.yMin()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Graphic::IsHidden(RenderContext& context, const Rect& b) {
    if (b.width <= 0 || b.height <= 0) return true;
    // Touching the border from outside counts as hidden.
    if (b.xMax() <= 0 || b.yMax() <= 0 || b.xMin() >= context.targetWidth() || b.yMin() >= context.targetHeight())
        return true;
    return context.IsClippedAway(b);
}

}  // namespace platform
