#pragma once
// Taking a picture with a camera: render it into an off-screen target, read a
// rectangle of that target into a new 24-bit RGB picture, let the target go.
// The photo shoot's shutter does it in one go; the final capture spreads the
// steps over frames (the picture exists before its pixels are read).
#include <memory>

#include "platform/core/Math.h"

namespace platform {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace platform

class CameraCapture {
public:
    // A target of width x height (24-bit depth) made the camera's target and
    // the active one, with the camera rendered into it.
    static std::shared_ptr<platform::RenderTexture> RenderInto(platform::Camera& camera, int width, int height);

    // An empty RGB24 picture (no mip levels) of the rectangle's whole-pixel size.
    static std::shared_ptr<platform::Texture2D> NewPicture(const platform::Rect& source);

    // Reads `source` of the active target into `picture` at (0, 0), clears the
    // camera's and the active target, frees `target` and applies the picture.
    static void ReadAndRelease(platform::Camera& camera, platform::RenderTexture& target,
                               platform::Texture2D& picture, const platform::Rect& source);

    // All of it at once: `source` (clipped to the target) of a width x height
    // render of the camera.
    static std::shared_ptr<platform::Texture2D> Take(platform::Camera& camera, int width, int height,
                                                     const platform::Rect& source);
};
