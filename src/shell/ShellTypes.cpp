/*
 * Makes the shell's components, their scene-bound methods and its data assets known to the
 * platform. RegisterShellTypes is the single way in and runs one helper per area, ending with the
 * screen types, so its caller does not register those separately. Components go to Registry under
 * a text name that scene data refers to, while data assets go to AssetLoaders by C++ type alone.
 * It has to run before a scene or catalogue that uses these types is loaded.
 */
#include "shell/ShellTypes.h"

#include "platform/core/Registry.h"
#include "platform/data/AssetLoaders.h"
#include "shell/ShellScreenTypes.h"
#include "shell/behaviours/AnimationEvents.h"
#include "shell/behaviours/ArrowScroller.h"
#include "shell/behaviours/Event.h"
#include "shell/behaviours/EventListener.h"
#include "shell/behaviours/MouseDown.h"
#include "shell/catalogue/Category.h"
#include "shell/catalogue/MakeUpPallete.h"
#include "shell/catalogue/StickerData.h"
#include "shell/menus/StoreNotice.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundSettings.h"
#include "shell/state/CurrencyHolder.h"
#include "shell/state/GameBalance.h"
#include "shell/state/GlobalVariables.h"

using platform::AssetLoaders;
using platform::MethodArgument;
using platform::Object;
using platform::Registry;

namespace {

// Registers the sound player and the settings component that goes with it. A new sound that a
// button or animation should trigger by name needs its own line here; code that calls the method
// directly does not.
void RegisterSound() {
    using S = SoundManager;
    const std::string t = "SoundManager";
    Registry::RegisterComponent<S>(t);
    Registry::RegisterMethod(t, "MuteAllSounds", &S::MuteAllSounds);
    Registry::RegisterMethod(t, "UnmuteAllSounds", &S::UnmuteAllSounds);
    // MenuManager also has a Play_ButtonClick entry. They are separate bindings, told apart by the
    // component name.
    Registry::RegisterMethod(t, "Play_ButtonClick", &S::Play_ButtonClick);
    Registry::RegisterMethod(t, "Play_IdleMusic", &S::Play_IdleMusic);
    Registry::RegisterMethod(t, "Stop_IdleMusic", &S::Stop_IdleMusic);
    Registry::RegisterMethod(t, "Play_DressUpButtonClick", &S::Play_DressUpButtonClick);
    Registry::RegisterMethod(t, "Play_MakeUpButtonClick", &S::Play_MakeUpButtonClick);
    Registry::RegisterMethod(t, "Play_KissSound", &S::Play_KissSound);
    Registry::RegisterMethod(t, "Play_RandomPhrase", &S::Play_RandomPhrase);
    Registry::RegisterMethod(t, "Play_ActionCompleted1Sound", &S::Play_ActionCompleted1Sound);
    Registry::RegisterMethod(t, "Play_ActionCompleted2Sound", &S::Play_ActionCompleted2Sound);
    Registry::RegisterMethod(t, "Play_ActionCompleted3Sound", &S::Play_ActionCompleted3Sound);
    Registry::RegisterMethod(t, "Play_CameraSound", &S::Play_CameraSound);
    Registry::RegisterMethod(t, "Play_CameraChangeSound", &S::Play_CameraChangeSound);
    Registry::RegisterMethod(t, "Play_CoinsSound", &S::Play_CoinsSound);
    Registry::RegisterMethod(t, "Play_FailSound", &S::Play_FailSound);

    Registry::RegisterComponent<SoundSettings>("SoundSettings");
    Registry::RegisterMethod("SoundSettings", "InitialiseSoundSettings", &SoundSettings::InitialiseSoundSettings);
    Registry::RegisterMethod("SoundSettings", "SoundOnOff", &SoundSettings::SoundOnOff);
    Registry::RegisterMethod("SoundSettings", "MusicOnOff", &SoundSettings::MusicOnOff);
}

// Registers the balance and the on-screen counters that show it. AddCoins is bound directly and is
// the same method the sign-in calendar calls from code to pay a day.
void RegisterCoins() {
    Registry::RegisterComponent<GameBalance>("GameBalance");
    Registry::RegisterMethod("GameBalance", "AddCoins", &GameBalance::AddCoins);
    // A scene button may spend; the result only matters to code.
    Registry::RegisterMethod("GameBalance", "SpendCoins", [](Object& o, const MethodArgument& a) {
        // get_if gives null when the argument holds something other than an int, and the amount
        // then becomes 0: a bound 50 spends 50, a bound text spends 0.
        const int* amount = std::get_if<int>(&a);
        // The cast is unchecked, so this entry must stay registered under "GameBalance", the type
        // it expects to receive.
        static_cast<GameBalance&>(o).SpendCoins(amount ? *amount : 0);
    });
    Registry::RegisterMethod("GameBalance", "SaveCurrentCoins", &GameBalance::SaveCurrentCoins);
    Registry::RegisterMethod("GameBalance", "UpdateHolders", &GameBalance::UpdateHolders);

    Registry::RegisterComponent<CurrencyHolder>("CurrencyHolder");
    // UpdateHolder just calls UpdateWithFill, so these two names do the same thing; both must stay
    // while scenes may use either.
    Registry::RegisterMethod("CurrencyHolder", "UpdateHolder", &CurrencyHolder::UpdateHolder);
    Registry::RegisterMethod("CurrencyHolder", "UpdateWithFill", &CurrencyHolder::UpdateWithFill);
    Registry::RegisterMethod("CurrencyHolder", "UpdateWithoutFill", &CurrencyHolder::UpdateWithoutFill);
}

void RegisterSmallPieces() {
    Registry::RegisterComponent<GlobalVariables>("GlobalVariables");
    Registry::RegisterMethod("GlobalVariables", "DisableLog", &GlobalVariables::DisableLog);

    Registry::RegisterComponent<EventListener>("EventListener");
    Registry::RegisterMethod("EventListener", "Invoke", &EventListener::Invoke);
    // MouseDown, ArrowScroller and StoreNotice have no method entries, so a scene can place them
    // but not bind a call to them by name.
    Registry::RegisterComponent<MouseDown>("MouseDown");
    Registry::RegisterComponent<ArrowScroller>("ArrowScroller");
    Registry::RegisterComponent<AnimationEvents>("AnimationEvents");
    Registry::RegisterMethod("AnimationEvents", "SelfieCamera", &AnimationEvents::SelfieCamera);
    Registry::RegisterMethod("AnimationEvents", "RearCamera", &AnimationEvents::RearCamera);
    Registry::RegisterComponent<StoreNotice>("StoreNotice");
}

void RegisterDataAssets() {
    // assets/catalogues/*.json and assets/events/*.json; the file name is
    // the asset's name, and so the catalogue's storage key.
    AssetLoaders::RegisterDataAsset<Category>();
    // No name is passed with the type, unlike the component calls above. A new kind of catalogue
    // needs its own line here to be loadable as a data asset.
    AssetLoaders::RegisterDataAsset<MakeUpPallete>();
    AssetLoaders::RegisterDataAsset<StickerData>();
    AssetLoaders::RegisterDataAsset<Event>();
}

}  // namespace

// Add a new group of shell types as another call here, since the helpers above are local to this
// source and cannot be called from elsewhere.
void RegisterShellTypes() {
    RegisterSound();
    RegisterCoins();
    RegisterSmallPieces();
    RegisterDataAssets();
    RegisterShellScreenTypes();
}
