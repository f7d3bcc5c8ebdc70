#include "ads/AdsTypes.h"

#include "ads/ClientIdeMessage.h"
#include "platform/core/Registry.h"

using platform::Registry;

void RegisterAdsTypes() {
    using M = ClientIdeMessage;
    const std::string t = "ClientIdeMessage";
    Registry::RegisterComponent<M>(t);
    Registry::RegisterMethod(t, "callMsg", &M::callMsg);
    Registry::RegisterMethod(t, "callFail", &M::callFail);
    Registry::RegisterMethod(t, "callChannel", &M::callChannel);
    Registry::RegisterMethod(t, "callNaviteData", &M::callNaviteData);
    Registry::RegisterMethod(t, "callIconNaviteData", &M::callIconNaviteData);
    Registry::RegisterMethod(t, "IconSetActive", &M::IconSetActive);
    Registry::RegisterMethod(t, "hideIconNavite", &M::hideIconNavite);
    Registry::RegisterMethod(t, "hideNavite", &M::hideNavite);
}
