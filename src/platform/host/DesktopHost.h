#pragma once
// The window build's host: stands in for the phone's advertising SDK so that
// the whole game can be played on the desktop.
//   - a rewarded video ("ADShowVideo", its test form, the ads manager's
//     "ShowVideoReward") is a sponsor break over the game; watched to the end
//     it answers callMsg (VideoRewarded), closed early callFail
//     (VideoRewardCanceled);
//   - a toast ("ADShowTost") shows its text at the bottom for about two seconds;
//   - the channel request ("onChannelInfo") is answered with the default settings;
//   - native slots, interstitials and the other commands are only logged.
#include <string>

#include "platform/core/Object.h"
#include "platform/host/HostBridge.h"

namespace platform {

class GameObject;
class SponsorBreak;

class DesktopHost final : public HostBackend {
public:
    void Call(const HostCommand& command) override;

    // The overlays, as data.
    static inline std::string sponsorBreakPrefab = "prefabs/host/SponsorBreak.json";
    static inline std::string toastPrefab = "prefabs/host/Toast.json";

    // The break on screen, if any.
    SponsorBreak* currentBreak() const;

private:
    void ShowSponsorBreak(bool adsManager, std::string parameter);
    void ShowToast(const std::string& text);
    Ref<SponsorBreak> break_;
    Ref<GameObject> toast_;
};

}  // namespace platform
