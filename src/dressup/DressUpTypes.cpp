/*
 * Enters the dress-up components into the platform's registry under string names, together with
 * the methods that scenes bind by name. RegisterDressUpTypes is the entry point: it registers the
 * body underlay, the scene-start calls and the living chick itself, then hands over to two
 * file-local helpers for the dress-up salon and for the hair, stylist and like/dislike screens. A
 * binding is the pair of component name and method name, so a changed string has to be changed in
 * the scenes as well.
 */
#include "dressup/DressUpTypes.h"

#include "dressup/BodyUnderlay.h"
#include "dressup/DressUpManager.h"
#include "dressup/HairSalonManager.h"
#include "dressup/LikeDislikeManager.h"
#include "dressup/LivingChick.h"
#include "dressup/SceneStartCalls.h"
#include "dressup/StylistManager.h"
#include "platform/core/Registry.h"

using platform::Registry;

namespace {

// Only methods without arguments are listed. ChangeDress and its siblings take a DressUpItemRef,
// so they stay with the choice-list code and cannot be bound from here.
void RegisterDressUpSalon() {
    using D = DressUpManager;
    // One string serves the component and its methods, so the two halves of each binding cannot
    // drift apart.
    const std::string t = "DressUpManager";
    Registry::RegisterComponent<D>(t);
    Registry::RegisterMethod(t, "OpenDressesCategory", &D::OpenDressesCategory);
    Registry::RegisterMethod(t, "OpenPantsCategory", &D::OpenPantsCategory);
    Registry::RegisterMethod(t, "OpenSkirtsCategory", &D::OpenSkirtsCategory);
    Registry::RegisterMethod(t, "OpenShirtsCategory", &D::OpenShirtsCategory);
    Registry::RegisterMethod(t, "OpenShoesCategory", &D::OpenShoesCategory);
    Registry::RegisterMethod(t, "OpenAccessoriesCategory", &D::OpenAccessoriesCategory);
    Registry::RegisterMethod(t, "SurpriseLook", &D::SurpriseLook);
    Registry::RegisterMethod(t, "CleanScroll", &D::CleanScroll);
    Registry::RegisterMethod(t, "DeselectCategories", &D::DeselectCategories);
    Registry::RegisterMethod(t, "DeselectChoices", &D::DeselectChoices);
    Registry::RegisterMethod(t, "PlayParticle", &D::PlayParticle);
    Registry::RegisterMethod(t, "PlayPantsSkirtParticle", &D::PlayPantsSkirtParticle);
    Registry::RegisterMethod(t, "PlayShirtParticle", &D::PlayShirtParticle);
    Registry::RegisterMethod(t, "PlayShoesParticle", &D::PlayShoesParticle);
    Registry::RegisterMethod(t, "PlayAccessoryParticle", &D::PlayAccessoryParticle);
    Registry::RegisterMethod(t, "HireStylist", &D::HireStylist);
}

// StylistManager::GoBack has no entry because Start attaches it to its button with a listener.
// Disliked has an empty body but keeps its entry, so a button bound to that name still resolves.
void RegisterHairAndStylist() {
    Registry::RegisterComponent<HairSalonManager>("HairSalonManager");
    Registry::RegisterMethod("HairSalonManager", "OpenHairCategory", &HairSalonManager::OpenHairCategory);
    Registry::RegisterMethod("HairSalonManager", "DeselectChoices", &HairSalonManager::DeselectChoices);
    Registry::RegisterMethod("HairSalonManager", "LoadHair", &HairSalonManager::LoadHair);
    Registry::RegisterMethod("HairSalonManager", "StartOver", &HairSalonManager::StartOver);

    Registry::RegisterComponent<StylistManager>("StylistManager");
    Registry::RegisterMethod("StylistManager", "BagClicked", &StylistManager::BagClicked);
    Registry::RegisterMethod("StylistManager", "GenerateOutfit", &StylistManager::GenerateOutfit);

    Registry::RegisterComponent<LikeDislikeManager>("LikeDislikeManager");
    Registry::RegisterMethod("LikeDislikeManager", "Liked", &LikeDislikeManager::Liked);
    Registry::RegisterMethod("LikeDislikeManager", "Disliked", &LikeDislikeManager::Disliked);
}

}  // namespace

void RegisterDressUpTypes() {
    Registry::RegisterComponent<BodyUnderlay>("BodyUnderlay");
    Registry::RegisterComponent<SceneStartCalls>("SceneStartCalls");
    Registry::RegisterComponent<LivingChick>("LivingChick");
    // OnMouseDown calls Hop too, so a scene-bound call gives the same hop, count and peep as a tap
    // on the chick.
    Registry::RegisterMethod("LivingChick", "Hop", &LivingChick::Hop);
    RegisterDressUpSalon();
    RegisterHairAndStylist();
}
