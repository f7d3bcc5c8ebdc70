/*
 * Reduces the texture to a grid of open and closed cells, then flood-fills from the cell a stroke
 * touches to find the region it may paint. BuildOpenCells must run before LockAt, which fails on
 * an empty grid, and SetSize discards the grid, so it has to be built again.
 */
#include "platform/paint/AreaLock.h"

#include <algorithm>

namespace platform {

void AreaLock::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    ForgetOpenCells();
}

namespace {
// Texels [first, last) whose cell (floor(t * cells / texels)) is cell c; a cell
// finer than a texel takes the texel it lies in.
inline void TexelsOfCell(int c, int cells, int texels, int& first, int& last) {
    // Both bounds are rounded up. With 4 cells over 10 texels, cell 1 gets first = 13 / 4 = 3 and
    // last = 23 / 4 = 5, so texels 3 and 4.
    first = static_cast<int>((static_cast<int64_t>(c) * texels + cells - 1) / cells);
    last = static_cast<int>((static_cast<int64_t>(c + 1) * texels + cells - 1) / cells);
    // With 8 cells over 4 texels, cell 1 gives 1 and 1, an empty range, so it takes texel 4 / 8 =
    // 0.
    if (last <= first) {
        first = static_cast<int>(static_cast<int64_t>(c) * texels / cells);
        last = first + 1;
    }
}
}  // namespace

void AreaLock::BuildOpenCells(const PaintBrush& brush, const PaintContext& context, int tw, int th) {
    // The old region was computed from the previous open cells, so the lock cannot outlive them.
    Release();
    open_.assign(static_cast<size_t>(width_) * height_, 0);
    if (tw <= 0 || th <= 0) return;
    for (int cy = 0; cy < height_; ++cy) {
        int y0, y1;
        TexelsOfCell(cy, height_, th, y0, y1);
        for (int cx = 0; cx < width_; ++cx) {
            int x0, x1;
            TexelsOfCell(cx, width_, tw, x0, x1);
            uint8_t open = 0;
            for (int y = y0; y < y1 && !open; ++y)
                for (int x = x0; x < x1 && !open; ++x) open = BrushPainter::TexelOpen(brush, context, x, y, tw, th);
            open_[static_cast<size_t>(cy) * width_ + cx] = open;
        }
    }
}

bool AreaLock::LockAt(int x, int y, int tw, int th) {
    locked_ = false;
    regionCells_ = 0;
    if (open_.empty() || x < 0 || y < 0 || x >= tw || y >= th) return false;
    const int start = static_cast<int>(CellIndex(x, y, tw, th));
    if (!open_[start]) return false;
    region_.assign(open_.size(), 0);
    queue_.clear();
    queue_.push_back(start);
    region_[start] = 1;
    for (size_t head = 0; head < queue_.size(); ++head) {
        const int c = queue_[head];
        const int cx = c % width_, cy = c / width_;
        auto visit = [&](int nx, int ny) {
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) return;
            const int n = ny * width_ + nx;
            // Marked when queued, not when visited, so a cell reached from several neighbours
            // enters once and the queue's final size is the region's cell count.
            if (open_[n] && !region_[n]) region_[n] = 1, queue_.push_back(n);
        };
        visit(cx - 1, cy), visit(cx + 1, cy), visit(cx, cy - 1), visit(cx, cy + 1);
    }
    regionCells_ = static_cast<int>(queue_.size());
    locked_ = true;
    return true;
}

}  // namespace platform
