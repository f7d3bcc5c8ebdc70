/*
 * Runs the dress-up salon: it dresses the chick from the shared outfit, fills the choice list for
 * the opened category and applies each tapped piece. A tap passes through ChoiceTap to the Change
 * method named in the kind's spec, which updates the shared outfit, the holders on the chick and
 * the count of worn items together. The surprise look sends random unlocked garments and
 * accessories through the same Change methods, so its pieces are recorded and counted as tapped
 * ones are. Start must have found the scroll objects before a category is opened.
 */
#include "dressup/DressUpManager.h"

#include "ads/ClientIdeSystem.h"
#include "common/SceneObjects.h"
#include "dressup/ChickDressing.h"
#include "dressup/ChoiceTap.h"
#include "dressup/HairSalonManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "shell/catalogue/CatalogueAssetTypes.h"
#include "shell/menus/MenuManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/state/GlobalVariables.h"

using namespace platform;

namespace {

constexpr const char* kSelectionScroll = "DressUp/ScrollHolder/SelectionScrollView/Viewport/Content";
constexpr const char* kCategoryScroll = "DressUp/ScrollHolder/CategoryScrollView/Viewport/Content";
constexpr const char* kScrollHolder = "DressUp/ScrollHolder";

Outfit& CurrentOutfit() {
    // The salon writes into the shared record; a scene started without the
    // loader's state gets a fresh one.
    if (!GlobalVariables::currentOutfit) GlobalVariables::SetCurrentOutfit(std::make_shared<Outfit>());
    return *GlobalVariables::currentOutfit;
}

// Holds a flag set for a scope, cleared however the scope ends.
struct QuietChanges {
    explicit QuietChanges(bool& flag) : flag_(flag) { flag_ = true; }
    ~QuietChanges() { flag_ = false; }
    QuietChanges(const QuietChanges&) = delete;
    QuietChanges& operator=(const QuietChanges&) = delete;
    bool& flag_;
};

// Turns an empty reference into a scene error that names the object, instead of a null access
// further on.
GameObject* Need(const Ref<GameObject>& ref, const char* what) {
    if (!ref) throw SceneError(std::string("There is no '") + what + "' game object on the scene!");
    return ref.get();
}

}  // namespace

void DressUpManager::Reflect(Fields& f) {
    f.Field("dressesCategoryData", dressesCategoryData);
    f.Field("pantsCategoryData", pantsCategoryData);
    f.Field("skirtsCategoryData", skirtsCategoryData);
    f.Field("shirtsCategoryData", shirtsCategoryData);
    f.Field("shoesCategoryData", shoesCategoryData);
    f.Field("accessoriesCategoryData", accessoriesCategoryData);
    f.Field("hairCategoryData", hairCategoryData);
    f.Field("accessoriesHolder", accessoriesHolder);
    f.Field("accessoriesParticle", accessoriesParticle);
    f.Field("dressesHolder", dressesHolder);
    f.Field("pantsHolder", pantsHolder);
    f.Field("skirtsHolder", skirtsHolder);
    f.Field("shirtsHolder", shirtsHolder);
    f.Field("shoesHolder", shoesHolder);
    f.Field("fullParticle", fullParticle);
    f.Field("pantsAndSkirtParticle", pantsAndSkirtParticle);
    f.Field("shirtParticle", shirtParticle);
    f.Field("shoesParticle", shoesParticle);
    f.Field("hairHolder", hairHolder);
    f.Field("chickBody", chickBody);
    f.Field("chickEyebrows", chickEyebrows);
    f.Field("chickEyes", chickEyes);
}

void DressUpManager::Awake() {
    if (instance_ && instance_.get() != this)
        Object::Destroy(gameObject());
    else
        instance_ = this;
    // The stored unlocks are loaded here so that the lists and the surprise look read up-to-date
    // Locked flags. A catalogue that is not assigned is skipped.
    for (auto* category : {&shoesCategoryData, &skirtsCategoryData, &pantsCategoryData, &dressesCategoryData,
                           &shirtsCategoryData, &accessoriesCategoryData, &hairCategoryData})
        if (*category) (*category)->LoadUnlocked();
}

