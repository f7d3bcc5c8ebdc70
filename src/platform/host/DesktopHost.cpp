/*
 * Handles the game's host commands on the desktop. A video command puts up an overlay whose
 * callback later posts the outcome through HostBridge, a toast command shows a text and posts
 * nothing, and a channel query is answered at once. Commands with other names are ignored
 * silently. One break and one toast are tracked at a time, and a newer one destroys its
 * predecessor.
 */
#include "platform/host/DesktopHost.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/data/Prefab.h"
#include "platform/host/HostToast.h"
#include "platform/host/ScriptedHost.h"
#include "platform/host/SponsorBreak.h"

namespace platform {

SponsorBreak* DesktopHost::currentBreak() const { return break_.get(); }

void DesktopHost::Call(const HostCommand& command) {
    const std::string& m = command.method;
    if (ScriptedHost::IsVideoCommand(m)) {
        // The method name picks who is answered: ShowVideoReward the ads manager object, other
        // video commands the receiver object.
        ShowSponsorBreak(m == "ShowVideoReward", command.argument.value_or(""));
    } else if (m == "ADShowTost") {
        ShowToast(command.argument.value_or(""));
    } else if (m == "onChannelInfo") {
        // Empty settings: the receiver keeps its defaults.
        HostBridge::Post(HostBridge::receiverObject, "callChannel", "");
    }
}

void DesktopHost::ShowSponsorBreak(bool adsManager, std::string parameter) {
    // A new request replaces an unanswered one, as the SDK's pending handler does.
    if (SponsorBreak* old = break_.get()) {
        // Cleared before the destroy, so the replaced break cannot post an answer for its dropped
        // request.
        old->onFinished = nullptr;
        Object::Destroy(old->gameObject());
    }
    GameObject* overlay = Prefab::Instantiate(sponsorBreakPrefab);
    SponsorBreak* shown = overlay ? overlay->GetComponent<SponsorBreak>() : nullptr;
    // Captures copies, since the callback runs after this function has returned. With parameter
    // "5", a watched break posts callMsg "5"; with an empty one, "watched".
    auto answer = [adsManager, parameter](bool watched) {
        if (adsManager)
            HostBridge::Post(HostBridge::adsManagerObject, watched ? "VideoRewarded" : "VideoRewardCanceled");
        else if (watched)
            HostBridge::Post(HostBridge::receiverObject, "callMsg", parameter.empty() ? "watched" : parameter);
        else
            HostBridge::Post(HostBridge::receiverObject, "callFail", "closed before the end");
    };
    if (!shown) {
        // Without the overlay the game must still get its answer.
        Debug::LogError("Desktop host: the sponsor break " + sponsorBreakPrefab + " could not be shown");
        if (overlay) Object::Destroy(overlay);
        answer(false);
        return;
    }
    // A scene change must not take the overlay, and the pending answer, with it.
    GameObject::DontDestroyOnLoad(overlay);
    shown->onFinished = answer;
    break_ = shown;
}

void DesktopHost::ShowToast(const std::string& text) {
    // The old toast goes even if the new one then fails to appear.
    if (GameObject* old = toast_.get()) Object::Destroy(old);
    GameObject* toast = Prefab::Instantiate(toastPrefab);
    HostToast* t = toast ? toast->GetComponent<HostToast>() : nullptr;
    if (!t) {
        Debug::LogError("Desktop host: the toast " + toastPrefab + " could not be shown");
        if (toast) Object::Destroy(toast);
        return;
    }
    GameObject::DontDestroyOnLoad(toast);
    t->SetMessage(text);
    toast_ = toast;
}

}  // namespace platform
