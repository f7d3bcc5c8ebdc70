/*
 * Redirects drawing into a transparent target and turns the result into a straight-alpha texture.
 * Begin keeps the backend's current target and switches to its own; the caller then draws, and End
 * reads the pixels back, divides them by alpha and restores the kept target. A set backend_ marks
 * a Begin that succeeded, so End after a failed one does nothing.
 */
#include "platform/render/fastpaths/OffscreenPicture.h"

#include <algorithm>

#include "platform/render/RenderBackend.h"

namespace platform {

bool OffscreenPicture::Begin(RenderBackend& backend, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (!target_ || target_->width() != width || target_->height() != height)
        target_ = std::make_unique<RenderTexture>(width, height);
    previous_ = backend.target();
    if (!backend.SetTarget(target_.get())) return false;
    backend_ = &backend;
    backend.Clear(Color::clear());
    return true;
}

void OffscreenPicture::End() {
    if (!backend_) return;
    const int w = target_->width(), h = target_->height();
    // A picture of another size is a new texture, so that the backend
    // uploads it afresh; one of the same size is refilled in place.
    if (!texture_ || texture_->width() != w || texture_->height() != h)
        texture_ = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
    backend_->ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, *texture_, 0, 0);
    ToStraightAlpha(*texture_);
    texture_->Apply();
    backend_->SetTarget(previous_);
    backend_ = nullptr;
}

void OffscreenPicture::ToStraightAlpha(Texture2D& picture) {
    Color32* p = picture.Raw32();
    if (!p) return;
    const size_t n = static_cast<size_t>(picture.width()) * picture.height();
    for (size_t i = 0; i < n; ++i) {
        const unsigned a = p[i].a;
        if (a == 255) continue;
        if (a == 0) {
            p[i] = {0, 0, 0, 0};
            continue;
        }
        // Half of alpha is added to round to nearest: colour 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The clamp holds a colour above its alpha at 255 instead of letting it wrap.
        auto div = [a](uint8_t c) { return static_cast<uint8_t>(std::min(255u, (c * 255u + a / 2) / a)); };
        p[i] = {div(p[i].r), div(p[i].g), div(p[i].b), p[i].a};
    }
}

}  // namespace platform
