#pragma once
// One back rule: what the system back key does in the scene `current`.
#include <string>

#include "platform/core/Fields.h"

struct SceneTransition {
    std::string current;
    std::string previous;
    bool areYouSurePopUp = false;
    bool exit = false;

    void Reflect(platform::Fields& f);
};
