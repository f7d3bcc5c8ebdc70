/*
 * Holds the stickers by value in one vector, whose order gives the positions in the stored
 * unlocked set.
 */
#pragma once
// The sticker catalogue of the photo shoot.
#include <memory>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "shell/catalogue/Outfit.h"

namespace platform {
class Sprite;
}

struct StickerItem {
    bool locked = false;
    LockType lockType = LockType::Video;
    int price = 0;
    std::shared_ptr<platform::Sprite> sticker;

    void Reflect(platform::Fields& f);
};

class StickerData : public platform::Asset {
public:
    std::vector<StickerItem> stickers;

    void Reflect(platform::Fields& f) { f.Field("stickers", stickers); }
    void LoadUnlocked();
    void SaveUnlocked();
    // The pointers hold only until the list of stickers grows or shrinks.
    std::vector<bool*> LockFlags();
};
