#pragma once
// SkinnedMeshRenderer: a mesh with blend shapes (the chick's eyelids close
// through one). Weights run 0..100; the drawn shape is the mesh's vertices
// plus each shape's offsets times weight / 100. BakeMesh writes that shape
// into a mesh, which is what a MeshCollider needs to follow the face.
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

class SkinnedMeshRenderer : public Renderer {
public:
    CS_COMPONENT(SkinnedMeshRenderer)

    std::shared_ptr<Mesh> sharedMesh;

    // Out-of-range indices are ignored (get: 0).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    // The current shape (blend shapes applied), in the mesh's local space.
    const std::vector<Vector3>& currentVertices() const;
    // Copies the current shape, texture coordinates, colours and sub-meshes into `out`.
    void BakeMesh(Mesh& out) const;

    void Draw(RenderContext& context) override;
    void AddPictures(const RenderContext& context, std::vector<const Texture*>& out) override;
    void Reflect(Fields& f) override;

private:
    std::vector<float> weights_;
    mutable std::vector<Vector3> shape_;
    mutable const Mesh* shapeMesh_ = nullptr;
    mutable uint64_t shapeVersion_ = 0;
    mutable bool shapeDirty_ = true;
};

}  // namespace platform
