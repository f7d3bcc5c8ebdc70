/*
 * Keeps the choices as plain records in one vector. A choice's position there is its identity in
 * the stored unlocked set, so reordering the list moves saved unlocks to other choices.
 */
#pragma once
// A make-up catalogue: one per make-up category of the make-up salon.
#include <memory>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "shell/catalogue/Outfit.h"

namespace platform {
class Texture2D;
class Sprite;
}  // namespace platform

struct MakeUpChoice {
    platform::Color color{1, 1, 1, 1};
    std::shared_ptr<platform::Texture2D> texture;
    std::shared_ptr<platform::Sprite> icon;
    bool Locked = false;
    LockType lockType = LockType::Video;
    int price = 0;

    void Reflect(platform::Fields& f);
};

class MakeUpPallete : public platform::Asset {
public:
    std::vector<MakeUpChoice> makeupChoices;

    void Reflect(platform::Fields& f) { f.Field("makeupChoices", makeupChoices); }
    void LoadUnlocked();
    void SaveUnlocked();
    // Points into makeupChoices; adding or removing choices can make the pointers invalid.
    std::vector<bool*> LockFlags();
};
