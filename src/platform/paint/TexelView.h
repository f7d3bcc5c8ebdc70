#pragma once
// TexelView: fast 8-bit reads of a texture the painter only looks at (mask,
// pattern, the picture the drawing texture came from). RGBA32 textures are
// read in place; other formats are converted once per change (version).
// Sync() before each use: it notices a new texture, a new size or new pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture2D.h"

namespace platform {

class TexelView {
public:
    // Binds `texture` (nullptr unbinds). Cheap when nothing changed.
    void Sync(const std::shared_ptr<Texture2D>& texture);
    void Clear();

    bool valid() const { return texels_ != nullptr && width_ > 0 && height_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Texture2D* texture() const { return bound_.get(); }

    bool SameSize(int w, int h) const { return w == width_ && h == height_; }
    const Color32* Row(int y) const { return texels_ + static_cast<size_t>(y) * width_; }

    // The texel at the same texture coordinate as texel (x, y) of a picture
    // of targetWidth x targetHeight (the same texel when the sizes match).
    const Color32& At(int x, int y, int targetWidth, int targetHeight) const {
        if (targetWidth == width_ && targetHeight == height_) return texels_[static_cast<size_t>(y) * width_ + x];
        int sx = static_cast<int>(static_cast<int64_t>(x) * width_ / targetWidth);
        int sy = static_cast<int>(static_cast<int64_t>(y) * height_ / targetHeight);
        return texels_[static_cast<size_t>(sy) * width_ + sx];
    }

private:
    std::shared_ptr<Texture2D> bound_;
    uint64_t version_ = 0;
    int width_ = 0, height_ = 0;
    const void* storage_ = nullptr;  // where the texture kept its pixels when bound
    const Color32* texels_ = nullptr;
    std::vector<Color32> converted_;
};

}  // namespace platform
