#pragma once
// A headless world with flat "boards" standing in for mesh colliders: a
// board covers a world rectangle at some depth and maps it linearly onto
// texture coordinates 0..1. Rays along +z meet the nearest board in front of
// their origin. Boards may also carry a material main texture.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/MainLoop.h"
#include "platform/paint/PaintScene.h"
#include "platform/paint/TexturePainter.h"
#include "platform/render/Texture2D.h"
#include "support/WorldFixture.h"

namespace painttest {

using namespace platform;

// A texture filled with one colour.
inline std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px(static_cast<size_t>(w) * h, c);
    t->SetPixels32(px);
    t->Apply();
    return t;
}

inline Color32 At(const Texture2D& t, int x, int y) { return t.Raw32()[static_cast<size_t>(y) * t.width() + x]; }

// "#" for texels that differ from `background`, "." for the others; top row first.
inline std::string Picture(const Texture2D& t, Color32 background) {
    std::string out;
    for (int y = t.height() - 1; y >= 0; --y) {
        for (int x = 0; x < t.width(); ++x) out += At(t, x, y) == background ? '.' : '#';
        out += '\n';
    }
    return out;
}

inline int CountChanged(const Texture2D& t, Color32 background) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) n += At(t, x, y) == background ? 0 : 1;
    return n;
}

class PaintTest : public testsupport::WorldTest {
protected:
    struct Board {
        Ref<GameObject> object;
        Rect world;
        float z = 0;
    };

    void SetUp() override {
        WorldTest::SetUp();
        Input::Reset();
        PaintScene::SetRaycast([this](Vector3 origin, int layers) { return Cast(origin, layers); });
        PaintScene::SetMainTextureAccess(
            [this](GameObject& go) -> std::shared_ptr<Texture> {
                auto it = shown.find(&go);
                return it == shown.end() ? nullptr : it->second;
            },
            [this](GameObject& go, std::shared_ptr<Texture> t) {
                if (!shown.count(&go)) return false;  // no renderer material on this object
                shown[&go] = std::move(t);
                return true;
            });
    }
    void TearDown() override {
        PaintScene::ResetToDefaults();
        Input::Reset();
        boards.clear();
        shown.clear();
        WorldTest::TearDown();
    }

    // A board over `world` at depth z; `withMaterial` gives it a renderer
    // material (initially showing `mainTexture`).
    GameObject* AddBoard(const std::string& name, Rect world, float z = 0, int layer = 0, bool withMaterial = true,
                         std::shared_ptr<Texture> mainTexture = nullptr) {
        auto* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->localPosition = {world.center().x, world.center().y, z};
        boards.push_back({Ref<GameObject>(go), world, z});
        if (withMaterial) shown[go] = std::move(mainTexture);
        return go;
    }

    std::optional<PaintRayHit> Cast(Vector3 origin, int layers) const {
        std::optional<PaintRayHit> best;
        for (const Board& b : boards) {
            GameObject* go = b.object.get();
            if (!go || !go->activeInHierarchy() || !(layers & (1 << go->layer))) continue;
            if (b.z < origin.z || !b.world.Contains({origin.x, origin.y})) continue;
            float d = b.z - origin.z;
            if (best && best->distance <= d) continue;
            best = PaintRayHit{go, {(origin.x - b.world.x) / b.world.width, (origin.y - b.world.y) / b.world.height}, d};
        }
        return best;
    }

    // A tool tip (ray source) in front of the boards.
    static GameObject* Tip(Vector2 at) {
        auto* go = GameObject::Create("raySource");
        go->transform()->localPosition = {at.x, at.y, -1};
        return go;
    }

    static void Frame() { platform::MainLoop::Tick(1.0f / 60); }

    std::vector<Board> boards;
    std::map<GameObject*, std::shared_ptr<Texture>> shown;
};

}  // namespace painttest
