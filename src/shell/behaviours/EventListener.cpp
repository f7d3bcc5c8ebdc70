#include "shell/behaviours/EventListener.h"

void EventListener::OnEnable() {
    if (attachedTo) attachedTo->AddListener(this);
}

void EventListener::OnDisable() {
    if (attachedTo) attachedTo->RemoveListener(this);
}

// A destroyed listener leaves a shared event asset even if it was never
// disabled first (the asset outlives scenes).
void EventListener::OnDestroy() {
    if (attachedTo) attachedTo->RemoveListener(this);
}
