/*
 * Publishes the advert components and their methods under text names, so that they can be reached
 * by name. ClientIdeMessage and AdsManager also get an accept list on the host bridge, which names
 * the methods a host message may call. Registering a method does not put it on that list, so a new
 * host message needs an entry in both places.
 */
#include "ads/AdsTypes.h"

#include "ads/ADCanvasIconInfo.h"
#include "ads/ADCanvasInfo.h"
#include "ads/ADEvent.h"
#include "ads/AdShowIcon.h"
#include "ads/AdsManager.h"
#include "ads/ClientIdeMessage.h"
#include "platform/core/Registry.h"
#include "platform/host/HostBridge.h"

using platform::HostBridge;
using platform::Registry;

namespace {

void RegisterClientIdeMessage() {
    using M = ClientIdeMessage;
    // One name ties the component, its methods and the accept entry together. The object the host
    // addresses is named separately, by receiverObject.
    const std::string t = "ClientIdeMessage";
    Registry::RegisterComponent<M>(t);
    Registry::RegisterMethod(t, "callMsg", &M::callMsg);
    Registry::RegisterMethod(t, "callFail", &M::callFail);
    Registry::RegisterMethod(t, "callChannel", &M::callChannel);
    Registry::RegisterMethod(t, "callNaviteData", &M::callNaviteData);
    Registry::RegisterMethod(t, "callIconNaviteData", &M::callIconNaviteData);
    Registry::RegisterMethod(t, "IconSetActive", &M::IconSetActive);
    // The two hide methods take no argument, unlike the six above, which receive the message text.
    Registry::RegisterMethod(t, "hideIconNavite", &M::hideIconNavite);
    Registry::RegisterMethod(t, "hideNavite", &M::hideNavite);
    // Every method of the receiver is an answer of the host's.
    HostBridge::Accept(HostBridge::receiverObject, t,
                       {"callMsg", "callFail", "callChannel", "callNaviteData", "callIconNaviteData", "IconSetActive",
                        "hideIconNavite", "hideNavite"});
}

void RegisterAdsManager() {
    using M = AdsManager;
    const std::string t = "AdsManager";
    Registry::RegisterComponent<M>(t);
    // The three Show methods are registered for scenes to bind, and are left off the accept list
    // below.
    Registry::RegisterMethod(t, "ShowInterstitial", &M::ShowInterstitial);
    Registry::RegisterMethod(t, "ShowLoadAD", &M::ShowLoadAD);
    Registry::RegisterMethod(t, "ShowVideoReward", &M::ShowVideoReward);
    Registry::RegisterMethod(t, "VideoRewarded", &M::VideoRewarded);
    Registry::RegisterMethod(t, "IsVideoRewardAvailable", &M::IsVideoRewardAvailable);
    Registry::RegisterMethod(t, "VideoRewardCanceled", &M::VideoRewardCanceled);
    Registry::RegisterMethod(t, "VideoRewardIsReady", &M::VideoRewardIsReady);
    Registry::RegisterMethod(t, "VideoRewardNotReady", &M::VideoRewardNotReady);
    // Only the notifications: the Show... calls go to the host, not from it.
    HostBridge::Accept(HostBridge::adsManagerObject, t,
                       {"VideoRewarded", "IsVideoRewardAvailable", "VideoRewardCanceled", "VideoRewardIsReady",
                        "VideoRewardNotReady"});
}

// These two components have no accept list, so registering their methods does not open them to
// host messages.
void RegisterAdButtons() {
    Registry::RegisterComponent<ADEvent>("ADEvent");
    Registry::RegisterMethod("ADEvent", "More", &ADEvent::More);
    Registry::RegisterMethod("ADEvent", "yinsi", &ADEvent::yinsi);
    Registry::RegisterComponent<AdShowIcon>("AdShowIcon");
    // The text follows the method's own spelling; a lookup under another spelling would not find
    // this entry.
    Registry::RegisterMethod("AdShowIcon", "ChengeShow", &AdShowIcon::ChengeShow);
}

// Both canvases register a closeNative, kept apart by the type name. showNativeAD is not
// registered: ClientIdeMessage calls it directly with a record it has already parsed.
void RegisterAdCanvases() {
    Registry::RegisterComponent<ADCanvasInfo>("ADCanvasInfo");
    Registry::RegisterMethod("ADCanvasInfo", "closeNative", &ADCanvasInfo::closeNative);
    Registry::RegisterMethod("ADCanvasInfo", "AdClicked", &ADCanvasInfo::AdClicked);
    Registry::RegisterMethod("ADCanvasInfo", "BackgroundClicked", &ADCanvasInfo::BackgroundClicked);
    Registry::RegisterComponent<ADCanvasIconInfo>("ADCanvasIconInfo");
    Registry::RegisterMethod("ADCanvasIconInfo", "closeNative", &ADCanvasIconInfo::closeNative);
    Registry::RegisterMethod("ADCanvasIconInfo", "IconClicked", &ADCanvasIconInfo::IconClicked);
}

}  // namespace

// Has to run before a host message can be delivered by name. Route in fuzz/host_messages.cpp runs
// it once per process, behind a static, ahead of its first Post.
void RegisterAdsTypes() {
    RegisterClientIdeMessage();
    RegisterAdsManager();
    RegisterAdButtons();
    RegisterAdCanvases();
}
