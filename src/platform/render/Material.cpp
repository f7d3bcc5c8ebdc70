/*
 * Stores a material's named values and looks them up, answering with a default when a name was
 * never set. Lookups use find, so asking for a name adds no entry.
 */
#include "platform/render/Material.h"

namespace platform {

Material::Material(std::shared_ptr<Texture> mainTexture) { SetMainTexture(std::move(mainTexture)); }

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures_[name] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

Color Material::GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::white() : it->second;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

// Only the key counts: a name set to a null texture is still a property.
bool Material::HasProperty(const std::string& name) const {
    return textures_.count(name) || colors_.count(name) || floats_.count(name);
}

}  // namespace platform
