/*
 * Renders a camera off screen and copies a rectangle of the result into a new picture. The steps
 * depend on shared state: RenderInto sets RenderTexture::active, and ReadAndRelease reads from it,
 * so no other target may become active in between.
 */
#include "photo/CameraCapture.h"

#include "photo/CaptureRect.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

using namespace platform;

std::shared_ptr<RenderTexture> CameraCapture::RenderInto(Camera& camera, int width, int height) {
    auto target = std::make_shared<RenderTexture>(width, height, 24);
    camera.targetTexture = target;
    RenderTexture::active = target;
    camera.Render();
    return target;
}

std::shared_ptr<Texture2D> CameraCapture::NewPicture(const Rect& source) {
    return std::make_shared<Texture2D>(CaptureRect::PixelWidth(source), CaptureRect::PixelHeight(source),
                                       TextureFormat::RGB24, false);
}

void CameraCapture::ReadAndRelease(Camera& camera, RenderTexture& target, Texture2D& picture, const Rect& source) {
    // The pixels have to be read while the target is still active and not yet released.
    picture.ReadPixels(source, 0, 0);
    camera.targetTexture = nullptr;
    RenderTexture::active = nullptr;
    target.Release();
    picture.Apply();
}

std::shared_ptr<Texture2D> CameraCapture::Take(Camera& camera, int width, int height, const Rect& source) {
    // The clipped rectangle sizes the picture and also drives the read, so the two always match.
    const Rect clipped = CaptureRect::ClipToTarget(source, width, height);
    auto picture = NewPicture(clipped);
    auto target = RenderInto(camera, width, height);
    ReadAndRelease(camera, *target, *picture, clipped);
    return picture;
}
