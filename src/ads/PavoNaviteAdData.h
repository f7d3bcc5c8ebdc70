#pragma once
// The native-advert message the host pushes as JSON (callNaviteData,
// callIconNaviteData): the adverts, the request's result code, display
// settings and the icon advert's placement.
#include <vector>

#include "ads/PavoADConfig.h"
#include "ads/PavoIconAd.h"
#include "ads/PavoNaviteAdItem.h"
#include "platform/core/Fields.h"

struct PavoNaviteAdData {
    std::vector<PavoNaviteAdItem> adList;
    int code = 0;
    PavoADConfig config;
    PavoIconAd icon;

    void Reflect(platform::Fields& f) {
        f.Field("adList", adList);
        f.Field("code", code);
        f.Field("config", config);
        f.Field("icon", icon);
    }
};
