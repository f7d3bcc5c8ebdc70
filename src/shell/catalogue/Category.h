#pragma once
// A garment or hair catalogue (dress-up and hair salons, the stylist).
#include <vector>

#include "platform/core/Asset.h"
#include "shell/catalogue/Outfit.h"

class Category : public platform::Asset {
public:
    std::vector<DressUpItemRef> items;

    void Reflect(platform::Fields& f) { f.Field("items", items); }
    void LoadUnlocked();
    void SaveUnlocked();
    std::vector<bool*> LockFlags();
};
