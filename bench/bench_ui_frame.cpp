// One salon-like frame in headless software rendering at 576 x 1024: the
// chick as a 480 x 480 textured mesh (512 triangles), a category bar and a
// grid of choices in scroll views (about 150 pictures of 90 to 110 pixels,
// rasterised at their drawn size), 20 labels, buttons and a canvas group.
// Each iteration is a whole MainLoop::Tick: pointer routing, layout, scroll
// views and the render pass.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/MainLoop.h"
#include "platform/core/World.h"
#include "platform/data/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// SVG art rasterised once per (file, size), as the asset loader does.
std::shared_ptr<Sprite> Art(const std::string& file, int size) {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    std::string key = file + "@" + std::to_string(size);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::vector<uint8_t> bytes;
    std::shared_ptr<Texture2D> tex;
    if (ImageCodec::ReadFile(Resources::AssetPath("art/ui/" + file).string(), bytes))
        tex = ImageCodec::RasterizeSVG(bytes.data(), bytes.size(), size, size);
    if (!tex) {  // no art on this machine: a soft disc of the same size
        tex = std::make_shared<Texture2D>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float dx = x - size / 2.0f, dy = y - size / 2.0f;
                bool in = dx * dx + dy * dy < size * size / 4.0f;
                tex->SetPixel(x, y, in ? Color{1, 0.8f, 0.4f, 1} : Color::clear());
            }
        tex->Apply();
    }
    return cache[key] = Sprite::Create(tex);
}

GameObject* Ui(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name, std::make_unique<RectTransform>());
    go->transform()->SetParent(parent, false);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}

Image* Picture(const std::string& name, Transform* parent, Vector2 pos, int size, const std::string& art) {
    auto* img = Ui(name, parent, pos, {static_cast<float>(size), static_cast<float>(size)})->AddComponent<Image>();
    img->sprite = Art(art, size);
    return img;
}

Text* Label(Transform* parent, const std::string& text, int fontSize) {
    GameObject* go = Ui("Text", parent, {0, -30}, {100, 36});
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = TextAnchor::MiddleCenter;
    t->outline = true;
    return t;
}

ScrollRect* ScrollView(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, bool vertical,
                       RectTransform*& contentOut) {
    GameObject* view = Ui(name, parent, pos, size);
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* vp = Ui("Viewport", view->transform(), {}, {});
    static_cast<RectTransform*>(vp->transform())->Stretch();
    vp->AddComponent<Image>()->color = Color::clear();  // takes drags on the gaps, draws nothing
    GameObject* content = Ui("Content", vp->transform(), {}, size);
    auto* crt = static_cast<RectTransform*>(content->transform());
    crt->anchorMin = crt->anchorMax = {0, 1};
    crt->pivot = {0, 1};
    auto* layout = content->AddComponent<LayoutGroup>();
    layout->fitContent = true;
    if (vertical) {
        layout->kind = LayoutKind::Grid;
        layout->cellSize = {110, 110};
        layout->constraint = GridConstraint::FixedColumnCount;
        layout->constraintCount = 5;
    } else {
        layout->kind = LayoutKind::Horizontal;
        layout->spacing = {8, 0};
    }
    scroll->viewport = static_cast<RectTransform*>(vp->transform());
    scroll->content = crt;
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    contentOut = crt;
    return scroll;
}

std::shared_ptr<Mesh> ChickMesh() {
    // A 16 x 16 grid over 480 x 480 pixels (4.6875 world units): 512
    // triangles, bulged so that it is a body, not a flat picture.
    const int n = 16;
    const float size = 480.0f / 102.4f;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<int> tri;
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) {
            float u = x / float(n) - 0.5f, w = y / float(n) - 0.5f;
            float bulge = 1 + 0.12f * (0.25f - u * u - w * w);
            v.push_back({u * size * bulge, w * size * bulge, 0});
            uv.push_back({x / float(n), y / float(n)});
        }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int i = y * (n + 1) + x;
            tri.insert(tri.end(), {i, i + n + 1, i + n + 2, i, i + n + 2, i + 1});
        }
    auto m = std::make_shared<Mesh>();
    m->SetVertices(v);
    m->SetUVs(uv);
    m->SetTriangles(tri);
    m->RecalculateBounds();
    return m;
}

