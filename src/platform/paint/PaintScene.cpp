#include "platform/paint/PaintScene.h"

namespace platform {
namespace {

// Until a scene has its own camera the engine's standard one is assumed:
// orthographic, half-height 5 world units, at (0, 0, -10), 576 x 1024 pixels.
Vector3 StandardScreenToWorld(Vector2 screen) {
    constexpr float kScreenW = 576, kScreenH = 1024, kHalfHeight = 5, kCameraZ = -10;
    const float unitsPerPixel = 2 * kHalfHeight / kScreenH;
    return {(screen.x - kScreenW / 2) * unitsPerPixel, (screen.y - kScreenH / 2) * unitsPerPixel, kCameraZ};
}

struct Hooks {
    PaintScene::RaycastFn raycast;
    PaintScene::ScreenToWorldFn screenToWorld;
    PaintScene::GetMainTextureFn getMain;
    PaintScene::SetMainTextureFn setMain;
};

Hooks& DefaultHooks() {
    static Hooks h{
        [](Vector3, int) -> std::optional<PaintRayHit> { return std::nullopt; },
        StandardScreenToWorld,
        [](GameObject&) -> std::shared_ptr<Texture> { return nullptr; },
        [](GameObject&, std::shared_ptr<Texture>) { return false; },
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
