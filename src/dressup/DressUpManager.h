#pragma once
// The dress-up salon ("DressUp"): the chick as the player left it, five
// garment categories and the accessories, one choice list rebuilt per
// category, garment changes under the outfit-type rules with their effects
// and counters, the surprise look and the hire-stylist button.
#include <array>
#include <memory>
#include <string>

#include <functional>
#include <optional>
#include <vector>

#include "dressup/ChoiceList.h"
#include "platform/core/Component.h"
#include "shell/catalogue/Category.h"

class DressUpManager : public platform::Component {
public:
    CS_COMPONENT(DressUpManager)
    DressUpManager() { wantsUpdate = false; }

    // The live controller (process-wide); a second copy destroys itself.
    static DressUpManager* Instance() { return instance_.get(); }

    std::shared_ptr<Category> dressesCategoryData, pantsCategoryData, skirtsCategoryData, shirtsCategoryData,
        shoesCategoryData;
    // The sixth category: one accessory per slot (head, face, neck, hand).
    std::shared_ptr<Category> accessoriesCategoryData;
    // The hair styles the surprise look draws from.
    std::shared_ptr<Category> hairCategoryData;
    platform::Ref<platform::GameObject> accessoriesHolder, accessoriesParticle;
    platform::Ref<platform::GameObject> dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder;
    platform::Ref<platform::GameObject> fullParticle, pantsAndSkirtParticle, shirtParticle, shoesParticle;
    // The rest of the chick, dressed from the shared state when the scene starts.
    platform::Ref<platform::GameObject> hairHolder, chickBody, chickEyebrows, chickEyes;

    // Found when the scene starts.
    platform::Ref<platform::GameObject> canvas, selectionScroll, categoryScroll, scrollHolder;

    // Per visit.
    bool bDress = false, bShoes = false, bSkirt = false, bPants = false, bShirt = false;
    // Whether the accessory worn in a slot is counted in itemsUsed.
    std::array<bool, kAccessorySlots> bAccessory{};
    int itemsChanged = 0;

    void Reflect(platform::Fields& f) override;
    void Awake() override;
    void Start() override;

    void OpenDressesCategory();
    void OpenPantsCategory();
    void OpenSkirtsCategory();
    void OpenShirtsCategory();
    void OpenShoesCategory();
    void OpenAccessoriesCategory();
    void CleanScroll();
    void DeselectCategories();
    void DeselectChoices();
    // Dresses the chick from the shared state: the current outfit (every
    // recorded piece), the chosen hair and the painted make-up.
    void LoadDressUpChoices();

    void ChangeDress(const DressUpItemRef& dress);
    void ChangePants(const DressUpItemRef& pants);
    void ChangeSkirt(const DressUpItemRef& skirt);
    void ChangeShirt(const DressUpItemRef& shirt);
    void ChangeShoes(const DressUpItemRef& shoes);
    // Puts an accessory on in its slot (replacing the slot's piece); the
    // piece worn already comes off instead. Counted like a garment: +1 when
    // the slot was not counted, -1 when a counted piece comes off.
    void ChangeAccessory(const DressUpItemRef& accessory);
    // The surprise look: a random outfit, hair and accessories from the
    // unlocked entries only, put on piece by piece as taps would, with their
    // sparkles and counts, under one click; the open list's marks then show
    // what is worn.
    void SurpriseLook();

    void PlayParticle();
    void PlayPantsSkirtParticle();
    void PlayShirtParticle();
    void PlayShoesParticle();
    void PlayAccessoryParticle();

    void HireStylist();

    // The default piece of a catalogue: its first isDefault entry, else entry 0.
    static DressUpItemRef DefaultPiece(const Category& category);

    static void ResetState() { instance_ = nullptr; }

    enum class Kind { Dresses, Pants, Skirts, Shirts, Shoes, Accessories };

    // A uniformly random unlocked entry of `category` (one draw of the
    // game's random source), or empty when none is unlocked (or no catalogue).
    static DressUpItemRef RandomUnlocked(const Category* category);
    // The unlocked entries of `category` for which `keep` holds.
    static std::vector<DressUpItemRef> Unlocked(const Category* category,
                                                const std::function<bool(const DressUpItem&)>& keep = {});

private:
    struct KindSpec {
        std::shared_ptr<Category> DressUpManager::*category;
        const char* highlight;
        void (DressUpManager::*change)(const DressUpItemRef&);
        const char* unlockLog;
    };
    static const KindSpec& SpecOf(Kind kind);

    // One opening serves the five category buttons (OpenDressesCategory ...).
    void OpenCategory(Kind kind);
    platform::Routine OpenCategoryC(Kind kind);
    void OnChoiceTapped(Kind kind, int index, const ChoiceList::Choice& choice);
    // The piece of the open list's kind the chick shows now (empty: none).
    DressUpItemRef WornPiece(Kind kind) const;
    // Marks what is worn in the open list: every accessory worn (one per
    // slot), or the garment of the list's kind.
    void MarkWorn();

    // The start of every change: click, count, phrase, effect.
    void BeginChange(void (DressUpManager::*effect)());
    // Sets `flag` (+1 when it was clear) and clears `cleared` (-1 each that was set).
    static void Count(bool& flag, std::initializer_list<bool*> cleared);
    // Wears the catalogue's default piece in `holder` and returns it.
    static DressUpItemRef WearDefault(const Category& category, platform::GameObject* holder);
    static void PlayEffectOf(platform::GameObject* effect);
    // The surprise look's pieces, in the order they are drawn.
    void SurpriseOutfit();
    void SurpriseHair();
    void SurpriseAccessories();

    // The category whose list is built (none before the first opening).
    std::optional<Kind> openKind_;
    // Set while the surprise look puts its pieces on: they share its one click.
    bool quietChanges_ = false;

    static inline platform::Ref<DressUpManager> instance_;
};
