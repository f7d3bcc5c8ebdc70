#pragma once
// TileBackup: texels of one texture as they were before a change, kept tile
// by tile (kTile x kTile texels) and only for the tiles the change reached,
// so a brush stroke over the lips keeps a few kilobytes, not the 4 MiB face.
//
// Save() before writing an area keeps each tile the first time it is
// reached; later saves of the same tile keep nothing more, so the backup is
// the picture as it was when the change began. Restore() writes the kept
// tiles back byte for byte and applies their rectangle for upload.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Texture2D.h"

namespace platform {

class TileBackup {
public:
    static constexpr int kTile = 32;

    explicit TileBackup(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Keeps, as they are now, the tiles `area` touches that are not kept yet.
    void Save(const RectInt& area);
    // Forgets the kept tiles whose texels are as they were, and stops
    // taking new ones (the change is over). True while some tile is left.
    bool Seal();
    // Whether some kept tile differs from the texture now.
    bool Changed() const;
    // Writes every kept tile back and applies the rectangle they cover.
    // A texture whose size changed since is left alone (false).
    bool Restore();

    bool empty() const { return tiles_.empty(); }
    size_t tileCount() const { return tiles_.size(); }
    // Texel bytes kept.
    size_t bytes() const { return saved_.size(); }

private:
    struct Tile {
        RectInt area;
        size_t offset = 0;  // into saved_, the tile's rows bottom up
    };
    bool SameAsNow(const Tile& tile) const;
    bool SizeUnchanged() const;

    std::shared_ptr<Texture2D> texture_;
    int width_ = 0, height_ = 0, pixelBytes_ = 4;
    int tilesX_ = 0, tilesY_ = 0;
    std::vector<uint8_t> kept_;  // per tile while saving: 1 when kept
    std::vector<Tile> tiles_;
    std::vector<uint8_t> saved_;
};

}  // namespace platform
