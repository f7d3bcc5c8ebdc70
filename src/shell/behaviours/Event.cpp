/*
 * Walks a live list of listener references by index and counts each change to that list, so that a
 * full walk can stop when one of its own listeners disturbs it. References that give null are
 * passed over.
 */
#include "shell/behaviours/Event.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "shell/behaviours/EventListener.h"

using namespace platform;

void Event::Invoke() {
    const int before = changes_;
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (EventListener* l = listeners[i].get()) l->Invoke();
        // Positions shift on a removal: if the listener at 0 removes itself, the one from 1 moves
        // to 0, and going on with 1 would miss it.
        if (changes_ != before) {
            Debug::LogError("Event '" + name + "': its listeners changed while it ran; the rest are skipped.");
            return;
        }
    }
}

// Negative indices do nothing, like indices past the end.
void Event::InvokeOnlyOneListenerAt(int index) {
    if (index < 0 || index >= static_cast<int>(listeners.size())) return;
    if (EventListener* l = listeners[static_cast<size_t>(index)].get()) l->Invoke();
}

void Event::AddListener(EventListener* listener) {
    listeners.emplace_back(listener);
    ++changes_;
}

void Event::RemoveListener(int index) {
    if (index < 0 || index >= static_cast<int>(listeners.size())) return;
    listeners.erase(listeners.begin() + index);
    ++changes_;
}

void Event::RemoveListener(EventListener* listener) {
    // Drops the first match only; a listener that is not in the list leaves the change count
    // alone.
    auto it = std::find_if(listeners.begin(), listeners.end(), [&](auto& r) { return r.get() == listener; });
    if (it == listeners.end()) return;
    listeners.erase(it);
    ++changes_;
}

void Event::RemoveAllListeners() {
    listeners.clear();
    ++changes_;
}
