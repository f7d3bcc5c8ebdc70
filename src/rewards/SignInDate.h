#pragma once
// One day of the sign-in week as it is stored: its date ("yyyy-MM-dd") and
// whether the player signed it.
#include <string>

#include "platform/core/Fields.h"

struct SignInDate {
    std::string dateVal;
    bool sign = false;

    void Reflect(platform::Fields& f) {
        f.Field("dateVal", dateVal);
        f.Field("sign", sign);
    }
};
