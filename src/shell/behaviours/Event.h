#pragma once
// A scene-asset event channel: it reaches exactly the listeners whose
// objects are enabled at that moment, in the order in which they were enabled.
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

class EventListener;

class Event : public platform::Asset {
public:
    std::vector<platform::Ref<EventListener>> listeners;

    void Reflect(platform::Fields&) {}

    // Runs every listener in order. A listener that adds or removes
    // listeners of this event while it runs ends the walk with an error.
    void Invoke();
    void InvokeOnlyOneListenerAt(int index);
    void AddListener(EventListener* listener);
    void RemoveListener(int index);
    void RemoveListener(EventListener* listener);
    void RemoveAllListeners();

private:
    int changes_ = 0;  // bumped on every change, so a walk can tell it was disturbed
};
