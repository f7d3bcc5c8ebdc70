#pragma once
// Draws the body texture once more as one flat quad of the whole frame just
// behind the body mesh. The software rasteriser leaves hairline gaps between
// the body mesh's triangles; the underlay shows the same picture through
// them, so the face looks seamless. It follows whatever texture the body's
// material 0 has (painted make-up included), and leaves the eye sockets
// open because the body texture is transparent there. While the body mesh
// stands still the backend folds this draw into the mesh's cached picture
// (RenderSettings::foldUnderlays), so a steady frame pays for one blit, not two.
#include "platform/render/Drawable.h"

class BodyUnderlay : public platform::Drawable {
public:
    CS_COMPONENT(BodyUnderlay)
    BodyUnderlay() { wantsUpdate = false; }

    void Draw(platform::RenderContext& context) override;
    void Reflect(platform::Fields& f) override { f.Field("sortingOrder", sortingOrder); }
};