void BuildSalon() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>()->backgroundColor = Color{0.98f, 0.85f, 0.9f, 1};

    GameObject* chick = GameObject::Create("Chick");
    chick->transform()->localPosition = {0, 0.6f, 0};
    chick->AddComponent<MeshFilter>()->SetMesh(ChickMesh());
    auto tex = std::make_shared<Texture2D>(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) tex->SetPixel(x, y, Color{1, 0.85f + 0.1f * ((x / 32 + y / 32) % 2), 0.3f, 1});
    tex->Apply();
    chick->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(tex));

    GameObject* canvasGo = GameObject::Create("Canvas", std::make_unique<RectTransform>());
    canvasGo->AddComponent<Canvas>();
    Transform* canvas = canvasGo->transform();

    // Top bar: back, home, coins with their label.
    Picture("Back", canvas, {-230, 450}, 100, "btn_back.svg")->gameObject()->AddComponent<Button>();
    Picture("Home", canvas, {-120, 450}, 100, "btn_home.svg")->gameObject()->AddComponent<Button>();
    Image* coins = Picture("Coins", canvas, {200, 450}, 110, "coin_plate.svg");
    Label(coins->transform(), "12500", 30);

    // Category bar: five of its nine buttons in view.
    RectTransform* content = nullptr;
    ScrollView("CategoryScrollView", canvas, {0, 330}, {560, 110}, false, content);
    const char* cats[] = {"cat_eyeshadow.svg", "cat_lipstick.svg", "cat_blush.svg",     "cat_eyeliner.svg",
                          "cat_eyebrows.svg",  "cat_eyelashes.svg", "cat_lipgloss.svg", "cat_eyecolor.svg",
                          "cat_facepaint.svg"};
    for (const char* c : cats) {
        Image* b = Picture("Category", content, {}, 100, "choice_slot.svg");
        b->gameObject()->AddComponent<Button>();
        Picture("Icon", b->transform(), {0, 0}, 90, c);
        Picture("Selected", b->transform(), {0, 0}, 100, "category_selected.svg")->gameObject()->SetActive(false);
    }

    // Choice grid over the lower part of the chick: 40 entries of slot,
    // icon and frame, seven rows of five in view; every third is locked
    // with its price.
    GameObject* holder = Ui("ScrollHolder", canvas, {0, -130}, {576, 750});
    holder->AddComponent<CanvasGroup>();
    ScrollView("SelectionScrollView", holder->transform(), {0, 0}, {560, 750}, true, content);
    for (int i = 0; i < 40; ++i) {
        Image* slot = Picture("Choice", content, {}, 110, "choice_slot.svg");
        slot->gameObject()->AddComponent<Button>();
        Picture("Icon", slot->transform(), {0, 0}, 90, cats[i % 9]);
        Picture("Frame", slot->transform(), {0, 0}, 100, "filter_frame.svg");
        Image* lock = Picture("LockedCoins", slot->transform(), {20, -20}, 90, "LockedCoins.svg");
        lock->gameObject()->SetActive(i % 3 == 1);
        if (i % 3 == 1 && i < 42) Label(lock->transform(), std::to_string(50 + i * 10), 24);
    }
    // Side buttons with labels: 20 labels in all.
    for (int i = 0; i < 5; ++i) {
        Image* b = Picture("Side", canvas, {-235, 200 - 105.0f * i}, 95, "btn_pill_pink.svg");
        b->gameObject()->AddComponent<Button>();
        Label(b->transform(), i % 2 ? "下一步" : "免费金币", 22);
    }
}

int CountVisible(const char* typeName) {
    int n = 0;
    std::vector<GameObject*> stack;
    World& w = World::Get();
    for (GameObject* r : w.activeScene().roots) stack.push_back(r);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeSelf()) continue;
        if (go->GetComponentByTypeName(typeName)) ++n;
        for (Transform* t : go->transform()->children()) stack.push_back(t->gameObject());
    }
    return n;
}

// The salon on a headless renderer with pointer routing, a few frames in so
// that uploads, layout and resampled copies have settled; false (and the
// benchmark skipped) when there is no renderer.
bool OpenSalon(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Debug::SetEcho(false);
    World::Reset();
    if (!RenderBackend::CreateHeadless()) {
        state.SkipWithError("no headless renderer");
        return false;
    }
    RenderSystem::Install(true);
    EventSystem::Install();
    BuildSalon();
    for (int i = 0; i < 5; ++i) MainLoop::Tick(1.0f / 60);
    return true;
}

void CloseSalon() {
    RenderSystem::Uninstall();
    World::Reset();
    RenderBackend::Shutdown();
}

void BM_SalonUiFrame(benchmark::State& state) {
    if (!OpenSalon(state)) return;
    RenderBackend* backend = RenderBackend::Current();
    backend->stats.Reset();
    long long frames = 0;
    for (auto _ : state) {
        MainLoop::Tick(1.0f / 60);
        ++frames;
    }
    // Per frame: pictures blitted (unscaled, or from a resampled copy),
    // scaled blits, fills, mesh draws.
    auto per = [frames](int n) { return frames ? static_cast<double>(n) / frames : 0.0; };
    state.counters["blits"] = per(backend->stats.copies);
    state.counters["scaled"] = per(backend->stats.scaledCopies);
    state.counters["fills"] = per(backend->stats.fills);
    state.counters["meshes"] = per(backend->stats.geometry + backend->stats.cachedMeshes);
    state.counters["uiObjects"] = CountVisible("Image") + CountVisible("Text");
    CloseSalon();
}
BENCHMARK(BM_SalonUiFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frame while a finger drags the choice list up and down: a
// raycast per move and the scroll view following.
void BM_SalonUiFrameWhileDragging(benchmark::State& state) {
    if (!OpenSalon(state)) return;
    Input::PointerDown({300, 300});
    MainLoop::Tick(1.0f / 60);
    int step = 0;
    for (auto _ : state) {
        float y = 300 + 80 * std::sin(step++ * 0.2f);
        Input::PointerMove({300, y});
        MainLoop::Tick(1.0f / 60);
    }
    Input::PointerUp({300, 300});
    MainLoop::Tick(1.0f / 60);
    CloseSalon();
}
BENCHMARK(BM_SalonUiFrameWhileDragging)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace

BENCHMARK_MAIN();
