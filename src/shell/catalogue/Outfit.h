#pragma once
// The outfit model: garment and hair entries of the catalogues and the
// outfit record the salons write into.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/data/LazyAsset.h"

namespace platform {
class Sprite;
class Material;
}  // namespace platform

enum class OutfitType { Dress = 0, PantsAndShirt = 1, SkirtAndShirt = 2 };
enum class LockType { Video = 0, Coins = 1 };
// Where an accessory is worn; the chick wears at most one piece per slot.
enum class AccessorySlot { Head = 0, Face = 1, Neck = 2, Hand = 3 };
inline constexpr int kAccessorySlots = 4;

template <>
struct platform::EnumNames<OutfitType> {
    static constexpr std::string_view names[] = {"Dress", "PantsAndShirt", "SkirtAndShirt"};
};
template <>
struct platform::EnumNames<LockType> {
    static constexpr std::string_view names[] = {"Video", "Coins"};
};
template <>
struct platform::EnumNames<AccessorySlot> {
    static constexpr std::string_view names[] = {"Head", "Face", "Neck", "Hand"};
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
    // Accessories only: the slot the piece is worn in, and how it follows
    // the hair styles (head pieces sit on the hair): entry k, for the hair
    // whose indexOfMesh is k, is the piece's offset (x, y, in chick-frame
    // units, y up) and its scale (z). Empty: the piece never moves.
    AccessorySlot slot = AccessorySlot::Head;
    std::vector<platform::Vector3> hairFits;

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
    // The accessories worn with the outfit, one per slot (empty: none).
    std::array<DressUpItemRef, kAccessorySlots> accessories;

    // The garments only: accessories alone make no outfit.
    bool IsEmpty() const { return !dress && !shoes && !skirt && !pants && !shirt; }
    DressUpItemRef& AccessoryIn(AccessorySlot slot) { return accessories[static_cast<size_t>(slot)]; }
    const DressUpItemRef& AccessoryIn(AccessorySlot slot) const { return accessories[static_cast<size_t>(slot)]; }
    // Whether this very piece (by its place in the holder) is worn.
    bool Wears(const DressUpItem& accessory) const;
    // Loads the materials of the pieces it has (each once).
    void LoadMaterials() const;
    void Reflect(platform::Fields& f);
};
using OutfitRef = std::shared_ptr<Outfit>;