void DressUpManager::Start() {
    // The Change methods use these five holders without checking them, so a missing one has to
    // stop the scene here and not in the middle of a change.
    for (const auto* holder : {&dressesHolder, &pantsHolder, &skirtsHolder, &shirtsHolder, &shoesHolder})
        Need(*holder, "garment holder");
    canvas = SceneObjects::Canvas();
    selectionScroll = SceneObjects::UnderCanvas(kSelectionScroll);
    categoryScroll = SceneObjects::UnderCanvas(kCategoryScroll);
    scrollHolder = SceneObjects::UnderCanvas(kScrollHolder);
    LoadDressUpChoices();
}

void DressUpManager::LoadDressUpChoices() {
    // The outfit may still be null here: no record is created for merely looking, and
    // CurrentOutfit makes one at the first change.
    ChickDressing::DressEveryPiece({dressesHolder, pantsHolder, skirtsHolder, shirtsHolder, shoesHolder},
                                   GlobalVariables::currentOutfit.get());
    ChickDressing::PlaceHair(Need(hairHolder, "hairHolder"), GlobalVariables::chosenHair);
    // The accessories holder goes in unchecked because a scene may lack one; ChangeAccessory does
    // insist on it.
    ChickDressing::PlaceAccessories(accessoriesHolder.get(), GlobalVariables::currentOutfit.get(),
                                    GlobalVariables::chosenHair);
    ChickDressing::ApplyMakeUp(Need(chickBody, "chickBody"), Need(chickEyebrows, "chickEyebrows"),
                               Need(chickEyes, "chickEyes"));
}

// ---- categories ------------------------------------------------------------

const DressUpManager::KindSpec& DressUpManager::SpecOf(Kind kind) {
    // The kind's number is the index into this table, so the rows must stay in the order of the
    // Kind values. Each row pairs the catalogue member with the highlight to show, the Change
    // method a tap calls and the text logged after a video unlock, where an empty text logs
    // nothing.
    static const KindSpec specs[] = {
        {&DressUpManager::dressesCategoryData, "DressCategory/Selected", &DressUpManager::ChangeDress, ""},
        {&DressUpManager::pantsCategoryData, "PantsCategory/Selected", &DressUpManager::ChangePants, ""},
        {&DressUpManager::skirtsCategoryData, "SkirtCategory/Selected", &DressUpManager::ChangeSkirt, ""},
        {&DressUpManager::shirtsCategoryData, "ShirtCategory/Selected", &DressUpManager::ChangeShirt,
         "CUvam unlock za shirt "},
        {&DressUpManager::shoesCategoryData, "ShoesCategory/Selected", &DressUpManager::ChangeShoes, ""},
        {&DressUpManager::accessoriesCategoryData, "AccessoriesCategory/Selected", &DressUpManager::ChangeAccessory,
         ""},
    };
    return specs[static_cast<int>(kind)];
}

void DressUpManager::OpenDressesCategory() { OpenCategory(Kind::Dresses); }
void DressUpManager::OpenPantsCategory() { OpenCategory(Kind::Pants); }
void DressUpManager::OpenSkirtsCategory() { OpenCategory(Kind::Skirts); }
void DressUpManager::OpenShirtsCategory() { OpenCategory(Kind::Shirts); }
void DressUpManager::OpenShoesCategory() { OpenCategory(Kind::Shoes); }
void DressUpManager::OpenAccessoriesCategory() { OpenCategory(Kind::Accessories); }

void DressUpManager::OpenCategory(Kind kind) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_DressUpButtonClick();
    // The coroutine swaps the list after a delay, so the old choices are still in place when this
    // method returns.
    StartCoroutine(OpenCategoryC(kind));
    ClientIdeSystem::Control(ClientIde::Native, "101");
}

