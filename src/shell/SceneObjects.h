#pragma once
// Finding the scene objects a controller needs. A missing required object is
// a scene configuration error: it throws SceneError with a fixed message,
// which ends the current operation (the frame loop logs it).
#include <string>
#include <string_view>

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

    template <class T>
    static T* ComponentOf(platform::GameObject* go) {
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (!c) throw platform::SceneError("There is no component on '" + (go ? go->name : std::string("?")) + "'!");
        return c;
    }
};
