/*
 * Looks up scene objects in two ways. Canvas, UnderCanvas and Under expect an object at a known
 * place and throw when it is missing, whereas FindAnywhere searches the loaded roots by name and
 * returns null.
 */
#include "common/SceneObjects.h"

#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

using namespace platform;

GameObject* SceneObjects::Canvas() {
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) throw SceneError("There is no 'Canvas' game object on the scene!");
    return canvas;
}

GameObject* SceneObjects::UnderCanvas(std::string_view path) { return Under(Canvas(), path); }

GameObject* SceneObjects::Under(const GameObject* parent, std::string_view path) {
    // A null parent ends in the same error as a missing path.
    Transform* t = parent ? parent->transform()->Find(path) : nullptr;
    if (!t) throw SceneError("There is no '" + std::string(path) + "' game object on the scene!");
    return t->gameObject();
}

std::vector<GameObject*> SceneObjects::LoadedRoots() {
    std::vector<GameObject*> roots;
    // With no active scene the list holds the persistent roots alone.
    if (Scene* active = SceneManager::GetActiveScene()) roots = active->roots;
    const Scene& persistent = World::Get().persistentScene();
    roots.insert(roots.end(), persistent.roots.begin(), persistent.roots.end());
    return roots;
}

namespace {
GameObject* FindBelow(GameObject* go, std::string_view name) {
    // The object itself is tested before its children, and its active state is not asked, so
    // inactive ones are found too.
    if (go->name == name) return go;
    for (Transform* child : go->transform()->children())
        if (GameObject* found = FindBelow(child->gameObject(), name)) return found;
    return nullptr;
}
}  // namespace

GameObject* SceneObjects::FindAnywhere(std::string_view name) {
    for (GameObject* root : LoadedRoots())
        if (GameObject* found = FindBelow(root, name)) return found;
    return nullptr;
}
