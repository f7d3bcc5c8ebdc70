/*
 * Keeps a renderer's material slots and decides when a shared material becomes a private copy.
 * owned_ runs parallel to sharedMaterials and marks the slots already cloned; whatever puts a new
 * material in a slot must clear its flag.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace platform {

// Leaves owned_ empty on purpose: both renderers now point at the same materials, so the new one
// must clone before changing them.
Renderer::Renderer(const Renderer& other) : Drawable(other), sharedMaterials(other.sharedMaterials) {}

void Renderer::AddMaterialPictures(std::vector<const Texture*>& out, int count) const {
    const int n = std::min(count, static_cast<int>(sharedMaterials.size()));
    for (int i = 0; i < n; ++i)
        if (const Material* m = sharedMaterials[static_cast<size_t>(i)].get())
            if (auto texture = m->mainTexture()) out.push_back(texture.get());
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = std::move(m);
    if (!owned_.empty()) owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    sharedMaterials = std::move(list);
    owned_.assign(sharedMaterials.size(), false);
}

// The first call for a shared slot replaces it with a clone, "Skin" becoming "Skin (Instance)";
// later calls return that same clone. Empty slots and bad indexes give null.
std::shared_ptr<Material> Renderer::MaterialAt(int index) {
    if (index < 0 || index >= static_cast<int>(sharedMaterials.size())) return nullptr;
    owned_.resize(sharedMaterials.size(), false);
    auto& m = sharedMaterials[static_cast<size_t>(index)];
    if (m && !owned_[static_cast<size_t>(index)]) {
        auto copy = m->Clone();
        copy->name = m->name + " (Instance)";
        m = std::move(copy);
        owned_[static_cast<size_t>(index)] = true;
    }
    return m;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (int i = 0; i < static_cast<int>(sharedMaterials.size()); ++i) MaterialAt(i);
    return sharedMaterials;
}

void Renderer::Reflect(Fields& f) {
    f.Field("materials", sharedMaterials);
    f.Field("sortingOrder", sortingOrder);
    // Loaded materials are shared again, so old flags must go.
    if (f.IsReading()) owned_.assign(sharedMaterials.size(), false);
}

}  // namespace platform
