#pragma once
// PaintScene: what the texture painter asks of the rest of the engine, in
// one place. The engine's answers: rays go to MeshCollider::RaycastAll
// (world +z), screen points through Camera::main(), the main texture is that
// of material 0 of the object's Renderer (set on the renderer's own copy of
// the material). Each question is a replaceable function so that tests and
// tools can stand in something else; ResetToDefaults() brings back the
// engine's answers.
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/render/Texture2D.h"

namespace platform {

class GameObject;

struct PaintRayHit {
    GameObject* gameObject = nullptr;  // the object whose collider the ray met first
    Vector2 textureCoord{};            // u, v in 0..1 (v = 0 the bottom row)
    float distance = 0;                // along +z from the ray's origin
};

// Layer masks: bit n stands for layer n.
constexpr int kAllLayers = ~0;

class PaintScene {
public:
    // The first collider a ray from `origin` along world +z meets, among the
    // enabled colliders on active objects whose layer is in `layerMask`.
    using RaycastFn = std::function<std::optional<PaintRayHit>(Vector3 origin, int layerMask)>;
    // The world point under a screen point (logical pixels, origin bottom
    // left) on the main camera's near side, from where a +z ray goes into
    // the scene.
    using ScreenToWorldFn = std::function<Vector3(Vector2 screen)>;
    // Main texture ("_MainTex") of material 0 of the object's renderer;
    // nullptr when it has none.
    using GetMainTextureFn = std::function<std::shared_ptr<Texture>(GameObject& object)>;
    // Sets it; false when the object has no renderer material to show it.
    using SetMainTextureFn = std::function<bool(GameObject& object, std::shared_ptr<Texture> texture)>;

    static void SetRaycast(RaycastFn fn);
    static void SetScreenToWorld(ScreenToWorldFn fn);
    static void SetMainTextureAccess(GetMainTextureFn get, SetMainTextureFn set);
    // Back to the engine's defaults.
    static void ResetToDefaults();

    static std::optional<PaintRayHit> Raycast(Vector3 origin, int layerMask = kAllLayers);
    static Vector3 ScreenToWorldPoint(Vector2 screen);
    // Depth (world z) of the main camera's plane: ScreenToWorldPoint's z.
    static float CameraPlaneZ() { return ScreenToWorldPoint({0, 0}).z; }
    static std::shared_ptr<Texture> MainTexture(GameObject& object);
    static bool SetMainTexture(GameObject& object, std::shared_ptr<Texture> texture);
};

}  // namespace platform
