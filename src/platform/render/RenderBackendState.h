#pragma once
// Inside the backend: what RenderBackend keeps per texture, per scaled copy
// and per cached mesh, shared by RenderBackend.cpp (the plain drawing path)
// and the caches in render/fastpaths (ScaledCopies, MeshPictures,
// UnderlayFold). Nothing outside the renderer includes it.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/fastpaths/Resample.h"

namespace platform {
namespace backend {

inline uint8_t Quantise(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

inline uint32_t ToArgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

inline SDL_Rect ToSdl(const RectInt& r, int targetHeight) { return {r.x, targetHeight - r.yMax(), r.width, r.height}; }

inline bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// Region helpers of the uploads, also used by the caches. ConvertRegion
// converts rows of a Texture2D region into ARGB8888 rows (SDL order) and
// reports which of the pixels are visible.
struct RowStats {
    int minX = INT32_MAX, maxX = -1, minY = INT32_MAX, maxY = -1;
    bool opaque = true;
};
void ConvertRegion(const Texture2D& t, const RectInt& area, uint8_t* dst, int pitch, RowStats& st);
RectInt ContentOf(const RowStats& st);
Texture2D Crop(const Texture2D& t, const RectInt& r);
void Tint(Texture2D& t, uint32_t argb);

}  // namespace backend

// What the backend keeps per texture: the SDL copy and what it learnt while
// uploading (where the visible pixels are, whether all are opaque).
struct SdlTextureData : Texture::BackendData {
    std::weak_ptr<int> owner;
    RenderBackend* backend = nullptr;
    const Texture* texture = nullptr;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t version = 0;
    bool isTarget = false;
    RectInt content;  // texture pixels (origin bottom left) that are not fully transparent
    bool opaque = false;
    bool underMesh = false;  // the texture of a cached mesh picture (see RenderSettings::foldUnderlays)
    long long lastUse = 0;   // `ticks` at the last draw (see RenderSettings::dropIdleUploadsAfterFrames)
    FilterMode filter = FilterMode::Bilinear;
    // The areas of the last uploads, newest last, so that a picture made from
    // an older version can be brought up to date in part.
    struct Change {
        uint64_t from, version;  // the upload took the texture from `from` to `version`
        RectInt area;
    };
    std::vector<Change> changes;
    // Area changed since `version`; nullopt when that is no longer known.
    std::optional<RectInt> ChangedSince(uint64_t since) const {
        if (since == this->version) return RectInt{};
        if (changes.empty() || changes.front().from > since) return std::nullopt;
        RectInt r;
        for (auto& c : changes)
            if (c.version > since) r = r.Union(c.area);
        return r;
    }
    ~SdlTextureData() override;
};

struct ScaledKey {
    uint64_t texture;
    int sx, sy, sw, sh, dw, dh;
    uint32_t tint;
    bool operator==(const ScaledKey&) const = default;
};
struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const {
        size_t h = std::hash<uint64_t>()(k.texture);
        for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh, static_cast<int>(k.tint)}) h = h * 1000003u ^ static_cast<size_t>(v);
        return h;
    }
};
struct ScaledEntry {
    uint64_t version = 0;
    long long lastFrame = -10;  // drawn frames: a streak is a run of drawn frames
    long long lastTick = 0;     // frames drawn or skipped: how the entry ages
    int streak = 0;
    SDL_Texture* tex = nullptr;
    RectInt content;
    bool opaque = false;
    // A resampled copy too large for one frame's budget, made a band of rows
    // a frame until it is done (the draw stays scaled meanwhile).
    std::unique_ptr<BandedResample> building;
    bool waited = false;  // a drawn frame passed before its first band (BuildCopy)
};

struct MeshEntry {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    uint64_t texture = 0, version = 0;
    long long lastFrame = -10;  // drawn frames: a streak is a run of drawn frames
    long long lastTick = 0;     // frames drawn or skipped: how the entry ages
    int streak = 0;
    std::unique_ptr<RenderTexture> picture;
    RectInt box;  // where the picture goes, target pixels
    // The picture with the underlay beneath it (see FoldUnderlay), made from
    // the picture at `compositeVersion` with the underlay's corner at
    // `compositeAt`; `dirty` is what UpdatePicture redrew since (box pixels).
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    std::unique_ptr<SDL_Texture, TextureDeleter> composite;
    uint64_t compositeVersion = 0;
    std::pair<int, int> compositeAt{0, 0};
    RectInt dirty;
};

struct RenderBackend::Impl {
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    long long frame = 0;
    long long ticks = 0;  // frames drawn or skipped: how uploads and caches age (Tick)
    long long copyPixelsThisFrame = 0;  // work on scaled copies in this frame (TakeCopyBudget, CopyRowsWithinBudget)
    std::optional<Rect> clip;
    std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash> scaled;
    std::unordered_map<uint64_t, MeshEntry> meshes;
    std::unordered_set<SdlTextureData*> uploads;  // every live SDL copy of a texture
    std::vector<uint32_t> scratch;
    std::vector<SDL_Vertex> vertices;
    std::vector<std::pair<int, int>> primitives;

    void FreeScaled(ScaledEntry& e) {
        if (e.tex) SDL_DestroyTexture(e.tex);
        e.tex = nullptr;
        e.building.reset();
        e.waited = false;
    }
    // Copies of the same part of the same picture at other sizes that this
    // frame did not draw: a picture that settles at a new size (the chick
    // zoomed, a panel grown) leaves them behind, and they held 20 MB until
    // they aged out.
    void FreeOtherSizes(const ScaledKey& key, long long drawnFrame) {
        for (auto it = scaled.begin(); it != scaled.end();) {
            const ScaledKey& k = it->first;
            const bool sibling = k.texture == key.texture && k.sx == key.sx && k.sy == key.sy && k.sw == key.sw &&
                                 k.sh == key.sh && k.tint == key.tint && !(k == key);
            if (sibling && it->second.lastFrame < drawnFrame) {
                FreeScaled(it->second);
                it = scaled.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The conversion buffer goes once it served a large picture: kept, it
    // held the largest composite's size for the rest of the run.
    void TrimScratch() {
        if (scratch.capacity() > (1u << 18)) std::vector<uint32_t>().swap(scratch);
    }
    ~Impl() {
        for (auto& [k, e] : scaled) FreeScaled(e);
        meshes.clear();
    }
};

}  // namespace platform
