/*
 * Binds catalogue entries and outfits to their stored field names, and fetches the materials of an
 * outfit's pieces.
 */
#include "shell/Outfit.h"

#include "shell/CatalogueAssetTypes.h"

void DressUpItem::Reflect(platform::Fields& f) {
    f.Field("indexOfMesh", indexOfMesh);
    f.Field("isDefault", isDefault);
    f.Field("icon", icon);
    material.Reflect(f, "material");
    f.Field("Locked", Locked);
    f.Field("lockType", lockType);
    f.Field("coins", coins);
}

void Outfit::LoadMaterials() const {
    // Points at the five fields instead of copying the shared pointers; an empty slot is null and
    // skipped.
    for (const DressUpItemRef* piece : {&dress, &shoes, &skirt, &pants, &shirt})
        if (*piece) (*piece)->material.get();
}

void Outfit::Reflect(platform::Fields& f) {
    f.Field("type", type);
    f.Field("dress", dress);
    f.Field("shoes", shoes);
    f.Field("skirt", skirt);
    f.Field("pants", pants);
    f.Field("shirt", shirt);
}
