/*
 * Describes garments and outfits to reflection and answers what an outfit wears. Garments have a
 * field each, while accessories sit in an array indexed by their slot.
 */
#include "shell/catalogue/Outfit.h"

#include "shell/catalogue/CatalogueAssetTypes.h"

void DressUpItem::Reflect(platform::Fields& f) {
    f.Field("indexOfMesh", indexOfMesh);
    f.Field("isDefault", isDefault);
    f.Field("icon", icon);
    material.Reflect(f, "material");
    f.Field("Locked", Locked);
    f.Field("lockType", lockType);
    f.Field("coins", coins);
    // Accessories only: a garment's or hair style's record has neither.
    if (f.IsReading() || slot != AccessorySlot::Head) f.Field("slot", slot);
    // Reading asks for both fields; writing leaves out Head and an empty list, which are the
    // members' defaults.
    if (f.IsReading() || !hairFits.empty()) f.Field("hairFits", hairFits);
}

void Outfit::LoadMaterials() const {
    // Called for its effect alone: get() loads the material and the result is dropped.
    for (const DressUpItemRef* piece : {&dress, &shoes, &skirt, &pants, &shirt})
        if (*piece) (*piece)->material.get();
    for (const DressUpItemRef& piece : accessories)
        if (piece) piece->material.get();
}

bool Outfit::Wears(const DressUpItem& accessory) const {
    const int slot = static_cast<int>(accessory.slot);
    // AccessoryIn indexes without a check, so a value outside 0 to 3 must stop here.
    if (slot < 0 || slot >= kAccessorySlots) return false;
    const DressUpItemRef& worn = AccessoryIn(accessory.slot);
    return worn && worn->indexOfMesh == accessory.indexOfMesh;
}

void Outfit::Reflect(platform::Fields& f) {
    f.Field("type", type);
    f.Field("dress", dress);
    f.Field("shoes", shoes);
    f.Field("skirt", skirt);
    f.Field("pants", pants);
    f.Field("shirt", shirt);
    // The order must follow AccessorySlot, as one index picks both name and piece: 2 is "neck" and
    // Neck.
    static constexpr const char* kSlotNames[] = {"head", "face", "neck", "hand"};
    for (int i = 0; i < kAccessorySlots; ++i) f.Field(kSlotNames[i], accessories[static_cast<size_t>(i)]);
}
