#pragma once
// Pictures made from files (SVG rasterised at a size, PNG decoded), kept on
// disk between runs so that a first visit of a scene reads finished pixels
// instead of rasterising and decoding again: about nine tenths of a cold
// scene load went into that, for the same files at the same sizes every run.
//
// An entry is keyed by the source's bytes (a 64-bit hash and the length),
// the size asked for and the pixel format, so a changed file simply misses
// and is made anew. Entries are checked whole on reading (header, key,
// length and a hash of the pixels); a damaged, truncated or foreign file is
// ignored (and replaced by the next store), never trusted. Entries are
// written to a temporary name and renamed, so processes sharing the folder
// never see half an entry. The folder is kept under `maxBytes`: the first
// store of a run removes the entries used longest ago (a hit renews an
// entry's time) once the folder has grown past it.
//
// The folder: CHICKSTYLE_PICTURE_CACHE if set ("off" or empty: no cache),
// else $XDG_CACHE_HOME/chickstyle/pictures, else ~/.cache/chickstyle/pictures;
// none in the browser build (its files are held in memory).
//
// A second, read-only layer is shipped with the game: the build runs the
// game's own check of every scene with the cache pointed into the build tree
// (folder `pictures` beside the executable), so that even the very first run
// after installing reads finished pixels. It is looked in first and never
// written nor pruned; its damaged entries are ignored as the user's are. The
// folder: CHICKSTYLE_PICTURE_SHIPPED if set ("off" or empty: none), else
// `pictures` beside the executable.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Texture2D.h"

namespace platform {

class PictureCache {
public:
    // The process's cache, in the folder named above.
    static PictureCache& Shared();

    explicit PictureCache(std::filesystem::path folder, std::filesystem::path shippedFolder = {});
    // An empty folder turns the cache off (every call makes the picture).
    void SetFolder(std::filesystem::path folder);
    const std::filesystem::path& folder() const { return folder_; }
    // The shipped, read-only layer; an empty folder: none.
    void SetShippedFolder(std::filesystem::path folder) { shipped_ = std::move(folder); }
    const std::filesystem::path& shippedFolder() const { return shipped_; }
    bool enabled() const { return !folder_.empty() || !shipped_.empty(); }

    // ImageCodec::RasterizeSVG through the cache.
    std::shared_ptr<Texture2D> RasterizeSVG(const uint8_t* data, size_t size, int width, int height);
    // ImageCodec::Decode through the cache.
    std::shared_ptr<Texture2D> Decode(const uint8_t* data, size_t size, TextureFormat format = TextureFormat::RGBA32);

    // The folder's size limit, in bytes of entries.
    uint64_t maxBytes = 512ull << 20;

    struct Counts {
        int hits = 0, shippedHits = 0, misses = 0, rejected = 0, stored = 0, pruned = 0;
    };
    Counts counts;

    // What a request is known by; a file of the folder holds one.
    struct Key {
        uint64_t sourceHash = 0;
        uint64_t sourceSize = 0;
        int32_t width = 0, height = 0;  // asked for (SVG), 0 for a decode
        uint32_t format = 0;
        uint32_t kind = 0;  // 1 rasterised SVG, 2 decoded picture
        bool operator==(const Key&) const = default;
    };
    std::filesystem::path PathOf(const Key& key) const { return PathIn(folder_, key); }
    static std::filesystem::path PathIn(const std::filesystem::path& folder, const Key& key);

private:
    std::shared_ptr<Texture2D> Find(const Key& key);
    std::shared_ptr<Texture2D> Read(const std::filesystem::path& path, const Key& key);
    void Store(const Key& key, const Texture2D& picture);
    void Prune();

    std::filesystem::path folder_;
    std::filesystem::path shipped_;
    bool warnedStore_ = false;
    bool pruned_ = false;
};

}  // namespace platform
