/*
 * Keeps two on-screen marks in step with the switches that SoundManager stores. Opening the panel
 * loads the switches and draws the marks from them; each toggle then reads the current switch,
 * saves its opposite, adjusts playback and redraws its mark. Without a SoundManager only the audio
 * calls are skipped, since the switches are static.
 */
#include "shell/sound/SoundSettings.h"

#include "ads/ClientIdeSystem.h"
#include "common/SceneObjects.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "shell/sound/SoundManager.h"

using namespace platform;

Graphic* SoundSettings::SoundMark() {
    return SceneObjects::ComponentOf<Graphic>(SceneObjects::Under(gameObject(), "SoundOn"));
}

Graphic* SoundSettings::MusicOffMark() {
    GameObject* mark = SceneObjects::FindAnywhere("MusicOnOff");
    if (!mark) throw SceneError("There is no 'MusicOnOff' game object on the scene!");
    return SceneObjects::ComponentOf<Graphic>(mark);
}

void SoundSettings::InitialiseSoundSettings() {
    SoundManager::LoadSwitches();
    // Both marks show the stored switches, whatever the scene drew them as.
    SoundMark()->SetEnabled(SoundManager::soundOn == 1);
    MusicOffMark()->SetEnabled(SoundManager::musicOn == 0);
    if (SoundManager::soundOn == 0)
        if (SoundManager* sound = SoundManager::Instance()) sound->MuteAllSounds();
}

void SoundSettings::SoundOnOff() {
    SoundManager* sound = SoundManager::Instance();
    if (SoundManager::soundOn == 1) {
        SoundManager::SetSoundOn(false);
        SoundMark()->SetEnabled(false);
        if (sound) sound->MuteAllSounds();
    } else {
        // Unmuting and the switch both come before the click: Play_ButtonClick plays only while
        // soundOn is 1, and a muted source would stay silent.
        if (sound) sound->UnmuteAllSounds();
        SoundManager::SetSoundOn(true);
        if (sound) sound->Play_ButtonClick();
        SoundMark()->SetEnabled(true);
    }
    ClientIdeSystem::Control(ClientIde::Native, "108");
    ClientIdeSystem::Control(ClientIde::Interstitial, "", true);
}

void SoundSettings::MusicOnOff() {
    SoundManager* sound = SoundManager::Instance();
    if (SoundManager::musicOn == 1) {
        if (sound) sound->Stop_IdleMusic();  // while the switch still allows it
        SoundManager::SetMusicOn(false);
        MusicOffMark()->SetEnabled(true);
    } else {
        // The switch goes first, because Play_IdleMusic does nothing while musicOn is 0.
        SoundManager::SetMusicOn(true);
        if (sound) sound->Play_IdleMusic();
        MusicOffMark()->SetEnabled(false);
    }
}
