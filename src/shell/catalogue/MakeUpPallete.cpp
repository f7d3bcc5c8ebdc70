/*
 * Names a make-up choice's fields for reflection and lends the choices' lock flags to
 * CatalogueUnlocks.
 */
#include "shell/catalogue/MakeUpPallete.h"

#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/catalogue/CatalogueUnlocks.h"

void MakeUpChoice::Reflect(platform::Fields& f) {
    f.Field("color", color);
    f.Field("texture", texture);
    f.Field("icon", icon);
    f.Field("Locked", Locked);
    f.Field("lockType", lockType);
    f.Field("price", price);
}

std::vector<bool*> MakeUpPallete::LockFlags() {
    std::vector<bool*> flags;
    // Taken by reference: a copy of the choice would leave a dangling pointer and the real lock
    // untouched.
    for (auto& choice : makeupChoices) flags.push_back(&choice.Locked);
    return flags;
}

void MakeUpPallete::LoadUnlocked() { CatalogueUnlocks::Load(name, LockFlags()); }
void MakeUpPallete::SaveUnlocked() { CatalogueUnlocks::Save(name, LockFlags()); }
