#pragma once
// RenderTexture: an off-screen picture the renderer draws into (a camera's
// targetTexture) and that ReadPixels reads back while it is the active one.
// Its pixels live with the backend; Release() frees them, the next use
// creates them again (empty).
#include <memory>

#include "platform/render/Texture.h"

namespace platform {

class RenderTexture : public Texture {
public:
    // `depth` (bits of depth buffer) is accepted for the engine's usual
    // signature: draw order, not depth, decides what is on top here.
    RenderTexture(int width, int height, int depth = 0) : width_(width), height_(height), depth_(depth) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    int depth() const { return depth_; }

    bool Create();
    void Release();
    bool IsCreated() const;

    // The render target ReadPixels reads; none means the screen.
    static inline std::shared_ptr<RenderTexture> active;

private:
    int width_, height_, depth_;
};

}  // namespace platform
