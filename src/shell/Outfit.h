#pragma once
// The outfit model: garment and hair entries of the catalogues and the
// outfit record the salons write into.
#include <memory>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/data/LazyAsset.h"

namespace platform {
class Sprite;
class Material;
}  // namespace platform

enum class OutfitType { Dress = 0, PantsAndShirt = 1, SkirtAndShirt = 2 };
enum class LockType { Video = 0, Coins = 1 };

template <>
struct platform::EnumNames<OutfitType> {
    static constexpr std::string_view names[] = {"Dress", "PantsAndShirt", "SkirtAndShirt"};
};
template <>
struct platform::EnumNames<LockType> {
    static constexpr std::string_view names[] = {"Video", "Coins"};
};

// A garment or hair style of a Category. Its material, and the full-size
// picture that comes with it, loads when the piece is first worn: the
// choice lists only show the icon.
struct DressUpItem {
    int indexOfMesh = 0;
    bool isDefault = false;
    std::shared_ptr<platform::Sprite> icon;
    platform::LazyAsset<platform::Material> material;
    bool Locked = false;
    LockType lockType = LockType::Video;
    int coins = 0;

    void Reflect(platform::Fields& f);
};

// Entries are shared: an outfit field refers to the catalogue's entry, and
// "empty" is a null pointer.
using DressUpItemRef = std::shared_ptr<DressUpItem>;

struct Outfit {
    Outfit() = default;
    explicit Outfit(OutfitType t) : type(t) {}

    OutfitType type = OutfitType::Dress;
    DressUpItemRef dress;
    DressUpItemRef shoes;
    DressUpItemRef skirt;
    DressUpItemRef pants;
    DressUpItemRef shirt;

    bool IsEmpty() const { return !dress && !shoes && !skirt && !pants && !shirt; }
    // Loads the materials of the pieces it has (each once).
    void LoadMaterials() const;
    void Reflect(platform::Fields& f);
};
using OutfitRef = std::shared_ptr<Outfit>;
