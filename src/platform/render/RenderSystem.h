#pragma once
// RenderSystem: draws the loaded scenes through their cameras, in the frame
// loop's render phase. The window build draws every frame; headless runs
// draw only frames the loop asks for (RequestFrame) and otherwise leave the
// screen stale, to be drawn the moment something reads it (ReadPixels of the
// screen, a screenshot). Camera::Render draws at once, always.
//
// An object with an enabled FlattenWhenTurned that is turned in the view
// takes its subtree's world drawables and is sorted in their place: it draws
// them as one picture.
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"

namespace platform {

class RenderSystem {
public:
    // Adds the render hook ("render") to the main loop and makes the
    // backend able to draw a stale screen on demand. Drawing every frame, it
    // also uploads each newly loaded scene's pictures in the frame that
    // loads it (see UploadAhead).
    static void Install(bool drawEveryFrame);
    static void Uninstall();
    static bool drawEveryFrame();

    // This frame must be drawn (headless): a screenshot or capture follows.
    static void RequestFrame();

    // Draws the screen now: every enabled camera without a target, by
    // depth; with no such camera, a default view (camera at the origin,
    // z -10, orthographic size 5) over a black background.
    static void RenderFrame();
    // One camera into its target (or the screen), now.
    static void RenderCamera(Camera& camera);
    // The drawing itself, for the given view and layer mask.
    static void DrawScene(RenderContext& context, int cullingMask = -1);

    // Frames drawn since Install (for tests and the driver).
    static long long framesDrawn();
};

}  // namespace platform
