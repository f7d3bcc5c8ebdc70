#pragma once
// Templates as data: assets/prefabs/<Name>.json holds one object (with its
// components and children) in the scene format; scenes use it as
// {"prefab": "prefabs/<Name>.json", "overrides": {...}}, code instantiates it.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Transform;

class Prefab {
public:
    // A new copy under `parent` (or a root of the active scene), awakened
    // like any new object; null when the file cannot be read (logged).
    // Errors inside the prefab are logged; the copy is still made.
    static GameObject* Instantiate(std::string_view file, Transform* parent = nullptr);

    // The file's errors, creating nothing; empty when it is fine.
    static std::vector<std::string> Validate(std::string_view file);
    // Every .json file under `folder` (below assets/), in name order.
    static std::vector<std::string> ValidateAll(std::string_view folder = "prefabs");
    static std::vector<std::string> Files(std::string_view folder = "prefabs");
};

}  // namespace platform
