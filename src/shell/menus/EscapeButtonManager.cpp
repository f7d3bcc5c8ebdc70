/*
 * Registers itself as the back handler, so that the Escape key and BackRequest both end in
 * Escape(). That takes the first rule for the active scene and quits, loads the previous scene at
 * once, or asks first and leaves on a yes. A scene without a rule ignores the request.
 */
#include "shell/menus/EscapeButtonManager.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "shell/menus/BackRequest.h"
#include "shell/menus/MenuManager.h"

using namespace platform;

void EscapeButtonManager::Reflect(Fields& f) { f.Field("sceneOrder", sceneOrder); }

void EscapeButtonManager::Awake() {
    instance_ = this;
    // The handler is kept statically and can outlive this component, so it holds a Ref and does
    // nothing once that is empty.
    BackRequest::SetHandler([self = Ref<EscapeButtonManager>(this)] {
        if (EscapeButtonManager* rules = self.get()) rules->Escape();
    });
    GameObject::DontDestroyOnLoad(transform()->root()->gameObject());
}

void EscapeButtonManager::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    Debug::Log("SISTEMSKI BACK PRITISNUT");
    Escape();
}

void EscapeButtonManager::Escape() {
    canvas = GameObject::Find("Canvas");
    const std::string active = SceneManager::ActiveSceneName();
    const SceneTransition* rule = nullptr;
    for (const auto& r : sceneOrder) {
        if (r.current == active) {
            rule = &r;
            break;
        }
    }
    if (!rule) return;
    // Checked first: exit wins even when the rule also asks for the dialog.
    if (rule->exit) {
        Application::Quit();
        return;
    }
    if (!rule->areYouSurePopUp) {
        SceneManager::LoadScene(rule->previous);
        return;
    }
    if (!canvas) return;
    MenuManager* menu = canvas->GetComponent<MenuManager>();
    if (!menu) return;
    // The answer comes later, so the handler gets a Ref and its own copy of the scene name.
    Ref<MenuManager> target = menu;
    std::string previous = rule->previous;
    menu->ShowPopUpDialog(
        "你确定?", "当前进度将丢失！",
        [target, previous] {
            if (MenuManager* m = target.get()) m->LoadSceneWithComingTransition(previous);
        },
        [] {});
}

void EscapeButtonManager::ResetState() {
    instance_ = nullptr;
    BackRequest::ResetState();
}
