/*
 * Keeps a list of enabled cameras and converts points between world space, target pixels and
 * viewport fractions. Conversions build a new View from the Transform and the target's current
 * size, so a moved camera or a changed target takes effect at once. OnEnable adds to the list,
 * OnDisable and the destructor take out, and the lookups check the active state again.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"

namespace platform {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}
void Forget(Camera* c) {
    auto& l = Cameras();
    l.erase(std::remove(l.begin(), l.end(), c), l.end());
}
}  // namespace

// The copy shares the target texture with its source and joins the camera list only through its
// own OnEnable.
Camera::Camera(const Camera& o)
    : Component(o), orthographicSize(o.orthographicSize), orthographic(o.orthographic),
      backgroundColor(o.backgroundColor), clearFlags(o.clearFlags), depth(o.depth), cullingMask(o.cullingMask),
      nearClipPlane(o.nearClipPlane), farClipPlane(o.farClipPlane), targetTexture(o.targetTexture) {
    wantsUpdate = false;
}

Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
    // The search keeps a repeated call from listing the camera twice.
    if (std::find(Cameras().begin(), Cameras().end(), this) == Cameras().end()) Cameras().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : RenderBackend::kScreenWidth; }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : RenderBackend::kScreenHeight; }

View Camera::view() const {
    View v;
    v.cameraPosition = transform()->position();
    v.cameraRotation = transform()->rotation();
    // A size of zero or less would leave the view without height, so the default of 5 stands in.
    v.orthographicSize = orthographicSize > 0 ? orthographicSize : 5.0f;
    v.targetWidth = pixelWidth();
    v.targetHeight = pixelHeight();
    return v;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return view().WorldToTarget(world); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return view().TargetToWorld(screen); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    // Pixel 288 on a target 576 wide becomes 0.5; z stays a distance.
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
    return ScreenToWorldPoint({p.x * pixelWidth(), p.y * pixelHeight(), p.z});
}

void Camera::Render() { RenderSystem::RenderCamera(*this); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras()) {
        if (!c->isActiveAndEnabled()) continue;
        // A tagged camera wins even when an untagged one comes earlier in the list.
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::Reflect(Fields& f) {
    f.Field("orthographicSize", orthographicSize);
    f.Field("backgroundColor", backgroundColor);
    f.Field("clearFlags", clearFlags);
    f.Field("depth", depth);
    f.Field("cullingMask", cullingMask);
}

}  // namespace platform
