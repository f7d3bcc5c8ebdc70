#include "platform/ui/UiCamera.h"

namespace platform {

Vector2 UiCamera::ScreenSize() { return {576, 1024}; }
Vector3 UiCamera::Position() { return {0, 0, -10}; }
float UiCamera::OrthographicSize() { return 5; }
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
