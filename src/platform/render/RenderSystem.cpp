/*
 * Walks the object trees of the active and persistent scenes, sorts what it finds into world
 * drawables and screen-space layers, and draws the world part first. A frame renders the cameras
 * that have a target texture before those that draw to the screen, each through RenderCamera and
 * then DrawScene. Install ties this to the main loop's render phase, to the backend's need for a
 * stale screen and to scene loading. The drawing mode, the pending request and the frame count are
 * shared by these paths, and Install resets them.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/MainLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Drawable.h"
#include "platform/render/fastpaths/FlattenWhenTurned.h"
#include "platform/render/fastpaths/UploadAhead.h"

namespace platform {
namespace {

bool g_everyFrame = false;
// Set by RequestFrame and cleared by the render hook once it has acted, so several requests before
// one render phase still give a single frame.
bool g_requested = false;
long long g_drawn = 0;
// The scene-load listener of the latest Install; older ones stay registered
// (listeners cannot be removed) but do nothing.
int g_generation = 0;

struct WorldItem {
    Drawable* d;
    int order;
};
struct ScreenEvent {
    Drawable* d;
    bool end;
};
// Sorting moves a layer as a whole, so its events keep their visiting order and a Draw stays in
// the same layer as its EndDraw.
struct Layer {
    int sortingOrder;
    int order;
    std::vector<ScreenEvent> events;
};

// The working state of one DrawScene call. While flattening is set, world drawables go to that
// group instead of the world list; screen-space ones still go to their layers.
struct Collector {
    const RenderContext& ctx;
    int mask;
    std::vector<WorldItem> world;
    std::vector<Layer> layers;
    int order = 0;
    // The group drawing the subtree being visited as one picture.
    FlattenWhenTurned* flattening = nullptr;

    // Visit skips groups among an object's components: a turned group is queued separately, and
    // the subtree of one that is not turned is drawn piece by piece.
    bool IsGroup(const Drawable* d) const {
        const auto& groups = FlattenWhenTurned::active();
        return !groups.empty() && std::find(groups.begin(), groups.end(), d) != groups.end();
    }

    // The object's group, when it starts a flattened subtree in this view
    // (a group inside another's subtree is drawn by the outer one).
    FlattenWhenTurned* GroupStartingAt(GameObject* go) const {
        if (flattening) return nullptr;
        for (FlattenWhenTurned* f : FlattenWhenTurned::active())
            if (f->gameObject() == go && f->enabled() && f->IsTurnedIn(ctx)) return f;
        return nullptr;
    }

    void AddWorld(Drawable* d) {
        if (flattening) flattening->Collect(d);
        else world.push_back({d, order++});
    }

    void Visit(GameObject* go, Layer* layer) {
        if (!go->activeSelf()) return;
        // The mask decides for this object alone; its children are visited either way. The & 31
        // keeps the shift within an int, so layer 33 tests bit 1.
        const bool rendered = (mask & (1 << (go->layer & 31))) != 0;
        FlattenWhenTurned* group = rendered ? GroupStartingAt(go) : nullptr;
        if (group) {
            group->BeginCollect();
            // The group is queued before its subtree is walked, so among equal sorting orders it
            // stands where its first drawable would have stood.
            world.push_back({group, order++});
            flattening = group;
        }
        // Screen-space drawables of this object, for their EndDraw.
        Drawable* local[8];
        int nLocal = 0;
        Layer* childLayer = layer;
        if (rendered) {
            for (auto& c : go->components()) {
                auto* d = dynamic_cast<Drawable*>(c.get());
                if (!d || !d->enabled() || IsGroup(d)) continue;
                if (!d->IsScreenSpace()) {
                    AddWorld(d);
                    continue;
                }
                if (!childLayer) {
                    // The topmost screen-space drawable on a branch opens a layer, and those below
                    // it join that layer whatever their own sortingOrder. Separate branches get
                    // separate layers.
                    layers.push_back({d->StartsScreenLayer() ? d->sortingOrder : 0, order++, {}});
                    childLayer = &layers.back();
                }
                childLayer->events.push_back({d, false});
                if (nLocal < 8) local[nLocal++] = d;
            }
        }
        // Layers may reallocate while children add theirs: keep an index.
        const long layerIndex = childLayer ? childLayer - layers.data() : -1;
        for (Transform* t : go->transform()->children()) {
            Visit(t->gameObject(), layerIndex >= 0 ? &layers[static_cast<size_t>(layerIndex)] : nullptr);
        }
        // Ends are added after the children and in reverse, so the calls nest like brackets. With
        // drawables p and q here and c on a child: Draw p, q, c, then EndDraw c, q, p.
        if (layerIndex >= 0) {
            auto& ev = layers[static_cast<size_t>(layerIndex)].events;
            for (int i = nLocal - 1; i >= 0; --i) ev.push_back({local[i], true});
        }
        // Only the object that started the group gets here with it set, because GroupStartingAt
        // returns null inside a flattened subtree.
        if (group) flattening = nullptr;
    }
};

}  // namespace

void RenderSystem::DrawScene(RenderContext& ctx, int cullingMask) {
    Collector col{ctx, cullingMask, {}, {}};
    col.layers.reserve(16);
    World& w = World::Get();
    for (Scene* s : {&w.activeScene(), &w.persistentScene()}) {
        auto roots = s->roots;
        for (GameObject* r : roots) col.Visit(r, nullptr);
    }
    // The sort must be stable: drawables with equal sortingOrder keep the order of the tree walk,
    // so later siblings and children land on top.
    std::stable_sort(col.world.begin(), col.world.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.d->sortingOrder < b.d->sortingOrder; });
    // Each drawable is called through its own Guard, and only after the whole walk is done, so
    // drawing cannot disturb the collecting.
    for (auto& item : col.world) MainLoop::Guard("Draw", [&] { item.d->Draw(ctx); });
    std::stable_sort(col.layers.begin(), col.layers.end(),
                     [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
    for (auto& layer : col.layers)
        for (auto& e : layer.events)
            MainLoop::Guard("Draw", [&] {
                if (e.end) e.d->EndDraw(ctx);
                else e.d->Draw(ctx);
            });
    // Removes whatever clip the last drawable left on the backend, so that it does not cut into
    // the next camera's clear or drawing.
    ctx.backend().SetClip(std::nullopt);
}

// Restores the target that was set before, which lets it be called between other drawing. When the
// target cannot be set, nothing is drawn.
void RenderSystem::RenderCamera(Camera& camera) {
    RenderBackend* b = RenderBackend::Current();
    if (!b) return;
    RenderTexture* keep = b->target();
    RenderTexture* target = camera.targetTexture.get();
    if (!b->SetTarget(target)) return;
    if (camera.clearFlags == CameraClearFlags::SolidColor) b->Clear(camera.backgroundColor);
    RenderContext ctx(*b, camera.view(), &camera);
    DrawScene(ctx, camera.cullingMask);
    b->SetTarget(keep);
}

void RenderSystem::RenderFrame() {
    RenderBackend* b = RenderBackend::Current();
    if (!b) return;
    b->BeginFrame();
    auto cams = Camera::allCameras();
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* c) { return a->depth < c->depth; });
    // Off-screen cameras first, so that the screen can show their pictures.
    for (Camera* c : cams)
        if (c->targetTexture) RenderCamera(*c);
    // The loop below relies on the screen being the target, both for its own Clear and because
    // RenderCamera puts back the target it found.
    RenderTexture* keep = b->target();
    b->SetTarget(nullptr);
    bool any = false;
    for (Camera* c : cams) {
        if (c->targetTexture) continue;
        // Only the first screen camera gets this black clear, and only if it does not clear to a
        // colour itself. Later cameras without a solid colour draw over the picture so far.
        if (!any && c->clearFlags != CameraClearFlags::SolidColor) b->Clear(Color::black());
        any = true;
        RenderCamera(*c);
    }
    if (!any) {
        b->Clear(Color::black());
        RenderContext ctx(*b, View{});
        DrawScene(ctx);
    }
    b->SetTarget(keep);
    b->MarkScreenCurrent();
    ++g_drawn;
}

void RenderSystem::Install(bool everyFrame) {
    g_everyFrame = everyFrame;
    g_requested = false;
    g_drawn = 0;
    // Where every frame is drawn, the next one draws the new scene: its
    // pictures go up now, in the frame that loaded it. Headless runs that
    // draw on demand may never draw it, and their loads stay as they were.
    const int generation = ++g_generation;
    SceneManager::AddSceneLoadedListener([generation](Scene& scene) {
        if (generation != g_generation || !g_everyFrame) return;
        RenderBackend* b = RenderBackend::Current();
        if (b && b->settings.uploadScenesAhead) UploadAhead::Upload(scene, *b);
    });
    if (RenderBackend* b = RenderBackend::Current()) b->SetScreenProvider([] { RenderFrame(); });
    MainLoop::AddHook(FramePhase::Render, "render", [] {
        // Without a backend the hook returns before clearing g_requested, so a request stays
        // pending until there is one.
        RenderBackend* b = RenderBackend::Current();
        if (!b) return;
        if (g_everyFrame || g_requested) {
            RenderFrame();
            b->Present();
        } else {
            // A skipped frame still tells the backend so, and marks the screen stale so that a
            // later read draws it through the screen provider.
            b->SkipFrame();
            b->MarkScreenStale();
        }
        g_requested = false;
    });
}

void RenderSystem::Uninstall() {
    // Makes the registered scene-load listener inert, since its captured generation no longer
    // matches.
    ++g_generation;
    MainLoop::RemoveHook("render");
    if (RenderBackend* b = RenderBackend::Current()) b->SetScreenProvider(nullptr);
}

bool RenderSystem::drawEveryFrame() { return g_everyFrame; }
void RenderSystem::RequestFrame() { g_requested = true; }
long long RenderSystem::framesDrawn() { return g_drawn; }

}  // namespace platform
