#pragma once
// The process-wide state that carries the chick between scenes: the outfit
// being worn (shared by reference), the stylist's proposal, the chosen hair,
// the painted make-up textures, the photo background, the finished photo and
// the count of items used on the look.
#include <memory>
#include <utility>

#include "platform/core/Component.h"
#include "shell/catalogue/Outfit.h"

namespace platform {
class Texture2D;
class Sprite;
class Material;
}  // namespace platform

class GlobalVariables : public platform::Component {
    // The run's state; changed only by the methods below.
    static inline OutfitType outfitType_ = OutfitType::Dress;
    static inline int itemsUsed_ = 0;
    static inline OutfitRef sdefaultOutfit_;
    static inline OutfitRef currentOutfit_;
    static inline OutfitRef stylistOutfit_;
    static inline DressUpItemRef chosenHair_;
    static inline std::shared_ptr<platform::Sprite> shootingLocation_;
    static inline std::shared_ptr<platform::Texture2D> girlTex_;
    static inline std::shared_ptr<platform::Texture2D> makeUpSkinTex_;
    static inline std::shared_ptr<platform::Texture2D> eyebrowTex_;
    static inline std::shared_ptr<platform::Material> eyeLashMaterial_;
    static inline std::shared_ptr<platform::Texture2D> eyesTexture_;

public:
    CS_COMPONENT(GlobalVariables)
    GlobalVariables() { wantsUpdate = false; }

    static GlobalVariables* Instance();

    // Scene-set: the outfit worn at first start and the default hair.
    OutfitRef defaultOutfit;
    DressUpItemRef defaultHair;

    // Process-wide state (static: shared by every copy, lives for the run),
    // read-only here; each piece is set whole by the scene that decides it.
    static inline const OutfitType& outfitType = outfitType_;
    static inline const int& itemsUsed = itemsUsed_;
    static inline const OutfitRef& sdefaultOutfit = sdefaultOutfit_;
    static inline const OutfitRef& currentOutfit = currentOutfit_;
    static inline const OutfitRef& stylistOutfit = stylistOutfit_;
    static inline const DressUpItemRef& chosenHair = chosenHair_;
    static inline const std::shared_ptr<platform::Sprite>& shootingLocation = shootingLocation_;
    static inline const std::shared_ptr<platform::Texture2D>& girlTex = girlTex_;
    static inline const std::shared_ptr<platform::Texture2D>& makeUpSkinTex = makeUpSkinTex_;
    static inline const std::shared_ptr<platform::Texture2D>& eyebrowTex = eyebrowTex_;
    static inline const std::shared_ptr<platform::Material>& eyeLashMaterial = eyeLashMaterial_;
    static inline const std::shared_ptr<platform::Texture2D>& eyesTexture = eyesTexture_;

    static void SetOutfitType(OutfitType value) { outfitType_ = std::move(value); }
    static void SetSdefaultOutfit(OutfitRef value) { sdefaultOutfit_ = std::move(value); }
    static void SetCurrentOutfit(OutfitRef value) { currentOutfit_ = std::move(value); }
    static void SetStylistOutfit(OutfitRef value) { stylistOutfit_ = std::move(value); }
    static void SetChosenHair(DressUpItemRef value) { chosenHair_ = std::move(value); }
    static void SetShootingLocation(std::shared_ptr<platform::Sprite> value) { shootingLocation_ = std::move(value); }
    static void SetGirlTex(std::shared_ptr<platform::Texture2D> value) { girlTex_ = std::move(value); }
    static void SetMakeUpSkinTex(std::shared_ptr<platform::Texture2D> value) { makeUpSkinTex_ = std::move(value); }
    static void SetEyebrowTex(std::shared_ptr<platform::Texture2D> value) { eyebrowTex_ = std::move(value); }
    static void SetEyeLashMaterial(std::shared_ptr<platform::Material> value) { eyeLashMaterial_ = std::move(value); }
    static void SetEyesTexture(std::shared_ptr<platform::Texture2D> value) { eyesTexture_ = std::move(value); }
    // The count of items used on the look: set (a new look, the stylist's look)
    // or moved by one (an item put on or taken off).
    static void SetItemsUsed(int count) { itemsUsed_ = count; }
    static void CountItem(int step) { itemsUsed_ += step; }

    void Reflect(platform::Fields& f) override;
    void Awake() override;

    // Switches the diagnostic log off for the rest of the run.
    void DisableLog();

    // Empties the whole process-wide state (tests, a new run in one process).
    static void ResetState();
};
