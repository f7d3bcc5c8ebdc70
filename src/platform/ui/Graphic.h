#pragma once
// Graphic: the base of everything the UI draws (Image, RawImage, Text).
// A graphic covers its object's rectangle, is tinted by `color` (and by a
// button's press transition), and is a raycast target for the pointer
// unless `raycastTarget` is off; transparency does not stop hits.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;
struct UiNode;
class UiDrawList;

class Graphic : public Component {
public:
    Graphic() { wantsUpdate = false; }

    Color color = Color::white();
    bool raycastTarget = true;

    void Reflect(Fields& f) override;
    void SetColor(Color c) { color = c; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform* rectTransform() const;

    // Multiplier set by a Selectable's colour transition; not scene data.
    Color transitionTint = Color::white();

    // Adds this graphic's drawing to the frame's list. `node` carries the
    // object's screen mapping, rectangle, clip and inherited alpha.
    virtual void Draw(UiDrawList& list, const UiNode& node);
};

}  // namespace platform
