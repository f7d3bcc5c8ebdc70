#pragma once
// MeshRenderer: draws its object's MeshFilter mesh, sub-mesh i with material i
// (main texture and colour).
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
public:
    CS_COMPONENT(MeshRenderer)
    void Draw(RenderContext& context) override;
};

}  // namespace platform
