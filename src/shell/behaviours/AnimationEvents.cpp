/*
 * Swaps the two camera icons under Canvas: both animation callbacks go through one helper, which
 * looks the icons up on each call and leaves just one active, Icon2 for the selfie camera.
 */
#include "shell/behaviours/AnimationEvents.h"

#include "common/SceneObjects.h"

using namespace platform;

void AnimationEvents::SelfieCamera() { ShowIcons(true); }
void AnimationEvents::RearCamera() { ShowIcons(false); }

void AnimationEvents::ShowIcons(bool selfie) {
    GameObject* icon2 = SceneObjects::UnderCanvas("AnimationHolder/BottomUI/ChangeCamera/Icon2");
    GameObject* icon = SceneObjects::UnderCanvas("AnimationHolder/BottomUI/ChangeCamera/Icon");
    if (selfie) {
        icon2->SetActive(true);
        icon->SetActive(false);
    } else {
        icon2->SetActive(false);
        icon->SetActive(true);
    }
}
