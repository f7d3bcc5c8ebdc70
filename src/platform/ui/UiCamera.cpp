#include "platform/ui/UiCamera.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"

namespace platform {
namespace {
constexpr Vector3 kDefaultPosition{0, 0, -10};
constexpr float kDefaultOrthographicSize = 5;
}  // namespace

Vector2 UiCamera::ScreenSize() {
    return {static_cast<float>(RenderBackend::kScreenWidth), static_cast<float>(RenderBackend::kScreenHeight)};
}

Vector3 UiCamera::Position() {
    if (Camera* c = Camera::main()) return c->transform()->position();
    return kDefaultPosition;
}

float UiCamera::OrthographicSize() {
    if (Camera* c = Camera::main(); c && c->orthographicSize > 0) return c->orthographicSize;
    return kDefaultOrthographicSize;
}

float UiCamera::WorldUnitsPerPixel() { return 2 * OrthographicSize() / ScreenSize().y; }

Vector2 UiCamera::WorldToScreen(Vector3 world) {
    Vector3 cam = Position();
    float ppu = 1 / WorldUnitsPerPixel();
    return Vector2{world.x - cam.x, world.y - cam.y} * ppu + ScreenSize() / 2;
}

Vector3 UiCamera::ScreenToWorld(Vector2 screen, float z) {
    Vector3 cam = Position();
    Vector2 p = (screen - ScreenSize() / 2) * WorldUnitsPerPixel();
    return {cam.x + p.x, cam.y + p.y, z};
}

}  // namespace platform