Routine DressUpManager::OpenCategoryC(Kind kind) {
    SceneObjects::ComponentOf<Animator>(Need(scrollHolder, kScrollHolder))->SetTrigger("show");
    // The list is rebuilt 0.4 seconds after the "show" trigger, so the old choices stay up for the
    // first part of the animation.
    co_await WaitForSeconds{0.4f};
    // Build appends its clones after the children already there, so the old ones have to go first
    // or child i would no longer stand for entry i. The template stays and may still carry a mark,
    // which DeselectChoices removes.
    CleanScroll();
    DeselectCategories();
    DeselectChoices();
    const KindSpec& spec = SpecOf(kind);
    SceneObjects::Under(Need(categoryScroll, kCategoryScroll), spec.highlight)->SetActive(true);
    const std::shared_ptr<Category>& category = this->*spec.category;
    if (!category) throw SceneError("There is no catalogue for this category on the scene!");
    // The list's buttons keep this handler, so it holds a reference that can be tested: a tap that
    // comes after the manager is gone does nothing.
    Ref<DressUpManager> self(this);
    ChoiceList::Build(selectionScroll.get(), *category, [self, kind](int index, const ChoiceList::Choice& choice) {
        if (DressUpManager* m = self.get()) m->OnChoiceTapped(kind, index, choice);
    });
    // Recorded only once the new list stands. During the wait above, MarkWorn therefore still
    // matches the old kind with the old list.
    openKind_ = kind;
    // Several accessories are worn at once: their list opens with each marked.
    if (kind == Kind::Accessories) MarkWorn();
}

void DressUpManager::OnChoiceTapped(Kind kind, int index, const ChoiceList::Choice& choice) {
    const KindSpec& spec = SpecOf(kind);
    ChoiceTap::Variant variant;
    variant.videoUnlockLog = spec.unlockLog;
    auto change = spec.change;
    Ref<DressUpManager> self(this);
    // For an unlocked entry the Change method runs inside this call, so the outfit is already up
    // to date when the accessories are marked again below. For a locked entry the call just opens
    // the offer.
    ChoiceTap::Handle(this->*spec.category, index, choice, selectionScroll,
                      *SceneObjects::ComponentOf<MenuManager>(Need(canvas, "Canvas")),
                      [self, change](const DressUpItemRef& entry) {
                          if (DressUpManager* m = self.get()) (m->*change)(entry);
                      },
                      variant);
    // The tap marked only its own choice: the other slots' pieces keep
    // theirs, and a piece the tap took off loses its mark.
    if (kind == Kind::Accessories) MarkWorn();
}

// Gives the recorded piece of a kind only when the outfit's type puts it on show. An outfit that
// changed from a dress to pants still records the dress, but asking for Dresses then yields null.
// Shoes go with every type. Accessories yield null because several can be worn at once; MarkWorn
// asks the outfit about each entry instead.
DressUpItemRef DressUpManager::WornPiece(Kind kind) const {
    const Outfit* outfit = GlobalVariables::currentOutfit.get();
    if (!outfit) return nullptr;
    switch (kind) {
        case Kind::Dresses:
            return outfit->type == OutfitType::Dress ? outfit->dress : nullptr;
        case Kind::Pants:
            return outfit->type == OutfitType::PantsAndShirt ? outfit->pants : nullptr;
        case Kind::Skirts:
            return outfit->type == OutfitType::SkirtAndShirt ? outfit->skirt : nullptr;
        case Kind::Shirts:
            // Both remaining types, with pants or with a skirt, include the shirt.
            return outfit->type != OutfitType::Dress ? outfit->shirt : nullptr;
        case Kind::Shoes:
            return outfit->shoes;
        case Kind::Accessories:
            break;
    }
    return nullptr;
}

void DressUpManager::MarkWorn() {
    // The surprise look can be used before a category has been opened, when there is no list to
    // mark.
    if (!openKind_ || !selectionScroll) return;
    const Kind kind = *openKind_;
    const std::shared_ptr<Category>& category = this->*SpecOf(kind).category;
    if (!category) return;
    const Outfit* outfit = GlobalVariables::currentOutfit.get();
    const DressUpItemRef garment = WornPiece(kind);
    ChoiceList::MarkWhere(selectionScroll.get(), [&](int i) {
        // Children beyond the catalogue's entries have nothing to compare with and stay unmarked.
        if (i >= static_cast<int>(category->items.size())) return false;
        const DressUpItemRef& entry = category->items[static_cast<size_t>(i)];
        if (kind == Kind::Accessories) return outfit && entry && outfit->Wears(*entry);
        // A garment matches when the entry is the very one recorded in the outfit. With no garment
        // of this kind on show, every mark is cleared.
        return garment && entry == garment;
    });
}

