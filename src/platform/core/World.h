#pragma once
// The world owns every GameObject, the active scene and the persistent
// (DontDestroyOnLoad) scene, and carries out activation, Awake/OnEnable,
// deferred destruction and scene replacement. Game code does not use it
// directly; tests call World::Reset() between cases.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace platform {

class Component;
class GameObject;

class World {
public:
    static World& Get();
    // Destroys every object and scene, clears routines, time and input.
    static void Reset();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }

    // Objects created while a build is open join `scene` and are awakened
    // when the outermost build closes.
    void BeginBuild(Scene* scene);
    void EndBuild();
    bool IsBuilding() const { return buildDepth_ > 0; }

    // ---- used by GameObject / Component ----
    GameObject* Adopt(std::unique_ptr<GameObject> go);
    void AddRoot(GameObject* go, Scene* scene);
    void RemoveRoot(GameObject* go);
    void ActivationChanged(GameObject* go, bool nowActive);
    void ComponentAdded(Component* c);
    void EnabledChanged(Component* c);
    void QueueDestroy(Object* o);
    void DestroyNow(Object* o);
    void ProcessDestroys();

    // Frame callbacks.
    std::vector<RefBase> Behaviours();   // snapshot of every live component, tree order
    void RunPendingStarts();
    // Started, enabled and active: gets Update, FixedUpdate and LateUpdate.
    static bool ShouldUpdate(const Component* c);

    void ReplaceScene(const std::string& name, int buildIndex, const SceneBuilder& builder);
    // The two halves of ReplaceScene, so that what the old scene let go can
    // be dropped before the new one loads its own.
    void UnloadActiveScene();
    void BuildScene(const std::string& name, int buildIndex, const SceneBuilder& builder);

private:
    World();
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void Wake(Component* c);
    void DestroyTree(GameObject* go);
    void DestroyComponent(Component* c);
    void CollectBehaviours(GameObject* go, std::vector<RefBase>& out);

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::unique_ptr<Scene> active_;
    Scene persistent_;
    Scene* building_ = nullptr;
    int buildDepth_ = 0;
    std::vector<GameObject*> builtRoots_;
    std::vector<RefBase> pendingDestroy_;
    std::vector<RefBase> pendingStart_;
    friend class GameObject;
    friend class Transform;
};

}  // namespace platform
