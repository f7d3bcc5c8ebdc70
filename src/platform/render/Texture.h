#pragma once
// Texture: what a material, an image or a raw image shows. Two kinds exist:
// Texture2D (pixels kept on the CPU, uploaded lazily) and RenderTexture (an
// off-screen target the renderer draws into). The backend keeps its copy of
// a texture in `backendData`, which dies with the texture.
#include <cstdint>
#include <memory>

#include "platform/core/Asset.h"

namespace platform {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture : public Asset {
public:
    Texture() = default;
    // A copy is a new texture: it shares nothing with the backend's copy of the original.
    Texture(const Texture& other) : Asset(other), filterMode(other.filterMode), wrapMode(other.wrapMode) {}
    Texture& operator=(const Texture& other) {
        Asset::operator=(other);
        filterMode = other.filterMode;
        wrapMode = other.wrapMode;
        backendData.reset();
        return *this;
    }
    ~Texture() override = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // The renderer's side of this texture (opaque here; see RenderBackend).
    struct BackendData {
        virtual ~BackendData() = default;
    };
    mutable std::unique_ptr<BackendData> backendData;

    // A process-wide unique number, for caches that must not confuse a
    // texture with a later one at the same address.
    uint64_t uniqueId() const { return id_; }

private:
    static uint64_t NextId() {
        static uint64_t next = 0;
        return ++next;
    }
    uint64_t id_ = NextId();
};

}  // namespace platform
