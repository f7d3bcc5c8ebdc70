/*
 * Draws the mesh of the MeshFilter on the same object, one call per sub-mesh, and supplies the
 * filter's copy-on-demand mesh. Without a filter or mesh, nothing is drawn or listed.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderContext.h"

namespace platform {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    // The first call clones the shared mesh; later ones return that clone until SetMesh clears
    // owned_.
    if (sharedMesh && !owned_) {
        sharedMesh = sharedMesh->Clone();
        owned_ = true;
    }
    return sharedMesh;
}

void MeshRenderer::AddPictures(const RenderContext&, std::vector<const Texture*>& out) {
    auto* filter = GetComponent<MeshFilter>();
    if (filter && filter->sharedMesh) AddMaterialPictures(out, filter->sharedMesh->subMeshCount());
}

void MeshRenderer::Draw(RenderContext& ctx) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    const Mesh& mesh = *filter->sharedMesh;
    // With 3 sub-meshes and 2 materials, only sub-meshes 0 and 1 are drawn.
    const int n = std::min(mesh.subMeshCount(), static_cast<int>(sharedMaterials.size()));
    for (int i = 0; i < n; ++i) {
        const Material* m = sharedMaterials[static_cast<size_t>(i)].get();
        if (!m) continue;
        auto tex = m->mainTexture();
        ctx.DrawMesh(mesh, i, *transform(), tex.get(), m->color(), nullptr, GetInstanceID());
    }
}

}  // namespace platform
