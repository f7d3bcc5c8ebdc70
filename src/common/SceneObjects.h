#pragma once
// Finding the scene objects a controller needs. A missing required object is
// a scene configuration error: it throws SceneError with a fixed message,
// which ends the current operation (the frame loop logs it).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneError.h"

class SceneObjects {
public:
    // The scene object "Canvas" (the root of every scene's UI).
    static platform::GameObject* Canvas();
    // An object at a slash path under "Canvas".
    static platform::GameObject* UnderCanvas(std::string_view path);
    // An object at a slash path under `parent`.
    static platform::GameObject* Under(const platform::GameObject* parent, std::string_view path);

    // The root objects of every loaded scene: the active scene's, then the
    // persistent ones (DontDestroyOnLoad).
    static std::vector<platform::GameObject*> LoadedRoots();
    // Any object named `name` anywhere in the loaded scenes, inactive ones
    // included (depth first, active scene first); null when there is none.
    static platform::GameObject* FindAnywhere(std::string_view name);
    // Any T on a loaded object, inactive ones included; null when there is none.
    template <class T>
    static T* FindAny() {
        for (platform::GameObject* root : LoadedRoots()) {
            if (root->IsDestroyPending()) continue;
            if (T* t = root->GetComponentInChildren<T>(true)) return t;
        }
        return nullptr;
    }

    template <class T>
    static T* ComponentOf(platform::GameObject* go) {
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (!c) throw platform::SceneError("There is no component on '" + (go ? go->name : std::string("?")) + "'!");
        return c;
    }
};
