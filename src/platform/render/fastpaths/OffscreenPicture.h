#pragma once
// OffscreenPicture: a drawing made through the renderer into an off-screen
// target and kept as a Texture2D with straight alpha, to be drawn again like
// any picture (turned, scaled, its transparent border skipped by the
// backend).
//
// Why it is read back: SDL blends into a render target as it blends into the
// screen (colour times alpha added to what is there), so a target that
// starts transparent ends up holding premultiplied colour. Blended again as
// an ordinary picture, its colours would be multiplied by alpha twice, which
// darkens every soft edge. SDL's software renderer has no premultiplied
// blend, so the colours are divided by alpha once, when the picture is made.
#include <memory>

#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace platform {

class RenderBackend;

class OffscreenPicture {
public:
    OffscreenPicture() = default;
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    // Makes a transparent width x height target the current one; false when
    // the backend cannot (the previous target stays current).
    bool Begin(RenderBackend& backend, int width, int height);
    // Reads what was drawn into texture() and makes the previous target
    // current again (with no clip).
    void End();

    // The last picture made, straight alpha; null before the first.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    // Premultiplied colour (what a render target holds) to straight alpha.
    static void ToStraightAlpha(Texture2D& picture);

private:
    RenderBackend* backend_ = nullptr;
    RenderTexture* previous_ = nullptr;
    std::unique_ptr<RenderTexture> target_;
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace platform
