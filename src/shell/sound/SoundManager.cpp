#include "shell/sound/SoundManager.h"

#include "common/SceneObjects.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/data/PlayerPrefs.h"

using namespace platform;

SoundManager* SoundManager::Instance() {
    if (!instance_) instance_ = SceneObjects::FindAny<SoundManager>();
    return instance_.get();
}

void SoundManager::Reflect(Fields& f) {
    f.Field("buttonClick", buttonClick);
    f.Field("idleSound", idleSound);
    f.Field("kissSound", kissSound);
    f.Field("dressUpButtonClick", dressUpButtonClick);
    f.Field("makeUpButtonClick", makeUpButtonClick);
    f.Field("phrases", phrases);
    f.Field("ActionCompletedSound", ActionCompletedSound);
    f.Field("ActionCompletedSound2", ActionCompletedSound2);
    f.Field("ActionCompletedSound3", ActionCompletedSound3);
    f.Field("cameraChangeButtonClick", cameraChangeButtonClick);
    f.Field("cameraShot", cameraShot);
    f.Field("coinsSound", coinsSound);
    f.Field("failSound", failSound);
}

void SoundManager::Awake() { ApplyStoredSwitches(); }

void SoundManager::Start() {
    GameObject::DontDestroyOnLoad(gameObject());
    // Again for sources added after the manager woke.
    ApplyStoredSwitches();
    Application::sleepTimeout = -1;  // the screen never dims while the game runs
}

void SoundManager::ApplyStoredSwitches() {
    LoadSwitches();
    if (soundOn_ == 0) MuteAllSounds();
    // The music is set to play when it is loaded; with music switched off
    // it must not start (switching music on plays it).
    if (musicOn_ == 0 && idleSound) {
        idleSound->playOnAwake = false;
        idleSound->Stop();
    }
}

void SoundManager::LoadSwitches() {
    // Both are written together; without "SoundOn" neither is trusted.
    if (!PlayerPrefs::HasKey("SoundOn")) return;
    musicOn_ = PlayerPrefs::GetInt("MusicOn");
    soundOn_ = PlayerPrefs::GetInt("SoundOn");
}

void SoundManager::SetMusicOn(bool on) {
    musicOn_ = on ? 1 : 0;
    SaveSwitches();
}

void SoundManager::SetSoundOn(bool on) {
    soundOn_ = on ? 1 : 0;
    SaveSwitches();
}

void SoundManager::SaveSwitches() {
    PlayerPrefs::SetInt("SoundOn", soundOn_);
    PlayerPrefs::SetInt("MusicOn", musicOn_);
    PlayerPrefs::Save();
}

void SoundManager::SetMuteOfChildren(bool mute) {
    // Every source is a direct child of the manager, one per child.
    for (Transform* child : transform()->children())
        if (AudioSource* source = child->gameObject()->GetComponent<AudioSource>()) source->SetMute(mute);
}

void SoundManager::MuteAllSounds() { SetMuteOfChildren(true); }
void SoundManager::UnmuteAllSounds() { SetMuteOfChildren(false); }

void SoundManager::PlayEffect(const Ref<AudioSource>& source) {
    // The music switch silences the effects too; only the generic click ignores it.
    if (source && source->clip && musicOn_ == 1) source->Play();
}

void SoundManager::Play_ButtonClick() {
    if (buttonClick && soundOn_ == 1) buttonClick->Play();
}

void SoundManager::Play_IdleMusic() {
    if (idleSound && musicOn_ == 1) idleSound->Play();
}

void SoundManager::Stop_IdleMusic() {
    if (idleSound && musicOn_ == 1) idleSound->Stop();
}

void SoundManager::Play_DressUpButtonClick() { PlayEffect(dressUpButtonClick); }
void SoundManager::Play_MakeUpButtonClick() { PlayEffect(makeUpButtonClick); }
void SoundManager::Play_KissSound() { PlayEffect(kissSound); }

void SoundManager::Play_RandomPhrase() {
    if (phrases.empty()) return;
    // One draw; a pick that cannot play is not retried.
    int index = Random::Range(0, static_cast<int>(phrases.size()));
    PlayEffect(phrases[static_cast<size_t>(index)]);
}

void SoundManager::Play_ActionCompleted1Sound() { PlayEffect(ActionCompletedSound); }
void SoundManager::Play_ActionCompleted2Sound() { PlayEffect(ActionCompletedSound2); }
void SoundManager::Play_ActionCompleted3Sound() { PlayEffect(ActionCompletedSound3); }
void SoundManager::Play_CameraSound() { PlayEffect(cameraShot); }
void SoundManager::Play_CameraChangeSound() { PlayEffect(cameraChangeButtonClick); }
void SoundManager::Play_CoinsSound() { PlayEffect(coinsSound); }
void SoundManager::Play_FailSound() { PlayEffect(failSound); }

void SoundManager::ResetState() {
    instance_ = nullptr;
    musicOn_ = 1;
    soundOn_ = 1;
}
