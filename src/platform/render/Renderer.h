#pragma once
// Renderer: base of the world renderers (mesh, skinned mesh, sprite). It
// holds the material list: sharedMaterials are the assets as assigned;
// material()/materials() give this renderer its own copies first (made once
// per slot), so that changing them leaves the asset and other renderers
// alone, as engine users expect.
#include <memory>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace platform {

class Renderer : public Drawable {
public:
    Renderer() { wantsUpdate = false; }
    // A copy refers to the same materials but owns none of them.
    Renderer(const Renderer& other);

    std::vector<std::shared_ptr<Material>> sharedMaterials;

    std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);

    // This renderer's own copy of material 0 (or of slot `index`).
    std::shared_ptr<Material> material() { return MaterialAt(0); }
    std::shared_ptr<Material> MaterialAt(int index);
    std::vector<std::shared_ptr<Material>> materials();
    // Assigns without copying; a later material() call makes the copy.
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    void SetMaterials(std::vector<std::shared_ptr<Material>> list) { SetSharedMaterials(std::move(list)); }

    // Visible this frame: enabled and active in the hierarchy.
    bool isVisible() const { return isActiveAndEnabled(); }

    void Reflect(Fields& f) override;

protected:
    // The main textures of the first `count` materials (one per sub-mesh drawn).
    void AddMaterialPictures(std::vector<const Texture*>& out, int count) const;

private:
    std::vector<bool> owned_;  // slot holds this renderer's own copy
};

}  // namespace platform
