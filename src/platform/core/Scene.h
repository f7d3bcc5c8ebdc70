#pragma once
// A loaded scene: its name, build position and root objects in order.
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    std::string name;
    int buildIndex = -1;
    std::vector<GameObject*> roots;

    const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }
    int rootCount() const { return static_cast<int>(roots.size()); }
};

}  // namespace platform
