#pragma once
// One native advert as the host describes it. Picture and video fields are
// addresses; this game shows the texts only.
#include <string>
#include <vector>

#include "platform/core/Fields.h"

struct PavoNaviteAdItem {
    std::string adId;
    std::string title;
    std::string desc;
    std::string source;
    std::string icon;
    std::vector<std::string> imgUrlList;
    std::vector<std::string> videoUrlList;
    std::vector<std::string> videoRatio;
    std::string logoUrl;
    std::string clickBtnTxt;
    int creativeType = 0;
    int interactionType = 0;

    void Reflect(platform::Fields& f) {
        f.Field("adId", adId);
        f.Field("title", title);
        f.Field("desc", desc);
        f.Field("source", source);
        f.Field("icon", icon);
        f.Field("imgUrlList", imgUrlList);
        f.Field("videoUrlList", videoUrlList);
        f.Field("videoRatio", videoRatio);
        f.Field("logoUrl", logoUrl);
        f.Field("clickBtnTxt", clickBtnTxt);
        f.Field("creativeType", creativeType);
        f.Field("interactionType", interactionType);
    }
};
