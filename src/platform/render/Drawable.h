#pragma once
// Drawable: a component that puts something on the picture. The render
// system walks the loaded scenes (active scene, then the persistent one) and
// calls Draw on every drawable of every object that is active in the
// hierarchy, whose component is enabled and whose layer the camera renders:
//
//   1. world drawables (IsScreenSpace() false: mesh, skinned mesh and sprite
//      renderers) sorted by sortingOrder, ties in hierarchy order;
//   2. then screen-space drawables (the UI) in hierarchy order, parents
//      before children, later siblings on top. A drawable that starts a
//      screen layer (a canvas) groups its subtree; layers are ordered by
//      their sortingOrder, ties in hierarchy order.
//
// EndDraw is called after the object's children were drawn (screen space
// only): a mask pushes a clip rectangle in Draw and pops it in EndDraw, a
// group pushes its alpha the same way. Hidden objects (not active in the
// hierarchy) and disabled drawables draw nothing, and nor do their EndDraw.
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class RenderContext;
class Texture;

class Drawable : public Component {
public:
    int sortingOrder = 0;

    virtual bool IsScreenSpace() const { return false; }
    virtual bool StartsScreenLayer() const { return false; }
    virtual void Draw(RenderContext& context) = 0;
    virtual void EndDraw(RenderContext& /*context*/) {}
    // The pictures its draw would take as it stands, seen through `context`,
    // so that the renderer can upload them in the frame that loads the scene
    // (the transition's cover hides that frame) instead of in the scene's
    // first drawn one. A label makes its picture here as its draw would.
    // Particles, which have nothing to draw until they are emitted, add none.
    virtual void AddPictures(const RenderContext& /*context*/, std::vector<const Texture*>& /*out*/) {}
};

}  // namespace platform
