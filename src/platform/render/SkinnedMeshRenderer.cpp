/*
 * Adds weighted blend shape offsets to a mesh's vertices and hands the result to drawing and
 * baking. Both go through currentVertices, which keeps the last shape and rebuilds it only when a
 * weight, the mesh or the mesh's version has changed.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/RenderContext.h"

namespace platform {

// Without a mesh there is no upper bound to check, so weights can be set before the mesh is
// assigned.
void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || (sharedMesh && index >= sharedMesh->blendShapeCount())) return;
    if (static_cast<size_t>(index) >= weights_.size()) weights_.resize(static_cast<size_t>(index) + 1, 0.0f);
    // An unchanged weight keeps the cached shape valid.
    if (weights_[static_cast<size_t>(index)] == weight) return;
    weights_[static_cast<size_t>(index)] = weight;
    shapeDirty_ = true;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= weights_.size()) return 0.0f;
    return weights_[static_cast<size_t>(index)];
}

const std::vector<Vector3>& SkinnedMeshRenderer::currentVertices() const {
    static const std::vector<Vector3> none;
    if (!sharedMesh) return none;
    const Mesh& m = *sharedMesh;
    // sharedMesh is public and can be swapped without a call, hence the comparison of pointer and
    // version beside the flag.
    if (!shapeDirty_ && shapeMesh_ == &m && shapeVersion_ == m.version()) return shape_;
    shape_ = m.vertices;
    for (int s = 0; s < m.blendShapeCount() && static_cast<size_t>(s) < weights_.size(); ++s) {
        // Weight 50 adds half of each offset. Nothing is clamped, so 150 overshoots.
        const float w = weights_[static_cast<size_t>(s)] / 100.0f;
        if (w == 0.0f) continue;
        const auto& d = m.GetBlendShape(s).deltaVertices;
        for (size_t i = 0; i < shape_.size() && i < d.size(); ++i) shape_[i] += d[i] * w;
    }
    shapeMesh_ = &m;
    shapeVersion_ = m.version();
    shapeDirty_ = false;
    return shape_;
}

// `out` must not be sharedMesh itself, as it is cleared before the source is read.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!sharedMesh) {
        out.Clear();
        return;
    }
    const Mesh& m = *sharedMesh;
    out.Clear();
    out.vertices = currentVertices();
    out.uv = m.uv;
    out.colors = m.colors;
    out.SetSubMeshCount(m.subMeshCount());
    for (int i = 0; i < m.subMeshCount(); ++i) out.SetTriangles(m.GetTriangles(i), i);
    out.RecalculateBounds();
    out.MarkChanged();
}

void SkinnedMeshRenderer::AddPictures(const RenderContext&, std::vector<const Texture*>& out) {
    if (sharedMesh) AddMaterialPictures(out, sharedMesh->subMeshCount());
}

void SkinnedMeshRenderer::Draw(RenderContext& ctx) {
    if (!sharedMesh) return;
    const auto& shape = currentVertices();
    // Sub-mesh i is drawn with material i; three sub-meshes with two materials draw only the first
    // two.
    const int n = std::min(sharedMesh->subMeshCount(), static_cast<int>(sharedMaterials.size()));
    for (int i = 0; i < n; ++i) {
        const Material* m = sharedMaterials[static_cast<size_t>(i)].get();
        if (!m) continue;
        auto tex = m->mainTexture();
        ctx.DrawMesh(*sharedMesh, i, *transform(), tex.get(), m->color(), &shape, GetInstanceID());
    }
}

void SkinnedMeshRenderer::Reflect(Fields& f) {
    Renderer::Reflect(f);
    f.Field("mesh", sharedMesh);
    f.Field("blendShapeWeights", weights_);
    // Reading fills weights_ without SetBlendShapeWeight, so the cached shape is dropped here.
    if (f.IsReading()) shapeDirty_ = true;
}

}  // namespace platform
