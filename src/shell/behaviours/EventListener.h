#pragma once
// Listens to an Event asset while its object is enabled.
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"
#include "shell/behaviours/Event.h"

class EventListener : public platform::Component {
public:
    CS_COMPONENT(EventListener)
    EventListener() { wantsUpdate = false; }

    std::shared_ptr<Event> attachedTo;
    platform::SceneEvent listener;

    void Reflect(platform::Fields& f) override {
        f.Field("attachedTo", attachedTo);
        f.Field("listener", listener);
    }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AddAction(std::function<void()> action) { listener.AddListener(std::move(action)); }
    // The scene-set handlers first, then the ones added by AddAction.
    void Invoke() { listener.Invoke(); }
};
