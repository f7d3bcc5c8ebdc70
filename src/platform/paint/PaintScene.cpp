#include "platform/paint/PaintScene.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshCollider.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

// The main camera's picture; until a scene has a camera the engine's
// standard one is assumed: orthographic, half-height 5 world units, at
// (0, 0, -10), 576 x 1024 pixels.
Vector3 EngineScreenToWorld(Vector2 screen) {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    constexpr float kScreenW = 576, kScreenH = 1024, kHalfHeight = 5, kCameraZ = -10;
    const float unitsPerPixel = 2 * kHalfHeight / kScreenH;
    return {(screen.x - kScreenW / 2) * unitsPerPixel, (screen.y - kScreenH / 2) * unitsPerPixel, kCameraZ};
}

// The mesh colliders of the loaded scenes. Colliders on layers outside the
// mask do not stop the ray: it goes on from just behind them.
std::optional<PaintRayHit> EngineRaycast(Vector3 origin, int layerMask) {
    constexpr Vector3 kForward{0, 0, 1};
    constexpr float kStepPast = 1e-4f;
    constexpr int kMaxSkipped = 32;
    float travelled = 0;
    for (int i = 0; i <= kMaxSkipped; ++i) {
        std::optional<RaycastHit> h = MeshCollider::RaycastAll(origin, kForward);
        if (!h) return std::nullopt;
        MeshCollider* c = h->collider.get();
        GameObject* go = c ? c->gameObject() : nullptr;
        if (!go) return std::nullopt;
        const int layer = go->layer;
        if (layer >= 0 && layer < 32 && (layerMask & static_cast<int>(1u << layer)))
            return PaintRayHit{go, h->textureCoord, travelled + h->distance};
        travelled += h->distance + kStepPast;
        origin = h->point + kForward * kStepPast;
    }
    return std::nullopt;
}

// Material 0 of the object's renderer. Setting goes through the renderer's
// own copy of the material, so the material asset (shared by other scenes
// and objects) never shows a painting.
std::shared_ptr<Texture> EngineMainTexture(GameObject& go) {
    auto* r = go.GetComponent<Renderer>();
    auto m = r ? r->sharedMaterial() : nullptr;
    return m ? m->mainTexture() : nullptr;
}

bool EngineSetMainTexture(GameObject& go, std::shared_ptr<Texture> texture) {
    auto* r = go.GetComponent<Renderer>();
    auto m = r ? r->material() : nullptr;
    if (!m) return false;
    m->SetMainTexture(std::move(texture));
    return true;
}

struct Hooks {
    PaintScene::RaycastFn raycast;
    PaintScene::ScreenToWorldFn screenToWorld;
    PaintScene::GetMainTextureFn getMain;
    PaintScene::SetMainTextureFn setMain;
};

Hooks& DefaultHooks() {
    static Hooks h{
        EngineRaycast,
        EngineScreenToWorld,
        EngineMainTexture,
        EngineSetMainTexture,
    };
    return h;
}

Hooks& Current() {
    static Hooks h = DefaultHooks();
    return h;
}

}  // namespace

void PaintScene::SetRaycast(RaycastFn fn) { Current().raycast = fn ? std::move(fn) : DefaultHooks().raycast; }
void PaintScene::SetScreenToWorld(ScreenToWorldFn fn) {
    Current().screenToWorld = fn ? std::move(fn) : DefaultHooks().screenToWorld;
}
void PaintScene::SetMainTextureAccess(GetMainTextureFn get, SetMainTextureFn set) {
    Current().getMain = get ? std::move(get) : DefaultHooks().getMain;
    Current().setMain = set ? std::move(set) : DefaultHooks().setMain;
}
void PaintScene::ResetToDefaults() { Current() = DefaultHooks(); }

std::optional<PaintRayHit> PaintScene::Raycast(Vector3 origin, int layerMask) { return Current().raycast(origin, layerMask); }
Vector3 PaintScene::ScreenToWorldPoint(Vector2 screen) { return Current().screenToWorld(screen); }
std::shared_ptr<Texture> PaintScene::MainTexture(GameObject& object) { return Current().getMain(object); }
bool PaintScene::SetMainTexture(GameObject& object, std::shared_ptr<Texture> texture) {
    return Current().setMain(object, std::move(texture));
}

}  // namespace platform
