/*
 * Looks up scene objects by name or path and throws SceneError when one is missing, so callers
 * need no null check of their own.
 */
#include "shell/SceneObjects.h"

using namespace platform;

GameObject* SceneObjects::Canvas() {
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) throw SceneError("There is no 'Canvas' game object on the scene!");
    return canvas;
}

GameObject* SceneObjects::UnderCanvas(std::string_view path) { return Under(Canvas(), path); }

GameObject* SceneObjects::Under(const GameObject* parent, std::string_view path) {
    // A null parent ends in the same error as a path not found.
    Transform* t = parent ? parent->transform()->Find(path) : nullptr;
    if (!t) throw SceneError("There is no '" + std::string(path) + "' game object on the scene!");
    return t->gameObject();
}
