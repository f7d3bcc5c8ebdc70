/*
 * Passes a make-up choice's click, drag end and eye opening on to its own Button, the tutorial
 * hints, the sound manager and the scene's MakeUpManager. All of them are looked up on each call,
 * so no pointer is held here.
 */
#include "makeup/DraggableMakeUpChoice.h"

#include "common/SceneObjects.h"
#include "makeup/MakeUpManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/sound/SoundManager.h"

using namespace platform;

void DraggableMakeUpChoice::OnPointerClick(PointerEventData&) { OnClick(); }

void DraggableMakeUpChoice::OnClick() {
    if (auto* button = GetComponent<Button>()) button->onClick.Invoke();
}

void DraggableMakeUpChoice::EndDrag() {
    GameObject* tutorial = SceneObjects::Under(SceneObjects::Canvas(), "MakeUpTutorial");
    for (Transform* hint : tutorial->transform()->children()) hint->gameObject()->SetActive(false);
    // The sound is optional: without a SoundManager the hints are still hidden.
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_ActionCompleted1Sound();
}

void DraggableMakeUpChoice::OpenEyes() {
    GameObject* manager = SceneObjects::FindAnywhere("MakeUpManager");
    // Unlike the sound, the manager is required.
    if (!manager) throw SceneError("There is no 'MakeUpManager' game object on the scene!");
    SceneObjects::ComponentOf<MakeUpManager>(manager)->OpenEyes();
}
