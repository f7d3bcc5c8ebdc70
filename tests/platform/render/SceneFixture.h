#pragma once
// Scene-building helpers for renderer tests: world quads, screen panels.
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderSystem.h"

namespace rendertest {

// A w x h world-unit quad of one colour, centred on (x, y).
inline GameObject* WorldQuad(const std::string& name, Vector3 pos, float w, float h, Color c, int order = 0,
                             Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->localPosition = pos;
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Quad(w, h);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Material>(Solid(8, 8, c)));
    r->sortingOrder = order;
    return go;
}

// A screen-space drawable filling a screen rectangle; records its calls.
class TestPanel : public Drawable {
public:
    CS_COMPONENT(TestPanel)
    Rect rect;
    Color color;
    bool layer = false;
    std::vector<std::string>* log = nullptr;
    bool IsScreenSpace() const override { return true; }
    bool StartsScreenLayer() const override { return layer; }
    void Draw(RenderContext& ctx) override {
        if (log) log->push_back(gameObject()->name + ".Draw");
        if (rect.width > 0) ctx.FillRect(rect, color);
    }
    void EndDraw(RenderContext&) override {
        if (log) log->push_back(gameObject()->name + ".End");
    }
};

inline TestPanel* Panel(const std::string& name, Rect r, Color c, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    auto* p = go->AddComponent<TestPanel>();
    p->rect = r;
    p->color = c;
    return p;
}

// Screen pixel of a world point under the default view.
inline Color WorldPixel(Vector3 world) {
    Vector3 s = View{}.WorldToTarget(world);
    return ScreenPixel(static_cast<int>(s.x), static_cast<int>(s.y));
}

}  // namespace rendertest
