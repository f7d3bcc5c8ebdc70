#pragma once
// The view the UI maps the screen through: the logical screen size and the
// main camera (orthographic, looking along +z). Until a scene has a camera
// the engine's standard one is assumed: half-height 5 world units at
// (0, 0, -10), so one world unit is 102.4 logical pixels.
#include "platform/core/Math.h"

namespace platform {

class UiCamera {
public:
    struct View {
        Vector3 position;
        float orthographicSize;
        float WorldUnitsPerPixel() const;
    };
    // The main camera's placement, looked up once.
    static View Current();
    static Vector2 ScreenSize();
    static Vector3 Position();
    static float OrthographicSize();  // half the view's height in world units
    static float WorldUnitsPerPixel();
    static Vector2 WorldToScreen(Vector3 world);
    static Vector3 ScreenToWorld(Vector2 screen, float z);
};

}  // namespace platform
