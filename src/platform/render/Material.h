#pragma once
// Material: what a renderer paints its mesh with: a main texture ("_MainTex")
// and colour ("_Color"), plus named textures, colours and numbers that
// effects may use. Renderers share materials; Renderer::material() makes a
// renderer its own copy first, so that changing it leaves the asset alone.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Texture> mainTexture);

    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kColor = "_Color";

    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& c) { SetColor(kColor, c); }

    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    bool HasTexture(const std::string& name) const { return textures_.count(name) != 0; }
    void SetColor(const std::string& name, const Color& c) { colors_[name] = c; }
    Color GetColor(const std::string& name) const;  // white when unset
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;  // 0 when unset
    bool HasProperty(const std::string& name) const;

    // Offset and scale of the main texture's coordinates.
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    std::string shader = "Default";

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace platform
