#pragma once
// The settings panel's sound and music switches. Its child "SoundOn" shows
// while sound is on; the scene object "MusicOnOff" shows while music is off.
#include "platform/core/Component.h"

namespace platform {
class Graphic;
}

class SoundSettings : public platform::Component {
public:
    CS_COMPONENT(SoundSettings)
    SoundSettings() { wantsUpdate = false; }

    void Start() override { InitialiseSoundSettings(); }

    void InitialiseSoundSettings();
    void SoundOnOff();
    void MusicOnOff();

private:
    platform::Graphic* SoundMark();
    static platform::Graphic* MusicOffMark();
};
