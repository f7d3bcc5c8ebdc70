/*
 * Names a sticker's fields for reflection and lends the stickers' lock flags to CatalogueUnlocks,
 * which stores them by position.
 */
#include "shell/catalogue/StickerData.h"

#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/catalogue/CatalogueUnlocks.h"

void StickerItem::Reflect(platform::Fields& f) {
    f.Field("locked", locked);
    f.Field("lockType", lockType);
    f.Field("price", price);
    f.Field("sticker", sticker);
}

std::vector<bool*> StickerData::LockFlags() {
    std::vector<bool*> flags;
    // The reference matters: the pointer must lead to the flag inside the vector, not to a copy.
    for (auto& item : stickers) flags.push_back(&item.locked);
    return flags;
}

void StickerData::LoadUnlocked() { CatalogueUnlocks::Load(name, LockFlags()); }
void StickerData::SaveUnlocked() { CatalogueUnlocks::Save(name, LockFlags()); }
