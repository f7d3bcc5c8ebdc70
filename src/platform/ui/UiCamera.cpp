/*
 * Maps points between logical screen pixels and world space through one scale and one centre.
 * Current supplies the camera placement that the other camera queries and both conversions work
 * from, so x and y survive a round trip while the camera stays still.
 */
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

UiCamera::View UiCamera::Current() {
    View v{kDefaultPosition, kDefaultOrthographicSize};
    if (Camera* c = Camera::main()) {
        v.position = c->transform()->position();
        // A zero or negative size keeps the default, because WorldToScreen divides by the scale
        // derived from it.
        if (c->orthographicSize > 0) v.orthographicSize = c->orthographicSize;
    }
    return v;
}

float UiCamera::View::WorldUnitsPerPixel() const { return 2 * orthographicSize / ScreenSize().y; }

Vector3 UiCamera::Position() { return Current().position; }
float UiCamera::OrthographicSize() { return Current().orthographicSize; }
float UiCamera::WorldUnitsPerPixel() { return Current().WorldUnitsPerPixel(); }

Vector2 UiCamera::WorldToScreen(Vector3 world) {
    View v = Current();
    float ppu = 1 / v.WorldUnitsPerPixel();
    return Vector2{world.x - v.position.x, world.y - v.position.y} * ppu + ScreenSize() / 2;
}

// The caller's z is returned unchanged; only x and y come from the screen point.
Vector3 UiCamera::ScreenToWorld(Vector2 screen, float z) {
    View v = Current();
    Vector2 p = (screen - ScreenSize() / 2) * v.WorldUnitsPerPixel();
    return {v.position.x + p.x, v.position.y + p.y, z};
}

}  // namespace platform
