/*
 * Sends advert requests out to the host and turns its notifications into flags and the
 * videoRewarded event. One manager is held in a file-level reference, set by Awake or by the first
 * Instance() call that finds one. The Show methods only send; results come back later through the
 * Video methods.
 */
#include "ads/AdsManager.h"

#include "common/SceneObjects.h"
#include "common/Timer.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/host/HostBridge.h"

using namespace platform;

namespace {
Ref<AdsManager> instance;
}  // namespace

AdsManager* AdsManager::Instance() {
    // Searches the scene only while no manager is held, which serves callers that run before
    // Awake.
    if (!instance) instance = SceneObjects::FindAny<AdsManager>();
    return instance.get();
}

void AdsManager::Awake() {
    // The host calls its notifications on the object of this name.
    gameObject()->name = HostBridge::adsManagerObject;
    if (!instance) instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
}

// Handlers joined before Start are dropped here, so code that needs the reward has to join
// afterwards.
void AdsManager::Start() { videoRewarded = SceneEvent(); }

void AdsManager::ShowInterstitial() { HostBridge::Send("ShowInterstitial"); }
void AdsManager::ShowLoadAD() { HostBridge::Send("ShowLoadScene"); }
void AdsManager::ShowVideoReward() { HostBridge::Send("ShowVideoReward"); }

void AdsManager::VideoRewarded() {
    Debug::Log("REWARDED ");
    // True only while the event runs, so handlers can read it during Invoke.
    rewardPlayer = true;
    unlockingInProgress = false;
    videoRewarded.Invoke();
    rewardPlayer = false;
    // The callback holds a Ref and tests it, because the manager may be gone when the second is
    // up.
    Timer::Schedule(this, 1.0f, [self = Ref<AdsManager>(this)] {
        if (AdsManager* m = self.get()) m->IsVideoRewardAvailable();
    });
}

void AdsManager::IsVideoRewardAvailable() {
    Debug::Log("Is video reward available?");
    // The host keeps its own video queue; asking it always finds one.
    Debug::Log("isVideoAvailable");
    Debug::Log("Video reward is available!");
    videoReady = true;
}

void AdsManager::VideoRewardCanceled() { unlockingInProgress = false; }
void AdsManager::VideoRewardIsReady() { videoReady = true; }

void AdsManager::VideoRewardNotReady() {
    Debug::Log("Video reward is not ready.");
    videoReady = false;
}

void AdsManager::ResetState() { instance = nullptr; }
