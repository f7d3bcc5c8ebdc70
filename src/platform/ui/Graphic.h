#pragma once
// Graphic: the base of everything the UI draws (Image, RawImage, Text).
// A graphic covers its object's rectangle, is tinted by `color` (and by a
// button's press transition), and is a raycast target for the pointer
// unless `raycastTarget` is off; transparency does not stop hits. Graphics
// are screen-space drawables: the render system draws them in hierarchy
// order after the world, with the clip and alpha of the scroll views and
// canvas groups above them.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

namespace platform {

class RectTransform;
class RenderContext;
class Selectable;
struct Affine2;

class Graphic : public Drawable {
public:
    Graphic() { wantsUpdate = false; }
    // A copy is tinted by its own selectable, not the original's.
    Graphic(const Graphic& other) : Drawable(other), color(other.color), raycastTarget(other.raycastTarget) {}

    Color color = Color::white();
    bool raycastTarget = true;

    void Reflect(Fields& f) override;
    void SetColor(Color c) { color = c; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform* rectTransform() const;

    bool IsScreenSpace() const override { return true; }

    // The selectable whose press transition tints this graphic (set by the
    // selectable; not scene data).
    Ref<Selectable> tintSource;
    // The press transition's tint (white without a selectable).
    Color TransitionTint() const;
    // `color` times that tint.
    Color DrawColor() const { return color * TransitionTint(); }

private:
    mutable RectTransform* rectTransform_ = nullptr;  // an object keeps its transform for life
    mutable bool rectTransformKnown_ = false;

protected:
    // The target rectangle the local rectangle `r` covers, and whether
    // nothing of it can show (outside the clip or the target).
    static Rect TargetBounds(const Affine2& m, const Rect& r);
    static bool IsHidden(RenderContext& context, const Rect& targetBounds);
};

}  // namespace platform
