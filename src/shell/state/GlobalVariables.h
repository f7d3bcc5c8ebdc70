#pragma once
// The process-wide state that carries the chick between scenes: the outfit
// being worn (shared by reference), the stylist's proposal, the chosen hair,
// the painted make-up textures, the photo background, the finished photo and
// the count of items used on the look.
#include <memory>

#include "platform/core/Component.h"
#include "shell/catalogue/Outfit.h"

namespace platform {
class Texture2D;
class Sprite;
class Material;
}  // namespace platform

class GlobalVariables : public platform::Component {
public:
    CS_COMPONENT(GlobalVariables)
    GlobalVariables() { wantsUpdate = false; }

    static GlobalVariables* Instance();

    // Scene-set: the outfit worn at first start and the default hair.
    OutfitRef defaultOutfit;
    DressUpItemRef defaultHair;

    // Process-wide state (static: shared by every copy, lives for the run).
    static inline OutfitType outfitType = OutfitType::Dress;
    static inline int itemsUsed = 0;
    static inline OutfitRef sdefaultOutfit;
    static inline OutfitRef currentOutfit;
    static inline OutfitRef stylistOutfit;
    static inline DressUpItemRef chosenHair;
    static inline std::shared_ptr<platform::Sprite> shootingLocation;
    static inline std::shared_ptr<platform::Texture2D> girlTex;
    static inline std::shared_ptr<platform::Texture2D> makeUpSkinTex;
    static inline std::shared_ptr<platform::Texture2D> eyebrowTex;
    static inline std::shared_ptr<platform::Material> eyeLashMaterial;
    static inline std::shared_ptr<platform::Texture2D> eyesTexture;

    void Reflect(platform::Fields& f) override;
    void Awake() override;

    // Switches the diagnostic log off for the rest of the run.
    void DisableLog();

    // Empties the whole process-wide state (tests, a new run in one process).
    static void ResetState();
};
