/*
 * Copies 32 x 32 tiles of a texture's texels into one packed byte buffer, so that a change can be
 * undone without holding the whole picture. The size read at construction fixes the tile grid, and
 * the comparing and copying code runs only while the texture still has that size. Save fills the
 * buffer before texels are written, Seal then drops what ended up equal, and Restore copies the
 * rest back.
 */
#include "platform/paint/TileBackup.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

TileBackup::TileBackup(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)) {
    if (!texture_) return;
    width_ = texture_->width();
    height_ = texture_->height();
    pixelBytes_ = texture_->bytesPerPixel();
    // Rounds up so a partial tile at the edge counts: a width of 70 gives (70 + 31) / 32 = 3
    // columns.
    tilesX_ = (width_ + kTile - 1) / kTile;
    tilesY_ = (height_ + kTile - 1) / kTile;
    kept_.assign(static_cast<size_t>(tilesX_) * tilesY_, 0);
}

bool TileBackup::SizeUnchanged() const {
    return texture_ && texture_->width() == width_ && texture_->height() == height_ &&
           texture_->bytesPerPixel() == pixelBytes_;
}

void TileBackup::Save(const RectInt& area) {
    // An empty kept_ means there was no texture, it had no area, or Seal has already run.
    if (kept_.empty() || area.empty() || !SizeUnchanged()) return;
    const RectInt inside = area.Intersect({0, 0, width_, height_});
    if (inside.empty()) return;
    const uint8_t* pixels = std::as_const(*texture_).bytes();
    const size_t rowBytes = static_cast<size_t>(width_) * pixelBytes_;
    // yMax() is exclusive, hence the - 1: rows 0 to 31 touch tile row 0 only.
    for (int ty = inside.y / kTile; ty <= (inside.yMax() - 1) / kTile; ++ty) {
        for (int tx = inside.x / kTile; tx <= (inside.xMax() - 1) / kTile; ++tx) {
            uint8_t& kept = kept_[static_cast<size_t>(ty) * tilesX_ + tx];
            if (kept) continue;
            kept = 1;
            Tile tile;
            // Edge tiles are cut to the texture: at width 70 the third column is 6 texels wide.
            tile.area = RectInt{tx * kTile, ty * kTile, kTile, kTile}.Intersect({0, 0, width_, height_});
            tile.offset = saved_.size();
            const size_t span = static_cast<size_t>(tile.area.width) * pixelBytes_;
            saved_.resize(saved_.size() + span * tile.area.height);
            // Taken after the resize, which may move the buffer.
            uint8_t* out = saved_.data() + tile.offset;
            for (int y = tile.area.y; y < tile.area.yMax(); ++y, out += span)
                std::memcpy(out, pixels + y * rowBytes + static_cast<size_t>(tile.area.x) * pixelBytes_, span);
            tiles_.push_back(tile);
        }
    }
}

// Callers check SizeUnchanged() first, since this dereferences texture_ and indexes by the stored
// size.
bool TileBackup::SameAsNow(const Tile& tile) const {
    const uint8_t* pixels = std::as_const(*texture_).bytes();
    const size_t rowBytes = static_cast<size_t>(width_) * pixelBytes_;
    const size_t span = static_cast<size_t>(tile.area.width) * pixelBytes_;
    const uint8_t* kept = saved_.data() + tile.offset;
    for (int y = tile.area.y; y < tile.area.yMax(); ++y, kept += span)
        if (std::memcmp(kept, pixels + y * rowBytes + static_cast<size_t>(tile.area.x) * pixelBytes_, span) != 0)
            return false;
    return true;
}

bool TileBackup::Changed() const {
    // Texels can't be compared at another size, so having kept any tile counts as a change.
    if (!SizeUnchanged()) return !tiles_.empty();
    return std::any_of(tiles_.begin(), tiles_.end(), [&](const Tile& t) { return !SameAsNow(t); });
}

bool TileBackup::Seal() {
    if (SizeUnchanged()) {
        std::vector<Tile> left;
        std::vector<uint8_t> bytes;
        for (const Tile& t : tiles_) {
            if (SameAsNow(t)) continue;
            const size_t size = static_cast<size_t>(t.area.width) * t.area.height * pixelBytes_;
            Tile moved = t;
            // Offsets are rewritten as the bytes close up: if a 4096-byte first tile is dropped,
            // the second moves from 4096 to 0.
            moved.offset = bytes.size();
            bytes.insert(bytes.end(), saved_.begin() + static_cast<std::ptrdiff_t>(t.offset),
                         saved_.begin() + static_cast<std::ptrdiff_t>(t.offset + size));
            left.push_back(moved);
        }
        tiles_ = std::move(left);
        saved_ = std::move(bytes);
    }
    saved_.shrink_to_fit();
    tiles_.shrink_to_fit();
    // With no flags left, later Save calls return at once.
    kept_ = {};
    return !tiles_.empty();
}

bool TileBackup::Restore() {
    if (tiles_.empty()) return true;
    if (!SizeUnchanged()) return false;
    uint8_t* pixels = texture_->bytes();
    const size_t rowBytes = static_cast<size_t>(width_) * pixelBytes_;
    RectInt touched;
    for (const Tile& t : tiles_) {
        const size_t span = static_cast<size_t>(t.area.width) * pixelBytes_;
        const uint8_t* kept = saved_.data() + t.offset;
        for (int y = t.area.y; y < t.area.yMax(); ++y, kept += span)
            std::memcpy(pixels + y * rowBytes + static_cast<size_t>(t.area.x) * pixelBytes_, kept, span);
        touched = touched.Union(t.area);
    }
    texture_->Apply(touched.x, touched.y, touched.width, touched.height);
    return true;
}

}  // namespace platform