void DressUpManager::CleanScroll() { ChoiceList::Clean(Need(selectionScroll, kSelectionScroll)); }

void DressUpManager::DeselectCategories() {
    Transform* t = Need(categoryScroll, kCategoryScroll)->transform();
    for (int i = 0; i < t->childCount(); ++i) SceneObjects::Under(t->GetChild(i)->gameObject(), "Selected")->SetActive(false);
}

void DressUpManager::DeselectChoices() { ChoiceList::Deselect(Need(selectionScroll, kSelectionScroll)); }

// ---- changing garments -----------------------------------------------------

DressUpItemRef DressUpManager::DefaultPiece(const Category& category) {
    // The first entry flagged as default wins, or else the first entry of the catalogue. Locked is
    // not looked at, so the chick can be given a default piece the player has not unlocked.
    for (const auto& item : category.items)
        if (item && item->isDefault) return item;
    if (category.items.empty()) throw SceneError("The catalogue '" + category.name + "' has no entries!");
    return category.items.front();
}

// Shows the default piece and returns it for the caller to record in the outfit. It does not go
// through Count, so a piece added to complete a look does not raise the item count.
DressUpItemRef DressUpManager::WearDefault(const Category& category, GameObject* holder) {
    DressUpItemRef piece = DefaultPiece(category);
    ChickDressing::Wear(holder, *piece);
    return piece;
}

// Keeps the shared item count in step with one flag per kind of piece. A first dress adds 1 and
// sets bDress; changing to pants adds 1 for bPants and takes 1 off for bDress, leaving 1. Another
// pair of pants finds its flag set and leaves the count alone. Pieces not flagged here are never
// subtracted.
void DressUpManager::Count(bool& flag, std::initializer_list<bool*> cleared) {
    if (!flag) GlobalVariables::CountItem(1);
    flag = true;
    for (bool* other : cleared) {
        if (*other) GlobalVariables::CountItem(-1);
        *other = false;
    }
}

// Common start of every Change method: click, change counter, phrase and the effect for the kind.
// It runs before the outfit is touched, so a missing effect object stops the change with the
// outfit as it was.
void DressUpManager::BeginChange(void (DressUpManager::*effect)()) {
    SoundManager* sound = SoundManager::Instance();
    if (sound && !quietChanges_) sound->Play_DressUpButtonClick();
    ++itemsChanged;
    // A phrase plays on changes 5, 10, 15 and so on. Quiet changes count too and can set it off,
    // since quietChanges_ silences the click alone.
    if (itemsChanged % 5 == 0 && sound) {
        Debug::Log("Dress-up phrase after change " + std::to_string(itemsChanged));
        sound->Play_RandomPhrase();
    }
    (this->*effect)();
}

void DressUpManager::ChangeDress(const DressUpItemRef& dress) {
    BeginChange(&DressUpManager::PlayParticle);
    Outfit& outfit = CurrentOutfit();
    outfit.dress = dress;
    outfit.type = OutfitType::Dress;
    // Wear shows one child and hides none, so the previous dress has to be hidden first or both
    // would show.
    ChickDressing::HideChildren(dressesHolder.get());
    dressesHolder->SetActive(true);
    // Only the holders are hidden. Their children keep their own flags, and the outfit keeps its
    // records, so the earlier shirt can come back when pants or a skirt replace the dress.
    pantsHolder->SetActive(false);
    shirtsHolder->SetActive(false);
    skirtsHolder->SetActive(false);
    ChickDressing::Wear(dressesHolder.get(), *dress);
    Count(bDress, {&bSkirt, &bShirt, &bPants});
}

