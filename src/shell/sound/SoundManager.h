#pragma once
// Plays every sound effect and the music through one named operation per
// sound. Two persistent switches decide what may play.
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

class SoundManager : public platform::Component {
    // The two switches (1 on, 0 off); changed only by the methods below.
    static inline int musicOn_ = 1;
    static inline int soundOn_ = 1;

public:
    CS_COMPONENT(SoundManager)
    SoundManager() { wantsUpdate = false; }

    // The live manager, found among the loaded objects when not cached; may be null.
    static SoundManager* Instance();

    // Read-only here: whether music and sound effects may play (1) or not (0).
    static inline const int& musicOn = musicOn_;
    static inline const int& soundOn = soundOn_;
    // A switch turned and both saved at once.
    static void SetMusicOn(bool on);
    static void SetSoundOn(bool on);

    platform::Ref<platform::AudioSource> buttonClick, idleSound, kissSound, dressUpButtonClick, makeUpButtonClick;
    std::vector<platform::Ref<platform::AudioSource>> phrases;
    platform::Ref<platform::AudioSource> ActionCompletedSound, ActionCompletedSound2, ActionCompletedSound3;
    platform::Ref<platform::AudioSource> cameraChangeButtonClick, cameraShot, coinsSound, failSound;

    void Reflect(platform::Fields& f) override;
    // The stored switches, applied before the sources (the manager's
    // children) wake: they hold from the first frame.
    void Awake() override;
    void Start() override;

    void MuteAllSounds();
    void UnmuteAllSounds();

    void Play_ButtonClick();
    void Play_IdleMusic();
    void Stop_IdleMusic();
    void Play_DressUpButtonClick();
    void Play_MakeUpButtonClick();
    void Play_KissSound();
    void Play_RandomPhrase();
    void Play_ActionCompleted1Sound();
    void Play_ActionCompleted2Sound();
    void Play_ActionCompleted3Sound();
    void Play_CameraSound();
    void Play_CameraChangeSound();
    void Play_CoinsSound();
    void Play_FailSound();

    // The two switches from the store (only when "SoundOn" exists), and
    // back: both keys are written together, then the store is saved.
    static void LoadSwitches();
    static void SaveSwitches();

    static void ResetState();

private:
    void ApplyStoredSwitches();
    void SetMuteOfChildren(bool mute);
    static void PlayEffect(const platform::Ref<platform::AudioSource>& source);

    static inline platform::Ref<SoundManager> instance_;
};
