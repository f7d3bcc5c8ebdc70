#pragma once
// The walk pointer raycasts make over a canvas tree: it visits every active
// object in drawing order (parents before children, earlier siblings first,
// as the render system draws them) with the object's local-to-screen
// mapping, its rectangle, the clip of the scroll views above it and the
// combined CanvasGroup settings. Layout groups are applied on the way, so a
// hit sees what the next frame draws.
#include <functional>

#include "platform/core/Math.h"
#include "platform/ui/Affine2D.h"

namespace platform {

class Canvas;
class GameObject;
class RectTransform;

struct UiNode {
    GameObject* gameObject = nullptr;
    RectTransform* rectTransform = nullptr;  // nullptr for a plain Transform
    Canvas* canvas = nullptr;
    Affine2D toScreen;  // local space to screen pixels
    Rect rect;          // local rectangle (zero size for a plain Transform)
    float alpha = 1;    // CanvasGroup alpha product
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;          // screen rectangle drawing and hits are limited to

    Rect ScreenBounds() const { return toScreen.Bounds(rect); }
    // Inside the rectangle and the clip.
    bool Contains(Vector2 screenPoint) const;
    // Fully outside the clip (or the screen): nothing of it can show.
    bool IsCulled(const Rect& screenBounds) const;
};

class UiWalker {
public:
    using Visitor = std::function<void(const UiNode&)>;
    static void Walk(Canvas& canvas, const Visitor& visit);
    // Every active canvas, in drawing order.
    static void WalkAll(const Visitor& visit);
};

}  // namespace platform