void DressUpManager::ChangePants(const DressUpItemRef& pants) {
    BeginChange(&DressUpManager::PlayPantsSkirtParticle);
    Outfit& outfit = CurrentOutfit();
    outfit.pants = pants;
    outfit.type = OutfitType::PantsAndShirt;
    ChickDressing::HideChildren(pantsHolder.get());
    // The test reads the children's own flags, so a shirt chosen earlier is found even while a
    // dress keeps its holder hidden, and it comes back below. The default shirt is worn and
    // recorded only when no shirt is there, since pants are not shown without one.
    if (!ChickDressing::AnyChildShown(shirtsHolder.get())) outfit.shirt = WearDefault(*shirtsCategoryData, shirtsHolder.get());
    pantsHolder->SetActive(true);
    dressesHolder->SetActive(false);
    shirtsHolder->SetActive(true);
    skirtsHolder->SetActive(false);
    ChickDressing::Wear(pantsHolder.get(), *pants);
    // The shirt's flag is left out because a shirt stays on with pants.
    Count(bPants, {&bDress, &bSkirt});
}

// Mirrors ChangePants with the two lower garments exchanged: the pants holder is hidden, and the
// shirt is kept or filled in with the default.
void DressUpManager::ChangeSkirt(const DressUpItemRef& skirt) {
    BeginChange(&DressUpManager::PlayPantsSkirtParticle);
    Outfit& outfit = CurrentOutfit();
    outfit.skirt = skirt;
    outfit.type = OutfitType::SkirtAndShirt;
    ChickDressing::HideChildren(skirtsHolder.get());
    if (!ChickDressing::AnyChildShown(shirtsHolder.get())) outfit.shirt = WearDefault(*shirtsCategoryData, shirtsHolder.get());
    pantsHolder->SetActive(false);
    skirtsHolder->SetActive(true);
    shirtsHolder->SetActive(true);
    dressesHolder->SetActive(false);
    ChickDressing::Wear(skirtsHolder.get(), *skirt);
    Count(bSkirt, {&bPants, &bDress});
}

void DressUpManager::ChangeShirt(const DressUpItemRef& shirt) {
    BeginChange(&DressUpManager::PlayShirtParticle);
    Outfit& outfit = CurrentOutfit();
    outfit.shirt = shirt;
    // A shirt cannot join a dress, so choosing one while a dress is worn changes the outfit to
    // pants and shirt. The two other types already include a shirt and stay as they are.
    if (outfit.type == OutfitType::Dress) outfit.type = OutfitType::PantsAndShirt;
    ChickDressing::HideChildren(shirtsHolder.get());
    // A skirt outfit keeps its skirt: no type stands for pants and a skirt
    // together, so no pants are added and the type stays SkirtAndShirt.
    if (outfit.type == OutfitType::PantsAndShirt) {
        // Coming from a dress, pants chosen earlier still have their own flag set and reappear
        // with the holder; the default pair is used only when there are none.
        if (!ChickDressing::AnyChildShown(pantsHolder.get()))
            outfit.pants = WearDefault(*pantsCategoryData, pantsHolder.get());
        pantsHolder->SetActive(true);
    }
    shirtsHolder->SetActive(true);
    dressesHolder->SetActive(false);
    ChickDressing::Wear(shirtsHolder.get(), *shirt);
    // Pants and skirt keep their flags, as either can be worn with the shirt. Only a dress gives
    // way to it.
    Count(bShirt, {&bDress});
}

// Shoes go with every outfit type, so neither the type nor another holder changes, and Count has
// no flag to clear.
void DressUpManager::ChangeShoes(const DressUpItemRef& shoes) {
    BeginChange(&DressUpManager::PlayShoesParticle);
    CurrentOutfit().shoes = shoes;
    ChickDressing::HideChildren(shoesHolder.get());
    shoesHolder->SetActive(true);
    ChickDressing::Wear(shoesHolder.get(), *shoes);
    Count(bShoes, {});
}

