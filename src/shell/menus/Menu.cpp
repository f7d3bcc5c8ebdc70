#include "shell/menus/Menu.h"

#include "common/SceneObjects.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void Menu::Awake() {
    _animtor = GetComponent<Animator>();
    // Menus are authored at any size; the rectangle always fills its anchors.
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
        rect->SetOffsetMin(Vector2{0, 0});
        rect->SetOffsetMax(Vector2{0, 0});
    }
}

bool Menu::IsOpen() const {
    Animator* a = _animtor ? _animtor.get() : GetComponent<Animator>();
    return a && a->GetBool("IsOpen");
}

void Menu::SetIsOpen(bool open) {
    // A menu that has never been shown has not run Awake yet.
    if (!_animtor) _animtor = GetComponent<Animator>();
    if (Animator* a = _animtor.get()) a->SetBool("IsOpen", open);
}

void Menu::ResetObject() { gameObject()->SetActive(false); }

void Menu::DisableObject(const std::string& objectName) {
    GameObject* go = SceneObjects::FindAnywhere(objectName);
    if (go && go->activeSelf()) go->SetActive(false);
}
