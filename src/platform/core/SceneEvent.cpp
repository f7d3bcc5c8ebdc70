/*
 * Keeps code-added handlers under numeric ids and runs them after the scene's calls, each inside
 * its own MainLoop::Guard.
 */
#include "platform/core/SceneEvent.h"

#include <algorithm>

#include "platform/core/MainLoop.h"
#include "platform/core/Registry.h"

namespace platform {

int SceneEvent::AddListener(std::function<void()> handler) {
    // RemoveAllListeners does not reset the counter, so an old id cannot match a newer handler.
    int id = nextId_++;
    listeners_.push_back({id, std::move(handler)});
    return id;
}

void SceneEvent::RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.id == id; }),
                     listeners_.end());
}

void SceneEvent::Invoke() const {
    // Copies: a handler may change this event (or destroy its owner).
    auto calls = persistent;
    // A handler removed by an earlier one still runs in this round.
    auto handlers = listeners_;
    for (auto& call : calls) {
        Object* target = call.target.GetObject();
        if (!target) continue;
        MainLoop::Guard("event handler", [&] { Registry::Call(target, call.method, call.argument); });
    }
    for (auto& l : handlers) MainLoop::Guard("event handler", l.handler);
}

}  // namespace platform
