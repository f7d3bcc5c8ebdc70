/*
 * Polls PlayerPrefs every frame for storage trouble and turns it into a notice that outlives scene
 * changes. Update takes a trouble, TextFor picks its line, and Show creates the prefab and keeps
 * it in `shown_`, which holds back further polling.
 */
#include "shell/menus/StoreNotice.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/data/Prefab.h"
#include "platform/host/HostToast.h"

using namespace platform;

void StoreNotice::Reflect(Fields& f) { f.Field("noticePrefab", noticePrefab); }

void StoreNotice::Awake() { GameObject::DontDestroyOnLoad(gameObject()); }

void StoreNotice::Update() {
    // Checked before TakeTrouble, so a trouble that arrives while a notice is up stays with the
    // store instead of being taken and dropped.
    if (shown_) return;
    if (const char* text = TextFor(PlayerPrefs::TakeTrouble())) Show(text);
}

const char* StoreNotice::TextFor(PrefsTrouble trouble) {
    switch (trouble) {
        case PrefsTrouble::NotSaving: return kNotSavingText;
        case PrefsTrouble::StartedAfresh: return kStartedAfreshText;
        case PrefsTrouble::None: break;
    }
    return nullptr;
}

void StoreNotice::Show(const std::string& text) {
    GameObject* notice = Prefab::Instantiate(noticePrefab);
    HostToast* line = notice ? notice->GetComponent<HostToast>() : nullptr;
    if (!line) {
        // The log has said why already (the store's own error line).
        Debug::LogError("StoreNotice: the notice " + noticePrefab + " could not be shown: " + text);
        if (notice) Object::Destroy(notice);
        return;
    }
    // The notice is an object of its own, so it needs this as well as the watcher.
    GameObject::DontDestroyOnLoad(notice);
    line->SetMessage(text);
    Debug::Log("Store notice shown: " + text);
    shown_ = notice;
}