// Works as a switch: choosing the accessory already worn takes it off, while another one for the
// same slot replaces what is there.
void DressUpManager::ChangeAccessory(const DressUpItemRef& accessory) {
    const int slot = static_cast<int>(accessory->slot);
    // Checked before BeginChange, so an entry without a usable slot makes no sound and does not
    // count as a change. The slot is also the index into bAccessory below.
    if (slot < 0 || slot >= kAccessorySlots)
        throw SceneError("The accessory " + std::to_string(accessory->indexOfMesh) + " has no slot to be worn in!");
    BeginChange(&DressUpManager::PlayAccessoryParticle);
    Outfit& outfit = CurrentOutfit();
    bool& counted = bAccessory[static_cast<size_t>(slot)];
    if (outfit.Wears(*accessory)) {
        outfit.AccessoryIn(accessory->slot).reset();
        // The count drops only for a piece that was counted through this flag; one that was on
        // without being counted leaves it alone.
        if (counted) GlobalVariables::CountItem(-1);
        counted = false;
    } else {
        outfit.AccessoryIn(accessory->slot) = accessory;
        // When one piece replaces another in the same slot the flag is already set, so the count
        // does not rise again.
        Count(counted, {});
    }
    // The whole set is placed again from the outfit, which hides the piece just removed or
    // replaced and fits the new one to the hair.
    ChickDressing::PlaceAccessories(Need(accessoriesHolder, "accessoriesHolder"), &outfit,
                                    GlobalVariables::chosenHair);
}

// ---- the surprise look -----------------------------------------------------

std::vector<DressUpItemRef> DressUpManager::Unlocked(const Category* category,
                                                     const std::function<bool(const DressUpItem&)>& keep) {
    std::vector<DressUpItemRef> pool;
    // A missing catalogue counts as one with nothing unlocked, so callers need no check of their
    // own. An empty `keep` lets every unlocked entry through.
    if (!category) return pool;
    for (const auto& item : category->items)
        if (item && !item->Locked && (!keep || keep(*item))) pool.push_back(item);
    return pool;
}

DressUpItemRef DressUpManager::RandomUnlocked(const Category* category) {
    const std::vector<DressUpItemRef> pool = Unlocked(category);
    if (pool.empty()) return nullptr;
    // The upper bound is not drawn: a pool of three gives an index from 0 to 2.
    return pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))];
}

void DressUpManager::SurpriseLook() {
    Debug::Log("Surprise look");
    // Every piece goes on in the same frame: one click for the look, not
    // one per piece on top of each other.
    if (SoundManager* sound = SoundManager::Instance()) sound->Play_DressUpButtonClick();
    {
        // The inner scope ends the silence as soon as the look is complete, and also when one of
        // the steps throws, so later taps click again.
        QuietChanges quiet(quietChanges_);
        SurpriseOutfit();
        SurpriseHair();
        SurpriseAccessories();
    }
    // No choice was tapped, so the open list still carries the marks of the look before and has to
    // be matched with the outfit again.
    MarkWorn();
}

void DressUpManager::SurpriseOutfit() {
    // Only the types the player can wear from unlocked pieces; pants and
    // skirts fall back on the default shirt when no other shirt is free.
    std::vector<OutfitType> types;
    // Each type with at least one unlocked piece enters the draw once, however many pieces it has.
    // With five dresses and one skirt unlocked and no pants, dress and skirt are equally likely.
    if (!Unlocked(dressesCategoryData.get()).empty()) types.push_back(OutfitType::Dress);
    if (!Unlocked(pantsCategoryData.get()).empty()) types.push_back(OutfitType::PantsAndShirt);
    if (!Unlocked(skirtsCategoryData.get()).empty()) types.push_back(OutfitType::SkirtAndShirt);
    if (!types.empty()) {
        switch (types[static_cast<size_t>(Random::Range(0, static_cast<int>(types.size())))]) {
            case OutfitType::Dress:
                // The draw cannot come back empty, because a type is listed only when its
                // catalogue has an unlocked piece. ChangeDress relies on that, as it uses the
                // piece without a check.
                ChangeDress(RandomUnlocked(dressesCategoryData.get()));
                break;
            case OutfitType::PantsAndShirt:
                ChangePants(RandomUnlocked(pantsCategoryData.get()));
                // ChangeShirt keeps the type just set by ChangePants, so the order leaves a pants
                // outfit with the drawn shirt. If no shirt is unlocked, the one ChangePants kept
                // or added stays.
                if (DressUpItemRef shirt = RandomUnlocked(shirtsCategoryData.get())) ChangeShirt(shirt);
                break;
            case OutfitType::SkirtAndShirt:
                ChangeSkirt(RandomUnlocked(skirtsCategoryData.get()));
                if (DressUpItemRef shirt = RandomUnlocked(shirtsCategoryData.get())) ChangeShirt(shirt);
                break;
        }
    }
    // Shoes are drawn apart from the type, so they can change even when no garment is unlocked.
    if (DressUpItemRef shoes = RandomUnlocked(shoesCategoryData.get())) ChangeShoes(shoes);
}

