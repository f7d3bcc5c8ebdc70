/*
 * Owns the game objects and runs their lifecycle callbacks. Outside a build, ComponentAdded and
 * ActivationChanged lead to Wake, which calls Awake once, then OnEnable, and queues the component
 * for RunPendingStarts; inside one, awakening waits for the outermost EndBuild. Destruction goes
 * through DestroyComponent or DestroyTree, at once or from the queue that ProcessDestroys empties.
 * Handlers may create or destroy objects midway, so the walks that call them hold RefBase handles
 * or look pointers up in objects_ before going on.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/MainLoop.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
World* g_world = nullptr;

void Call(const char* what, Component* c, void (Component::*fn)()) {
    MainLoop::Guard(what, [&] { (c->*fn)(); });
}
}  // namespace

World::World() : active_(std::make_unique<Scene>()) {
    active_->name = "Untitled";
    persistent_.name = "DontDestroyOnLoad";
}

World& World::Get() {
    if (!g_world) g_world = new World();
    return *g_world;
}

void World::Reset() {
    World& w = Get();
    for (Scene* s : {w.active_.get(), &w.persistent_}) {
        // Copied because DestroyTree takes each root out of the scene's own list; the lookup in
        // objects_ skips a root that an earlier handler already destroyed.
        auto roots = s->roots;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (w.objects_.count(*it)) w.DestroyTree(*it);
    }
    w.objects_.clear();
    w.pendingDestroy_.clear();
    w.pendingStart_.clear();
    w.active_ = std::make_unique<Scene>();
    w.active_->name = "Untitled";
    w.persistent_.roots.clear();
    w.building_ = nullptr;
    w.buildDepth_ = 0;
    w.builtRoots_.clear();
    RoutineScheduler::Clear();
    Time::Reset();
    Input::Reset();
}

void World::BeginBuild(Scene* scene) {
    if (buildDepth_++ == 0) building_ = scene;
}

void World::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    building_ = nullptr;
    // Taken out first, since handlers run below may open a build of their own and fill builtRoots_
    // again.
    auto built = std::move(builtRoots_);
    builtRoots_.clear();
    std::vector<RefBase> tops;
    for (GameObject* go : built) {
        Transform* p = go->transform()->parent();
        // Activate recurses into children, so a walk starts only at objects whose parent was not
        // built here: with A, its child B and B's child C built, only A is kept.
        bool parentBuilt = p && std::find(built.begin(), built.end(), p->gameObject()) != built.end();
        if (!parentBuilt) tops.emplace_back(go);
    }
    for (auto& r : tops)
        if (auto* go = static_cast<GameObject*>(r.GetObject()); go && go->activeInHierarchy()) Activate(go);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    objects_[raw] = std::move(go);
    AddRoot(raw, building_ ? building_ : active_.get());
    if (IsBuilding()) builtRoots_.push_back(raw);
    return raw;
}

void World::AddRoot(GameObject* go, Scene* scene) {
    if (!scene) scene = building_ ? building_ : active_.get();
    go->scene_ = scene;
    scene->roots.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
    if (!go->scene_) return;
    auto& r = go->scene_->roots;
    r.erase(std::remove(r.begin(), r.end(), go), r.end());
    go->scene_ = nullptr;
}

void World::Wake(Component* c) {
    if (!c->awoken_) {
        // Set before the call, so that a handler which toggles the component or its object cannot
        // start a second Awake.
        c->awoken_ = true;
        pendingStart_.emplace_back(c);
        Call("Awake", c, &Component::Awake);
    }
    // Tested after Awake, which may have disabled the component or its object. enabledCalled_
    // keeps OnEnable and OnDisable alternating, however often Wake runs.
    if (c->enabled_ && !c->enabledCalled_ && c->gameObject() && c->gameObject()->activeInHierarchy()) {
        c->enabledCalled_ = true;
        Call("OnEnable", c, &Component::OnEnable);
    }
}

void World::Activate(GameObject* go) {
    if (!go->activeSelf()) return;
    RefBase keep(go);
    // Index loops: handlers may add components or children.
    for (size_t i = 0; i < go->components_.size() && keep; ++i) Wake(go->components_[i].get());
    for (int i = 0; keep && i < go->transform()->childCount(); ++i) Activate(go->transform()->GetChild(i)->gameObject());
}

void World::Deactivate(GameObject* go) {
    if (!go->activeSelf()) return;
    RefBase keep(go);
    for (size_t i = 0; i < go->components_.size() && keep; ++i) {
        Component* c = go->components_[i].get();
        RoutineScheduler::StopAllOf(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Call("OnDisable", c, &Component::OnDisable);
        }
    }
    for (int i = 0; keep && i < go->transform()->childCount(); ++i)
        Deactivate(go->transform()->GetChild(i)->gameObject());
}

void World::ActivationChanged(GameObject* go, bool nowActive) {
    if (IsBuilding() && std::find(builtRoots_.begin(), builtRoots_.end(), go->transform()->root()->gameObject()) != builtRoots_.end())
        return;  // awakened when the build closes
    if (nowActive) {
        Activate(go);
    } else {
        // Deactivate walks from here assuming the subtree was active.
        bool self = go->activeSelf_;
        // An object that was itself switched off already has activeSelf_ false, and Deactivate
        // would return at once; the flag is raised for the walk, then put back.
        go->activeSelf_ = true;
        Deactivate(go);
        go->activeSelf_ = self;
    }
}

void World::ComponentAdded(Component* c) {
    if (IsBuilding()) return;
    if (c->gameObject()->activeInHierarchy()) Wake(c);
}

void World::EnabledChanged(Component* c) {
    // Enabling a component on an inactive object needs no call now: Activate reads enabled_ later
    // and wakes it.
    if (!c->gameObject()->activeInHierarchy() || IsBuilding()) return;
    if (c->enabled_) {
        Wake(c);
    } else if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Call("OnDisable", c, &Component::OnDisable);
    }
}

void World::QueueDestroy(Object* o) { pendingDestroy_.emplace_back(o); }

void World::DestroyNow(Object* o) {
    if (!o) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (objects_.count(go)) DestroyTree(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponent(c);
    }
}

void World::ProcessDestroys() {
    // Repeats until nothing is queued, because OnDisable and OnDestroy may queue more. An object
    // queued twice is destroyed once: its second handle yields null.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : batch)
            if (Object* o = r.GetObject()) DestroyNow(o);
    }
}

void World::DestroyComponent(Component* c) {
    GameObject* go = c->gameObject();
    if (!go || c == go->transform()) return;
    RefBase keep(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Call("OnDisable", c, &Component::OnDisable);
    }
    if (keep && c->awoken_) Call("OnDestroy", c, &Component::OnDestroy);
    if (!keep) return;
    RoutineScheduler::StopAllOf(c);
    go->RemoveComponentNow(c);
}

// Disables the active subtree first, then destroys the children last to first, then ends this
// object's components last to first. A handler may destroy the object itself, so keep is tested
// between stages.
void World::DestroyTree(GameObject* go) {
    RefBase keep(go);
    go->destroyPending_ = true;
    if (go->activeInHierarchy()) Deactivate(go);
    if (!keep) return;
    // Children first, so that a parent's OnDestroy still finds nothing half-gone above it.
    while (keep && go->transform()->childCount() > 0) {
        GameObject* child = go->transform()->GetChild(go->transform()->childCount() - 1)->gameObject();
        // DestroyTree unlinks the child from children_, which is what shortens this loop; a child
        // no longer in objects_ is only dropped from the list.
        if (objects_.count(child)) {
            DestroyTree(child);
        } else {
            go->transform()->children_.pop_back();
        }
    }
    if (!keep) return;
    for (size_t i = go->components_.size(); i-- > 0 && keep;) {
        Component* c = go->components_[i].get();
        if (c->awoken_) {
            // Cleared before the call, so that a nested destroy from within OnDestroy does not
            // call it again.
            c->awoken_ = false;
            Call("OnDestroy", c, &Component::OnDestroy);
        }
        RoutineScheduler::StopAllOf(c);
    }
    if (!keep || !objects_.count(go)) return;
    if (Transform* p = go->transform()->parent()) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), go->transform()), sib.end());
        go->transform()->parent_ = nullptr;
    } else {
        RemoveRoot(go);
    }
    // builtRoots_ holds raw pointers, so the entry goes before the object does; erasing from
    // objects_ frees the object and comes last.
    builtRoots_.erase(std::remove(builtRoots_.begin(), builtRoots_.end(), go), builtRoots_.end());
    objects_.erase(go);
}

void World::CollectBehaviours(GameObject* go, std::vector<RefBase>& out) {
    // An inactive object hides its whole subtree. A component's own enabled state is left to
    // ShouldUpdate.
    if (!go->activeSelf()) return;
    for (auto& c : go->components_)
        if (c->wantsUpdate) out.emplace_back(c.get());
    for (Transform* t : go->transform()->children()) CollectBehaviours(t->gameObject(), out);
}

std::vector<RefBase> World::Behaviours() {
    std::vector<RefBase> out;
    out.reserve(objects_.size());
    for (Scene* s : {&persistent_, active_.get()}) {
        auto roots = s->roots;
        for (GameObject* r : roots) CollectBehaviours(r, out);
    }
    return out;
}

void World::RunPendingStarts() {
    // Components awoken by a Start below wait for the next call, and those not yet active go back
    // in front. With A disabled and B queued, where B's Start awakens C, the queue ends as A, C.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<RefBase> later;
    for (auto& r : batch) {
        auto* c = static_cast<Component*>(r.GetObject());
        if (!c || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            later.push_back(r);
            continue;
        }
        c->started_ = true;
        Call("Start", c, &Component::Start);
    }
    pendingStart_.insert(pendingStart_.begin(), later.begin(), later.end());
}

bool World::ShouldUpdate(const Component* c) { return c->started_ && c->isActiveAndEnabled(); }

void World::ReplaceScene(const std::string& name, int buildIndex, const SceneBuilder& builder) {
    UnloadActiveScene();
    BuildScene(name, buildIndex, builder);
}

void World::UnloadActiveScene() {
    // Destroys queued earlier run first; the second pass takes those queued by handlers during the
    // unload. Persistent roots are in another list and stay.
    ProcessDestroys();
    auto roots = active_->roots;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (objects_.count(*it)) DestroyTree(*it);
    ProcessDestroys();
    active_ = std::make_unique<Scene>();
}

void World::BuildScene(const std::string& name, int buildIndex, const SceneBuilder& builder) {
    // Roots hold a raw scene_ pointer, so those of the old scene must be gone (UnloadActiveScene)
    // before this frees it.
    active_ = std::make_unique<Scene>();
    active_->name = name;
    active_->buildIndex = buildIndex;
    BeginBuild(active_.get());
    try {
        builder(*active_);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Scene '") + name + "' failed to build: " + e.what());
    }
    // Also reached after a std::exception from the builder, so the depth drops again and what was
    // built until then is awakened.
    EndBuild();
}

}  // namespace platform
