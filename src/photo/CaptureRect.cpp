/*
 * Turns canvas positions and sizes into capture rectangles and cuts a rectangle to the pixels a
 * render target has.
 */
#include "photo/CaptureRect.h"

#include <algorithm>
#include <cmath>

using namespace platform;

Rect CaptureRect::ForFrame(Vector2 topLeft, Vector2 sizeDelta, float canvasScale, int screenHeight) {
    const float x = static_cast<float>(static_cast<int>(topLeft.x));
    const float y = static_cast<float>(screenHeight - static_cast<int>(topLeft.y));
    return {x, y, sizeDelta.x * canvasScale, sizeDelta.y * canvasScale};
}

Rect CaptureRect::ForEditedPhoto(Vector2 topLeft, Vector2 sizeDelta, float canvasScale, Vector3 localScale,
                                 int screenHeight) {
    // A squared length, not a plain factor: a local scale of (1, 1, 1) gives s = 3, so a 100 x 200
    // size at canvas scale 1 becomes 295 x 570.
    const float s = localScale.SqrMagnitude();
    const float left = static_cast<float>(static_cast<int>(topLeft.x) + 3);
    const float bottom = static_cast<float>(screenHeight - static_cast<int>(topLeft.y));
    return {left, bottom, sizeDelta.x * canvasScale * s - 5.0f, sizeDelta.y * canvasScale * s - 30.0f};
}

Rect CaptureRect::ClipToTarget(const Rect& r, int width, int height) {
    // Whole pixels first, as the read takes them: the origin as it is (it is
    // already whole), the size truncated as the picture's size is.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = x0 + PixelWidth(r), y1 = y0 + PixelHeight(r);
    // std::clamp needs width and height to be zero or more. For a target 100 wide, x = -10 with
    // width 50 spans -10 to 40 and is cut to 0 to 40.
    const int cx0 = std::clamp(x0, 0, width), cy0 = std::clamp(y0, 0, height);
    const int cx1 = std::clamp(x1, 0, width), cy1 = std::clamp(y1, 0, height);
    // A negative input size puts the far edge before the near one; the max turns that into an
    // empty rectangle.
    return {static_cast<float>(cx0), static_cast<float>(cy0), static_cast<float>(std::max(0, cx1 - cx0)),
            static_cast<float>(std::max(0, cy1 - cy0))};
}
