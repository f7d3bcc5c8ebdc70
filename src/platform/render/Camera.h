#pragma once
// Camera: orthographic, looking along its +z axis. orthographicSize is half
// the picture's height in world units: the default 5 makes one world unit
// 102.4 logical pixels on the 576 x 1024 screen. Screen points have the
// origin at the bottom left, y up, in pixels of the target (the screen, or
// targetTexture when set); their z is the distance in front of the camera.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderTexture.h"

namespace platform {

enum class CameraClearFlags { SolidColor, Depth, Nothing };
template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::string_view names[] = {"SolidColor", "Depth", "Nothing"};
};

class Camera : public Component {
public:
    CS_COMPONENT(Camera)
    Camera() { wantsUpdate = false; }
    Camera(const Camera& other);
    ~Camera() override;

    float orthographicSize = 5.0f;
    bool orthographic = true;  // perspective is not offered
    Color backgroundColor = Color::black();
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;           // cameras drawing to the screen go in increasing depth
    int cullingMask = -1;      // bit n: objects on layer n are drawn
    float nearClipPlane = 0.3f, farClipPlane = 1000.0f;
    std::shared_ptr<RenderTexture> targetTexture;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / pixelHeight(); }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    View view() const;

    // Draws the scene now into targetTexture (or the screen).
    void Render();

    // The enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;
};

}  // namespace platform
