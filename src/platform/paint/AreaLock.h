#pragma once
// AreaLock: keeps one stroke inside the region it started in. The texture is
// divided into a grid of cells (the "area lock mask", of a size the scene
// picks: finer cells separate regions divided by thinner lines; at the
// texture's own size it is exact). A cell is open when any of its texels may
// be painted by the brush's switches (mask region, not black). When a
// stroke first touches an open cell, the open cells connected to it (4-way)
// become the locked region, and until the stroke ends only texels of those
// cells are painted. Strokes that start on closed ground paint nothing until
// they reach an open cell.
#include <cstdint>
#include <vector>

#include "platform/paint/BrushPainter.h"

namespace platform {

class AreaLock {
public:
    // Grid size in cells (at least 1 x 1). Drops the open cells and any lock.
    void SetSize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Marks the open cells for a texture of textureWidth x textureHeight
    // under the brush's switches. One pass over the texels; the painter
    // calls it only when the mask, the picture or the switches changed.
    void BuildOpenCells(const PaintBrush& brush, const PaintContext& context, int textureWidth, int textureHeight);
    bool hasOpenCells() const { return !open_.empty(); }
    void ForgetOpenCells() { open_.clear(), Release(); }

    // Locks to the region of the cell under texel (x, y); false (and no
    // lock) when that cell is closed or outside.
    bool LockAt(int x, int y, int textureWidth, int textureHeight);
    void Release() { locked_ = false; }
    bool locked() const { return locked_; }
    int regionCellCount() const { return regionCells_; }

    bool Allows(int x, int y, int textureWidth, int textureHeight) const {
        if (!locked_) return true;
        return region_[CellIndex(x, y, textureWidth, textureHeight)] != 0;
    }

private:
    size_t CellIndex(int x, int y, int tw, int th) const {
        int cx = static_cast<int>(static_cast<int64_t>(x) * width_ / tw);
        int cy = static_cast<int>(static_cast<int64_t>(y) * height_ / th);
        return static_cast<size_t>(cy) * width_ + cx;
    }

    int width_ = 256, height_ = 256;
    std::vector<uint8_t> open_;    // per cell: 1 open
    std::vector<uint8_t> region_;  // per cell: 1 in the locked region
    std::vector<int> queue_;
    bool locked_ = false;
    int regionCells_ = 0;
};

}  // namespace platform
