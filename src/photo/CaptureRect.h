#pragma once
// The arithmetic of the photo shoot's capture rectangles (screen pixels,
// origin bottom left, single precision), kept apart from the scene so that
// it can be checked number by number.
#include "platform/core/Math.h"

class CaptureRect {
public:
    // The frame of the four pictures in Rect mode: x truncated, the screen
    // height minus y truncated, the size delta times the canvas scale factor.
    // (x, y) is the frame's top-left corner on the screen.
    static platform::Rect ForFrame(platform::Vector2 topLeft, platform::Vector2 sizeDelta, float canvasScale,
                                   int screenHeight);

    // The edited picture of the final capture: 3 px in from the left, the
    // picture's size scaled by the canvas factor and by s (the squared length
    // of the picture image's local scale), 5 px narrower and 30 px lower.
    static platform::Rect ForEditedPhoto(platform::Vector2 topLeft, platform::Vector2 sizeDelta, float canvasScale,
                                         platform::Vector3 localScale, int screenHeight);

    // The part of `r` inside a target of width x height, with whole-pixel
    // edges: a rectangle that reaches past the rendered picture would read
    // pixels that were never drawn, so it is cut to the picture first. The
    // picture made from it then has exactly the pixels that exist.
    static platform::Rect ClipToTarget(const platform::Rect& r, int width, int height);

    // The size of the picture a rectangle gives: width and height truncated.
    static int PixelWidth(const platform::Rect& r) { return static_cast<int>(r.width); }
    static int PixelHeight(const platform::Rect& r) { return static_cast<int>(r.height); }
};
