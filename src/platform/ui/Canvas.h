#pragma once
// Canvas: the root of a scene's user interface. It sits on a root object
// with a RectTransform, which it keeps in front of the camera at
// `planeDistance`, sized to the logical screen (576 x 1024) divided by
// `scaleFactor` and scaled so that one canvas unit covers `scaleFactor`
// screen pixels. The camera draws it in camera space, so renders and captures
// of the camera include the UI. Children draw in hierarchy order.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Drawable.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

class Canvas : public Drawable {
public:
    CS_COMPONENT(Canvas)
    Canvas() { wantsUpdate = false; }
    Canvas(const Canvas& other);
    ~Canvas() override;

    // Screen pixels per canvas unit; 1 at the logical resolution.
    float scaleFactor = 1;
    // Distance of the canvas plane in front of the camera (world units).
    float planeDistance = 100;
    // (Drawable::sortingOrder: canvases draw by it, lower first, then in
    // scene order.)

    void Reflect(Fields& f) override;
    bool IsScreenSpace() const override { return true; }
    bool StartsScreenLayer() const override { return true; }
    void Draw(RenderContext& context) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Sets the factor and re-lays the root at once.
    void SetScaleFactor(float factor);
    // The canvas size in canvas units.
    Vector2 size() const;
    RectTransform* rectTransform() const;

    // Between world space and screen pixels for objects of this canvas.
    Vector2 WorldToScreen(Vector3 world) const;
    // The world point on this canvas's plane under a screen point.
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Places the root RectTransform in front of the camera (done whenever
    // the canvas is read; call after moving the camera by hand).
    void Drive();

    // Enabled canvases on active root objects of the loaded scenes, in
    // drawing order.
    static std::vector<Canvas*> ActiveCanvases();

    // The logical screen and the main camera's mapping of it.
    static Vector2 ScreenSize();
    static Vector2 WorldToScreenPoint(Vector3 world);
    static Vector3 ScreenToWorldPoint(Vector2 screen, float z = 0);
    // World units per screen pixel of the main camera.
    static float WorldUnitsPerPixel();
    static Vector3 CameraPosition();
};

}  // namespace platform
