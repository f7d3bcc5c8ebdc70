/*
 * Hands CatalogueUnlocks pointers to the items' own lock flags, in item order, to load or save
 * under the asset's name.
 */
#include "shell/catalogue/Category.h"

#include "shell/catalogue/CatalogueUnlocks.h"

std::vector<bool*> Category::LockFlags() {
    std::vector<bool*> flags;
    for (auto& item : items) flags.push_back(&item->Locked);
    return flags;
}

void Category::LoadUnlocked() { CatalogueUnlocks::Load(name, LockFlags()); }
void Category::SaveUnlocked() { CatalogueUnlocks::Save(name, LockFlags()); }