void DressUpManager::SurpriseHair() {
    DressUpItemRef hair = RandomUnlocked(hairCategoryData.get());
    if (!hair) return;
    // As a tap in the hair salon would: counted there (the look's one click
    // stands for its own).
    HairSalonManager::PutOnHair(Need(hairHolder, "hairHolder"), hair);
    // The fits of head pieces depend on the hair, so accessories already worn are placed again for
    // the new hair, even if the draws that follow change none of them.
    ChickDressing::PlaceAccessories(accessoriesHolder.get(), GlobalVariables::currentOutfit.get(), hair);
}

void DressUpManager::SurpriseAccessories() {
    if (!accessoriesCategoryData) return;
    for (int s = 0; s < kAccessorySlots; ++s) {
        const auto slot = static_cast<AccessorySlot>(s);
        const std::vector<DressUpItemRef> pool =
            Unlocked(accessoriesCategoryData.get(), [slot](const DressUpItem& item) { return item.slot == slot; });
        // One more draw than pieces: the last one leaves the slot bare.
        const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size()) + 1));
        // A copy of the reference and not the slot's own, because ChangeAccessory empties that
        // slot while it is still working with its argument.
        const DressUpItemRef worn = CurrentOutfit().AccessoryIn(slot);
        // With three pieces in the pool the draw is 0 to 3, and 3 means bare, one chance in four.
        // An empty pool can only draw 0, which equals its size, so such a slot ends up bare.
        if (pick == pool.size()) {
            if (worn) ChangeAccessory(worn);  // the tap that takes it off
        } else if (!CurrentOutfit().Wears(*pool[pick])) {
            // Reached only for a piece that is not worn yet; passing a worn one would take it off,
            // since ChangeAccessory works as a switch.
            ChangeAccessory(pool[pick]);
        }
    }
}

// ---- effects ---------------------------------------------------------------

void DressUpManager::PlayEffectOf(GameObject* effect) {
    // The effect methods pass their references on unchecked, so an effect missing from the scene
    // is reported here.
    if (!effect) throw SceneError("There is no particle effect on the scene!");
    SceneObjects::ComponentOf<ParticleSystem>(effect)->Play();
}

// The dress effect has several parts: every child of the holder is played as a particle system,
// and the holder's own animator runs along with them.
void DressUpManager::PlayParticle() {
    GameObject* full = Need(fullParticle, "fullParticle");
    Transform* t = full->transform();
    for (int i = 0; i < t->childCount(); ++i) PlayEffectOf(t->GetChild(i)->gameObject());
    Animator* animator = SceneObjects::ComponentOf<Animator>(full);
    // Rebind returns the animator to its starting state, so the animation begins anew when dresses
    // are changed in quick succession.
    animator->Rebind();
    animator->Play("Particle");
}

void DressUpManager::PlayPantsSkirtParticle() { PlayEffectOf(pantsAndSkirtParticle.get()); }
void DressUpManager::PlayShirtParticle() { PlayEffectOf(shirtParticle.get()); }
void DressUpManager::PlayShoesParticle() { PlayEffectOf(shoesParticle.get()); }
void DressUpManager::PlayAccessoryParticle() { PlayEffectOf(accessoriesParticle.get()); }

void DressUpManager::HireStylist() {
    // The same offer as the other salons' button: only a player who can pay
    // the stylist goes on, the others are offered coins for a video.
    SceneObjects::ComponentOf<MenuManager>(Need(canvas, "Canvas"))->HireStylist();
}
