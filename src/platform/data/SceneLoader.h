#pragma once
// Scenes as data: assets/scenes/<Name>.json lists a scene's root objects,
// assets/build.json the scenes in build order. The loader checks a file
// without creating anything (start-up refuses to run a broken scene) and
// builds it into the scene being loaded.
//
// Scene file:   {"objects": [object, ...]}
// Object:       {"name": "Canvas", "active": true, "layer": 5, "tag": "",
//                "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//                "rect": {RectTransform fields}, "components": [{"type": "Image", ...fields}],
//                "children": [object or prefab instance, ...]}
// Instance:     {"prefab": "prefabs/Choice.json", "name": ..., object keys...,
//                "overrides": {"Icon#Image": {fields}, "Lock": {"active": false}}}
// References:   "@Canvas/PopUps/PopUpGift" (object by path from the scene root, "[N]" for
//               child number N), "@Canvas#MenuManager" (a component on it), assets by path
//               under assets/: "art/ui/coin.svg" or {"path": "art/ui/coin.svg", "size": [64, 64]}.
// Events:       [{"target": "@Canvas#MenuManager", "method": "LoadSceneWithComingTransition",
//                 "arg": "HomeScene"}], arg a text, number, true/false or "@reference"
//               ("@@" starts a text that begins with "@").
// Keys starting with "//" are comments. Every other key must be read by a field.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneError.h"
#include "platform/core/SceneManager.h"

namespace platform {

class SceneLoader {
public:
    // "scenes/<Name>.json".
    static std::string SceneFile(std::string_view sceneName);

    // Every error of the file (parsing, unknown keys and types, references,
    // methods, assets), each naming the file, the object path, the component
    // and the field. Empty when the scene is fine. Creates no objects.
    static std::vector<std::string> Validate(std::string_view file);

    // Creates the file's objects in the scene being built (call from a
    // SceneBuilder). Returns the errors, which are also logged.
    static std::vector<std::string> Build(std::string_view file);
    static SceneBuilder Builder(std::string file);

    struct BuildList {
        std::vector<std::string> scenes;   // registered, in build order
        std::vector<std::string> skipped;  // listed without a scene file yet
        std::vector<std::string> errors;   // build.json itself is broken
    };
    // Reads build.json ({"scenes": ["Loader", "Splash", ...]}) and adds each
    // listed scene whose file exists to the SceneManager's build, in order.
    static BuildList RegisterBuild(std::string_view buildFile = "build.json");

    // The scenes' errors and those of every prefab under assets/prefabs.
    static std::vector<std::string> ValidateAll(const std::vector<std::string>& sceneNames);

    // Forgets parsed files and loaded assets (tests that rewrite files).
    static void ClearCache();
};

}  // namespace platform
