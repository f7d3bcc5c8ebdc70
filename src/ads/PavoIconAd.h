#pragma once
// Where the host wants the icon advert (part of PavoNaviteAdData): a side
// ("left", "right", "center" / "top", "bottom", "center") and an inset in
// screen pixels from it.
#include <string>

#include "platform/core/Fields.h"

struct PavoIconAd {
    int type = 0;
    std::string horizontal;
    std::string vertical;
    int horizontal_num = 0;
    int vertical_num = 0;

    void Reflect(platform::Fields& f) {
        f.Field("type", type);
        f.Field("horizontal", horizontal);
        f.Field("vertical", vertical);
        f.Field("horizontal_num", horizontal_num);
        f.Field("vertical_num", vertical_num);
    }
};
