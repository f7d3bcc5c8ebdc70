/*
 * Turns asset files into textures, sprites, materials and meshes, and registers those loaders and
 * the renderer's components under the names the scene data uses. Sprites and materials get their
 * pictures through the texture loader, so all pictures are rasterised or decoded in
 * LoadTextureAsset. That function also gives each picture a way to make its pixels again. A loader
 * that fails returns null, and a material with one bad entry is dropped whole rather than half
 * filled.
 */
#include "platform/render/RenderTypes.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/core/Registry.h"
#include "platform/data/AssetLoaders.h"
#include "platform/data/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/fastpaths/FlattenWhenTurned.h"
#include "platform/render/fastpaths/PictureCache.h"

namespace platform {
namespace {

// Compares without regard to case, so "A.SVG" counts too. The cast to unsigned char is needed
// because std::tolower is undefined for negative char values.
bool IsSvg(const std::string& path) {
    auto ext = std::filesystem::path(path).extension().string();
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// Returns false without a log line of its own when the path does not resolve, and logs when the
// file is found but cannot be read.
bool ReadAsset(const std::string& path, std::vector<uint8_t>& bytes) {
    auto full = Resources::AssetPath(path);
    if (full.empty()) return false;
    if (!ImageCodec::ReadFile(full.string(), bytes)) {
        Debug::LogError("Cannot read the asset " + path);
        return false;
    }
    return true;
}

// Rounds a size to whole pixels while keeping 0 for "the picture's own size". A small positive
// size must not round down to that meaning, so 0.3 gives 1; 12.6 gives 13, and zero or negative
// gives 0.
int Px(float v) { return v > 0 ? std::max(1, static_cast<int>(std::lround(v))) : 0; }

// Takes 3 or 4 numbers, or 6 or 8 hex digits with or without "#"; a missing alpha means opaque.
// Other shapes give nullopt, but an array holding something other than numbers throws, which
// LoadMaterial catches.
std::optional<Color> ParseColor(const nlohmann::json& j) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        Color c{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return c;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return std::nullopt;
        try {
            unsigned long v = std::stoul(s, nullptr, 16);
            // Moves RGB up to make room for a full alpha byte, so both lengths unpack alike:
            // "FF8000" becomes 0xFF8000FF, which is red 1, green 128/255, blue 0, alpha 1.
            if (s.size() == 6) v = (v << 8) | 0xFF;
            return Color{((v >> 24) & 255) / 255.0f, ((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f,
                         (v & 255) / 255.0f};
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Problems inside the file are thrown as exceptions and end in the one catch below, which logs
// them with the path and returns null. Text that cannot be loaded returns null before that, with
// no log line here.
std::shared_ptr<Material> LoadMaterial(const AssetRequest& r) {
    auto text = Resources::LoadAssetText(r.path);
    if (!text) return nullptr;
    try {
        auto j = nlohmann::json::parse(*text);
        auto m = std::make_shared<Material>();
        m->name = Stem(r.path);
        m->path = r.path;
        auto texture = [&](const nlohmann::json& p) -> std::shared_ptr<Texture> {
            // A JSON null is a valid way to say "no texture"; a path that does not load is an
            // error and fails the whole material.
            if (p.is_null()) return nullptr;
            auto t = AssetLoaders::Load<Texture2D>(p.get<std::string>());
            if (!t) throw std::runtime_error("texture " + p.get<std::string>() + " did not load");
            return t;
        };
        auto color = [&](const nlohmann::json& c, const std::string& what) {
            auto parsed = ParseColor(c);
            if (!parsed) throw std::runtime_error(what + " is not a colour");
            return *parsed;
        };
        // An unknown key is an error, so a misspelt one shows up in the log instead of being
        // ignored. The at() calls likewise throw when an offset or scale has fewer than two
        // numbers.
        for (auto& [k, v] : j.items()) {
            if (k == "mainTexture") m->SetMainTexture(texture(v));
            else if (k == "color") m->SetColor(color(v, "color"));
            else if (k == "shader") m->shader = v.get<std::string>();
            else if (k == "textures") for (auto& [n, p] : v.items()) m->SetTexture(n, texture(p));
            else if (k == "colors") for (auto& [n, c] : v.items()) m->SetColor(n, color(c, n));
            else if (k == "floats") for (auto& [n, f] : v.items()) m->SetFloat(n, f.get<float>());
            else if (k == "mainTextureOffset") m->mainTextureOffset = {v.at(0).get<float>(), v.at(1).get<float>()};
            else if (k == "mainTextureScale") m->mainTextureScale = {v.at(0).get<float>(), v.at(1).get<float>()};
            else throw std::runtime_error("unknown key \"" + k + "\"");
        }
        return m;
    } catch (const std::exception& e) {
        Debug::LogError("Material " + r.path + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<Mesh> LoadMesh(const AssetRequest& r) {
    auto text = Resources::LoadAssetText(r.path);
    if (!text) return nullptr;
    std::string error;
    auto m = Mesh::FromJson(*text, &error);
    if (!m) {
        Debug::LogError("Mesh " + r.path + ": " + error);
        return nullptr;
    }
    m->name = Stem(r.path);
    m->path = r.path;
    return m;
}

}  // namespace

// The width and height matter only for SVG files; other pictures are decoded at the size they are
// stored in, whatever the caller asks for.
std::shared_ptr<Texture2D> LoadTextureAsset(const std::string& path, int width, int height) {
    std::vector<uint8_t> bytes;
    if (!ReadAsset(path, bytes)) return nullptr;
    std::shared_ptr<Texture2D> t;
    if (IsSvg(path)) {
        t = PictureCache::Shared().RasterizeSVG(bytes.data(), bytes.size(), width, height);
        if (t) {
            // The bytes are moved only after rasterising has used them. vectorSource and the
            // remake function then share this one constant copy, which lives as long as either
            // holds it.
            auto source = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
            t->vectorSource = source;
            t->vectorVersion = t->version();
            // The SVG is kept anyway (for drawing it at other sizes).
            t->remake = [source, width, height] {
                // Uses the width and height of the first load, so the new pixels have the same
                // size as the old ones.
                return PictureCache::Shared().RasterizeSVG(source->data(), source->size(), width, height);
            };
        }
    } else {
        t = PictureCache::Shared().Decode(bytes.data(), bytes.size());
        if (t) {
            // Keeps just the path, not the encoded bytes, and reads the file again when called. It
            // returns null if the file can no longer be read or decoded.
            t->remake = [path]() -> std::shared_ptr<Texture2D> {
                std::vector<uint8_t> again;
                return ReadAsset(path, again) ? PictureCache::Shared().Decode(again.data(), again.size()) : nullptr;
            };
        }
    }
    if (!t) {
        Debug::LogError("The picture " + path + " could not be read");
        return nullptr;
    }
    // Read after the picture is complete, so it names the version of the pixels that remake
    // reproduces.
    t->remakeVersion = t->version();
    t->name = Stem(path);
    t->path = path;
    return t;
}

void RegisterRenderTypes() {
    Registry::RegisterComponent<Camera>("Camera");
    Registry::RegisterComponent<MeshFilter>("MeshFilter");
    Registry::RegisterComponent<MeshRenderer>("MeshRenderer");
    Registry::RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Registry::RegisterComponent<SpriteRenderer>("SpriteRenderer");
    Registry::RegisterComponent<MeshCollider>("MeshCollider");
    Registry::RegisterComponent<FlattenWhenTurned>("FlattenWhenTurned");

    // Texture2D and Texture share this loader. The second registration wraps it only because its
    // function must return a pointer to the base type.
    auto texture = [](const AssetRequest& r) { return LoadTextureAsset(r.path, Px(r.size.x), Px(r.size.y)); };
    AssetLoaders::Register<Texture2D>(texture, AssetLoaders::kSized);
    AssetLoaders::Register<Texture>([texture](const AssetRequest& r) -> std::shared_ptr<Texture> { return texture(r); },
                                    AssetLoaders::kSized);
    AssetLoaders::Register<Sprite>(
        [](const AssetRequest& r) -> std::shared_ptr<Sprite> {
            // An SVG sprite is rasterised at the size it will be drawn at, so that it needs no
            // scaling later; a plain texture keeps to the size in the data.
            Vector2 size = IsSvg(r.path) ? r.DrawSize() : r.size;
            auto t = LoadTextureAsset(r.path, Px(size.x), Px(size.y));
            if (!t) return nullptr;
            auto s = Sprite::Create(t);
            s->name = t->name;
            s->path = r.path;
            return s;
        },
        AssetLoaders::kSized);
    AssetLoaders::Register<Material>(LoadMaterial);
    AssetLoaders::Register<Mesh>(LoadMesh);
}

}  // namespace platform
