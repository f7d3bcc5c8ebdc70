#pragma once
// The process-wide ads service the host addresses by name ("AdsManager"):
// it asks for the host's own advert screens and hears about rewarded videos.
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"

class AdsManager : public platform::Component {
public:
    CS_COMPONENT(AdsManager)
    AdsManager() { wantsUpdate = false; }

    static AdsManager* Instance();

    // Code may join; emptied when the manager starts.
    platform::SceneEvent videoRewarded;
    bool videoReady = false;
    bool unlockingInProgress = false;
    bool rewardPlayer = false;

    void Awake() override;
    void Start() override;

    // The host's advert screens (bound in scenes). A failing call reaches the caller.
    void ShowInterstitial();
    void ShowLoadAD();
    void ShowVideoReward();

    // Host notifications.
    void VideoRewarded();
    void IsVideoRewardAvailable();
    void VideoRewardCanceled();
    void VideoRewardIsReady();
    void VideoRewardNotReady();

    static void ResetState();
};
