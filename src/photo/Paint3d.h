#pragma once
// Face painting on a 3D object: prepares the object's texture painting
// component with a round blue brush that paints only inside a masked area,
// and can copy the painted texture into another material.
#include <memory>

#include "platform/core/Component.h"

namespace platform {
class Material;
class Texture2D;
class TexturePainter;
}  // namespace platform

class Paint3d : public platform::Component {
public:
    CS_COMPONENT(Paint3d)
    Paint3d() { wantsUpdate = false; }

    platform::Ref<platform::TexturePainter> paintEngine;
    std::shared_ptr<platform::Texture2D> paintSurface;
    std::shared_ptr<platform::Texture2D> maskTex;
    std::shared_ptr<platform::Material> mat;

    static constexpr int kBrushSize = 40;
    static constexpr int kBrushPixels = 32;
    static constexpr int kLockCells = 256;

    void Reflect(platform::Fields& f) override;
    void Start() override;

    // Puts the painted texture on `mat` as its "_MainTex".
    void SetTex();

private:
    platform::Routine SetUpC();
    platform::TexturePainter& Painter() const;
};
