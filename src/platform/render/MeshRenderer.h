#pragma once
// MeshRenderer: draws its object's MeshFilter mesh, sub-mesh i with material i
// (main texture and colour).
#include "platform/render/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
public:
    CS_COMPONENT(MeshRenderer)
    void Draw(RenderContext& context) override;
    void AddPictures(const RenderContext& context, std::vector<const Texture*>& out) override;
};

}  // namespace platform
