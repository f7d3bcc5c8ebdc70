#pragma once
// An event with handlers set in scene data (persistent calls: a target, a
// registered method name and an optional argument) and handlers added by
// code. Buttons' clicks, input fields' value changes and the game's
// listeners all use it. Removing the code-added handlers keeps the scene's.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Fields;

// A persistent call's bound argument: none, text, int, float, bool or an object.
using MethodArgument = std::variant<std::monostate, std::string, int, float, bool, RefBase>;

struct PersistentCall {
    RefBase target;          // a GameObject or a component
    std::string method;      // registered method name
    MethodArgument argument;
};

class SceneEvent {
public:
    SceneEvent() = default;
    // A copy (Instantiate) keeps the scene's calls, not code-added handlers:
    // those belong to the code that added them to the original.
    SceneEvent(const SceneEvent& other) : persistent(other.persistent) {}
    SceneEvent& operator=(const SceneEvent& other) {
        persistent = other.persistent;
        listeners_.clear();
        return *this;
    }
    SceneEvent(SceneEvent&&) = default;
    SceneEvent& operator=(SceneEvent&&) = default;

    std::vector<PersistentCall> persistent;

    // Returns an id for RemoveListener.
    int AddListener(std::function<void()> handler);
    void RemoveListener(int id);
    // Removes every code-added handler; the scene's calls stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(persistent.size()); }
    int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

    // Scene calls first, in order, then code-added handlers in order. A
    // handler that throws SceneError is logged and the rest still run.
    void Invoke() const;

private:
    struct Listener {
        int id;
        std::function<void()> handler;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace platform
