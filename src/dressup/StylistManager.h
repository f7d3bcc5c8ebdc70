#pragma once
// The hired stylist ("HireStylist"): draws a random outfit (the proposal)
// while the chick still wears the player's own; the bag leads to the
// like/dislike choice, the back button to the salon the stylist came from.
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "shell/catalogue/Category.h"

class StylistManager : public platform::Component {
    // Changed only by the stylist (and SetSceneCameFrom).
    static inline std::string scenecameFrom_;

public:
    CS_COMPONENT(StylistManager)
    StylistManager() { wantsUpdate = false; }

    std::shared_ptr<Category> dressesCategory, pantsCategory, shirtCategory, shoesCategory, skirtsCategory;
    // Every proposal comes with one accessory from here (when the scene has it).
    std::shared_ptr<Category> accessoriesCategory;
    platform::Ref<platform::GameObject> dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder,
        hairHolder, accessoriesHolder;
    platform::Ref<platform::GameObject> canvas;

    // The salon the stylist was hired from (process-wide).
    static inline const std::string& scenecameFrom = scenecameFrom_;
    // The salon the stylist was hired from (a prepared visit).
    static void SetSceneCameFrom(std::string scene) { scenecameFrom_ = std::move(scene); }

    void Reflect(platform::Fields& f) override;
    void Start() override;

    void GenerateOutfit();
    void LoadDressUpChoices();
    void BagClicked();

    // The back button's label for a salon, or null for any other scene.
    static const char* BackLabel(const std::string& salon);

    static void ResetState() { scenecameFrom_.clear(); }

private:
    static DressUpItemRef RandomEntry(const Category& category);
    // Drops the catalogues a proposal of this type cannot use and frees
    // what nothing else refers to.
    void ReleaseUnneeded(std::initializer_list<std::shared_ptr<Category>*> unneeded);
    void GoBack();
};
