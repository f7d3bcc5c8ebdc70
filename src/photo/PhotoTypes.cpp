/*
 * Makes the photo components known to the Registry under string names, together with the methods
 * that can be reached by name. RegisterPhotoTypes is the one entry point, and it runs three local
 * helpers, one for each group. The compiler checks the method pointers but not the strings, so a
 * renamed class or method needs its string checked by hand.
 */
#include "photo/PhotoTypes.h"

#include "photo/ChoosePhotoshootingLocationManager.h"
#include "photo/Paint3d.h"
#include "photo/PhotoShootingManager.h"
#include "photo/Rotator.h"
#include "photo/ShotCounter.h"
#include "photo/ShutterFlash.h"
#include "photo/Sticker.h"
#include "photo/TexCombiner.h"
#include "platform/core/Registry.h"

using platform::Registry;

namespace {

void RegisterLocationChooser() {
    using C = ChoosePhotoshootingLocationManager;
    // One string serves the component and its methods, so they stay under the same type name.
    const std::string t = "ChoosePhotoshootingLocationManager";
    Registry::RegisterComponent<C>(t);
    Registry::RegisterMethod(t, "NextBG", &C::NextBG);
    Registry::RegisterMethod(t, "PrevBG", &C::PrevBG);
    Registry::RegisterMethod(t, "ChooseLocation", &C::ChooseLocation);
}

void RegisterPhotoShoot() {
    using P = PhotoShootingManager;
    const std::string t = "PhotoShootingManager";
    Registry::RegisterComponent<P>(t);
    Registry::RegisterMethod(t, "TakePhoto", &P::TakePhoto);
    Registry::RegisterMethod(t, "SelectPhoto", &P::SelectPhoto);
    Registry::RegisterMethod(t, "SelfieCamera", &P::SelfieCamera);
    Registry::RegisterMethod(t, "LoadHair", &P::LoadHair);
    Registry::RegisterMethod(t, "LoadDressUpChoices", &P::LoadDressUpChoices);
    Registry::RegisterMethod(t, "LoadFilterChoices", &P::LoadFilterChoices);
    Registry::RegisterMethod(t, "SelectFilter", &P::SelectFilter);
    // SaveEditedPhotoClicked is absent from this list because OpenStickersMenu attaches it to the
    // next button in code.
    Registry::RegisterMethod(t, "OpenStickersMenu", &P::OpenStickersMenu);

    Registry::RegisterComponent<Sticker>("Sticker");
    Registry::RegisterMethod("Sticker", "DeleteSticker", &Sticker::DeleteSticker);
}

void RegisterSmallPieces() {
    Registry::RegisterComponent<TexCombiner>("TexCombiner");
    Registry::RegisterComponent<Rotator>("Rotator");
    Registry::RegisterComponent<Paint3d>("Paint3d");
    Registry::RegisterComponent<ShutterFlash>("ShutterFlash");
    Registry::RegisterMethod("ShutterFlash", "Flash", &ShutterFlash::Flash);
    Registry::RegisterComponent<ShotCounter>("ShotCounter");
    // Comes after Paint3d itself has been registered above, as with the other methods here.
    Registry::RegisterMethod("Paint3d", "SetTex", &Paint3d::SetTex);
}

}  // namespace

void RegisterPhotoTypes() {
    RegisterLocationChooser();
    RegisterPhotoShoot();
    RegisterSmallPieces();
}
