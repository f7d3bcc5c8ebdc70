#include "platform/paint/TexelView.h"

namespace platform {

void TexelView::Clear() {
    bound_.reset();
    version_ = 0;
    width_ = height_ = 0;
    storage_ = nullptr;
    texels_ = nullptr;
    converted_.clear();
}

void TexelView::Sync(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        Clear();
        return;
    }
    const Texture2D& t = *texture;
    // SetPixel changes of an RGBA32 texture are seen at once (same storage);
    // a converted copy follows the texture's Apply().
    if (texture == bound_ && t.version() == version_ && t.width() == width_ && t.height() == height_ &&
        t.bytes() == storage_)
        return;
    bound_ = texture;
    version_ = t.version();
    width_ = t.width();
    height_ = t.height();
    storage_ = t.bytes();
    if (const Color32* raw = t.Raw32()) {
        converted_.clear();
        texels_ = raw;
    } else {
        converted_ = t.GetPixels32();
        texels_ = converted_.data();
    }
}

}  // namespace platform
