/*
 * Fires onStart on the first update, then stops further updates.
 */
#include "dressup/SceneStartCalls.h"

void SceneStartCalls::Update() {
    if (done_) return;
    done_ = true;
    wantsUpdate = false;
    onStart.Invoke();
}
