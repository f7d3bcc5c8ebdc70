#pragma once
// AudioSource: plays a clip on its object. Play() always starts the clip
// from the beginning (a running play stops first); PlayOneShot layers a clip
// over whatever plays. A muted source keeps playing, unheard, so unmuting
// brings the music back where it is. Disabling the source or hiding its
// object stops it; playOnAwake starts it when it becomes enabled.
//
// isPlaying follows the game's clock (virtual in headless runs), so it is
// the same with or without a sound card.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

class AudioClip;

class AudioSource : public Component {
public:
    CS_COMPONENT(AudioSource)
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;

    void Reflect(Fields& f) override;

    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const;
    // The volume the device plays this source's clip at now (0..1), or -1
    // when no device channel carries it (silent mode, finished, stopped).
    float deviceVolume() const;

    // Mute and volume reach a running play at once through these; plain
    // writes to the fields reach it at the end of the frame.
    void SetMute(bool value);
    void SetVolume(float value);

    // What this source played (tests and the driver).
    int playCount = 0;
    std::string lastPlayedClip;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Brings running channels in line with mute and volume (end of frame).
    void SyncChannels();
    // The sources that hold a device channel now.
    static std::vector<AudioSource*> Playing();

private:
    float EffectiveVolume() const { return mute ? 0.0f : volume; }
    void Log(const AudioClip& c, bool oneShot);

    int channel_ = -1;
    long long token_ = 0;
    bool playing_ = false;
    double startedAt_ = 0;
    float length_ = 0;
    struct OneShot {
        int channel;
        long long token;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace platform
